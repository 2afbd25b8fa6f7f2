/*
 * Puts a step around a settings change that is made either directly or by a callback, which must
 * finish its edits before it returns.
 */
#include "core/actions/SettingsActions.h"

namespace terravik {

void changeSettings(EditActions& actions, const ScenarioSettings& settings) {
    StepScope step(actions.history(), StepKind::Settings);
    ChangeSettings(actions.session().Scn, settings);
}

void choosePlayersInDialog(EditActions& actions, const std::function<void()>& runDialog) {
    StepScope step(actions.history(), StepKind::Players);
    runDialog();
}

} // namespace terravik
