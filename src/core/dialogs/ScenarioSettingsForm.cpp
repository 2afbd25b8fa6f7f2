#include "core/dialogs/ScenarioSettingsForm.h"

#include "core/text/WholeNumber.h"

namespace terravik {

void ScenarioSettingsForm::FormActivate(const ScenarioState& scn) {
    e_autor = scn.ScnAuthor;
    e_money = std::to_string(scn.ScnMoney);
    m_descr = {scn.ScnDescription};
}

bool ScenarioSettingsForm::SpeedButton1Click(ScenarioState& scn, UserPrompts& prompts) const {
    auto money = parseWholeNumber(e_money);
    if (!money) {
        prompts.showError(money.message());
        return false;
    }
    scn.ScnMoney = *money;
    scn.ScnAuthor = e_autor;
    // The descriptor keeps one line per value, so the lines are joined, each with a space.
    scn.ScnDescription.clear();
    for (const std::string& line : m_descr)
        scn.ScnDescription += line + " ";
    return true;
}

} // namespace terravik
