#pragma once

#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <functional>

namespace terravik {

// Before a command that drops the open scenario: a changed one is offered for saving with
// "Сценарий был изменён,сохранить изменения". True when the command may go on: nothing was
// changed, the answer was No, or the save wrote the scenario. Cancel (Esc) keeps the command
// from going on, and so does a save that failed (its error is shown) or that wrote nothing
// because its file dialog or its overwrite question was turned down: only No drops the
// changes. The scenario and its modified mark stay.
bool offerToSaveChanges(const Session& session, UserPrompts& prompts,
                        const std::function<Status()>& save);

} // namespace terravik
