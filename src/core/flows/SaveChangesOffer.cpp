#include "core/flows/SaveChangesOffer.h"

#include "core/flows/CloseQuery.h"

namespace terravik {

bool offerToSaveChanges(const Session& session, UserPrompts& prompts,
                        const std::function<Status()>& save) {
    if (!session.Scn.Modified || prompts.confirm(SaveChangesQuestion) != Answer::Yes)
        return true;
    if (Status saved = save(); !saved) {
        prompts.showError(saved.message());
        return false;
    }
    // A save clears the mark exactly when it has written the scenario.
    return !session.Scn.Modified;
}

} // namespace terravik
