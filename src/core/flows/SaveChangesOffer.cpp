#include "core/flows/SaveChangesOffer.h"

#include "core/flows/CloseQuery.h"

namespace terravik {

bool offerToSaveChanges(const Session& session, UserPrompts& prompts,
                        const std::function<Status()>& save) {
    if (!session.Scn.Modified)
        return true;
    switch (prompts.confirm(interfaceText("core", SaveChangesQuestion), Buttons::YesNoCancel)) {
    case Answer::No:
        return true;
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        break;
    }
    if (Status saved = save(); !saved) {
        prompts.showError(saved.message());
        return false;
    }
    // A save clears the mark exactly when it has written the scenario.
    return !session.Scn.Modified;
}

} // namespace terravik
