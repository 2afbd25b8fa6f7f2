#pragma once

#include "core/flows/UserPrompts.h"
#include "core/recovery/RecoveryStore.h"

#include <optional>
#include <string>

namespace terravik {

// "Восстановить …?": names the scenario and the time of the copy.
std::string recoveryQuestion(const RecoveryManifest& manifest);
// After No: the copy goes only when the user says so.
std::string deleteRecoveryQuestion(const RecoveryManifest& manifest);

// At start-up, the copies that editors no longer running left: the ones that cannot be read
// are told first, then each of the others is offered, the newest first, "Да" by default. The
// first the user takes is returned; one turned down is deleted only once the user confirms
// it, and the rest stay for the next start.
std::optional<AbandonedRecovery> chooseRecovery(FoundRecoveries& found, UserPrompts& prompts);

} // namespace terravik
