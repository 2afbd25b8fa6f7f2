/*
 * Carries a scenario's author, description and starting money into editable text and back. Loading
 * fills the fields; accepting checks money, then author, then each description line, and stops at
 * the first failure with one error box. The settings are changed only after all the checks have
 * passed, so a refusal leaves the scenario untouched.
 */
#include "core/dialogs/ScenarioSettingsForm.h"

#include "core/actions/SettingsActions.h"
#include "core/common/InterfaceText.h"
#include "core/text/Cp1251.h"
#include "core/text/WholeNumber.h"

namespace terravik {

void ScenarioSettingsForm::load(const ScenarioState& scn) {
    author = scn.ScnAuthor;
    money = std::to_string(scn.ScnMoney);
    descriptionLines = {scn.ScnDescription};
}

namespace {

// The descriptor is Windows-1251: a character it cannot hold would be saved as "?".
bool storable(const std::string& text, const std::string& field, UserPrompts& prompts) {
    // Only the first character that does not fit is reported, so a text with several is refused
    // again until the last one is gone.
    auto outside = firstCharacterOutsideCp1251(text);
    if (!outside)
        return true;
    prompts.showError(
        INTERFACE_TEXT("core", "Знак \"") + *outside + INTERFACE_TEXT("core", "\" в поле \"") +
        field +
        INTERFACE_TEXT("core", "\" нельзя сохранить в файле сценария (кодировка Windows-1251); "
                               "уберите или замените его"));
    return false;
}

} // namespace

bool ScenarioSettingsForm::accept(EditActions& actions, UserPrompts& prompts) const {
    auto startingMoney = parseWholeNumber(money);
    if (!startingMoney) {
        prompts.showError(startingMoney.message());
        return false;
    }
    if (!storable(author, interfaceText("core", AuthorLabel), prompts))
        return false;
    for (const std::string& line : descriptionLines)
        if (!storable(line, interfaceText("core", DescriptionLabel), prompts))
            return false;
    // The description starts empty here and is built by the loop below: the lines "ab" and "cd"
    // become "ab cd ".
    ScenarioSettings settings{*startingMoney, author, {}};
    // The descriptor keeps one line per value, so the lines are joined, each with a space.
    for (const std::string& line : descriptionLines)
        settings.description += line + " ";
    changeSettings(actions, settings);
    return true;
}

} // namespace terravik
