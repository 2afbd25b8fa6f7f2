/*
 * Asks for confirmation even when nothing has changed, and only a Yes goes on to the offer to
 * save.
 */
#include "core/flows/CloseQuery.h"

#include "core/flows/SaveChangesOffer.h"

namespace terravik {

bool closeQuery(const Session& session, UserPrompts& prompts, const std::function<Status()>& save) {
    if (prompts.confirm(interfaceText("core", AreYouSureQuestion)) != Answer::Yes)
        return false;
    return offerToSaveChanges(session, prompts, save);
}

} // namespace terravik
