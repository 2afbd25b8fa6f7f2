#include "core/flows/CloseQuery.h"

namespace terravik {

bool closeQuery(const Session& session, UserPrompts& prompts, const std::function<Status()>& save) {
    if (prompts.confirm(AreYouSureQuestion) != Answer::Yes)
        return false;
    if (!session.Scn.Modified)
        return true;
    if (prompts.confirm(SaveChangesQuestion) == Answer::Yes) {
        if (Status saved = save(); !saved) {
            prompts.showError(saved.message());
            return false;
        }
    }
    return true;
}

} // namespace terravik
