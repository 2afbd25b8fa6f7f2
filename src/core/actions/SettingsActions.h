#pragma once

#include "core/actions/EditActions.h"
#include "core/operations/ChangeSettings.h"

#include <functional>

namespace terravik {

// The descriptor's settings, each one step.

// "Принять" of the settings dialog: the author, the description and the starting money,
// already checked, as the step "установки".
void changeSettings(EditActions& actions, const ScenarioSettings& settings);

// The players dialog, as the step "игроки": the races taking part change as it closes.
// `runDialog` runs the dialog.
void choosePlayersInDialog(EditActions& actions, const std::function<void()>& runDialog);

} // namespace terravik
