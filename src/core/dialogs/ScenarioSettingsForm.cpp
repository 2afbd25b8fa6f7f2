#include "core/dialogs/ScenarioSettingsForm.h"

#include "core/actions/SettingsActions.h"
#include "core/text/Cp1251.h"
#include "core/text/WholeNumber.h"

namespace terravik {

void ScenarioSettingsForm::FormActivate(const ScenarioState& scn) {
    e_autor = scn.ScnAuthor;
    e_money = std::to_string(scn.ScnMoney);
    m_descr = {scn.ScnDescription};
}

namespace {

// The descriptor is Windows-1251: a character it cannot hold would be saved as "?".
bool storable(const std::string& text, const char* field, UserPrompts& prompts) {
    auto outside = firstCharacterOutsideCp1251(text);
    if (!outside)
        return true;
    prompts.showError("Знак \"" + *outside + "\" в поле \"" + field +
                      "\" нельзя сохранить в файле сценария (кодировка Windows-1251); "
                      "уберите или замените его");
    return false;
}

} // namespace

bool ScenarioSettingsForm::SpeedButton1Click(EditActions& actions, UserPrompts& prompts) const {
    auto money = parseWholeNumber(e_money);
    if (!money) {
        prompts.showError(money.message());
        return false;
    }
    if (!storable(e_autor, AuthorLabel, prompts))
        return false;
    for (const std::string& line : m_descr)
        if (!storable(line, DescriptionLabel, prompts))
            return false;
    ScenarioSettings settings{*money, e_autor, {}};
    // The descriptor keeps one line per value, so the lines are joined, each with a space.
    for (const std::string& line : m_descr)
        settings.description += line + " ";
    changeSettings(actions, settings);
    return true;
}

} // namespace terravik
