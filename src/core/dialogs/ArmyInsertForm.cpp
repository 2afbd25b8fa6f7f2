/*
 * Holds the state behind the army insertion dialog and turns it into one new army on the current
 * cell. setRaces fills the race list, activate copies that list's selection into the chosen race,
 * and the handlers then change type, race, name and level until insert reads them together with
 * the cell in the session's view. Type and name are tied: a change of type goes through
 * refreshForType, which replaces whatever name was typed or generated before.
 */
#include "core/dialogs/ArmyInsertForm.h"

#include "core/actions/ArmyActions.h"
#include "core/common/InterfaceText.h"
#include "core/dialogs/ArmyTexts.h"
#include "core/dialogs/FieldText.h"
#include "core/operations/ArmySteps.h"
#include "core/scenario/MakeArmyName.h"

#include <algorithm>
#include <array>

namespace terravik {

int levelFromText(std::string_view text) {
    Result<int> level = readWholeNumber(text);
    // Unreadable text becomes 0 and 20 becomes 12; only the upper end is limited here, while
    // setLevel limits both.
    return level ? std::min(*level, LastArmyLevel) : 0;
}

ArmyInsertForm::ArmyInsertForm(EditActions& actions, UserPrompts& prompts)
    : m_actions(actions), m_session(actions.session()), m_prompts(prompts) {}

void ArmyInsertForm::setRaces(std::vector<std::string> raceNames) {
    m_raceNames = std::move(raceNames);
    m_raceSelection = m_raceNames.empty() ? -1 : 0;
}

PixelPoint ArmyInsertForm::activate(int unitBoxRow, PixelSize dialog, PixelSize screen,
                                    PixelPoint viewOrigin) {
    PixelPoint place = placeNearCurrentCell(m_session.View, dialog, screen, viewOrigin);
    // A kind list longer than the fifteen types, or one without a selection, must not give a
    // type the tables do not have.
    m_chosenType = std::uint8_t(unitBoxRow >= 0 && unitBoxRow <= LastUnitType ? unitBoxRow : 0);
    // An empty race list has selection -1, which the cast alone would turn into 255, so it counts
    // as race 0.
    m_chosenRace = std::uint8_t(std::max(m_raceSelection, 0));
    refreshForType();
    return place;
}

void ArmyInsertForm::refreshForType() {
    m_named = MakeArmyName(m_session.NameParts, m_session.Random);
    m_typeName = unitTypeName(m_session.UnitTypes, m_chosenType);
}

void ArmyInsertForm::chooseRace(int row) {
    // A click outside the list changes nothing, which keeps the selection and the chosen race in
    // step.
    if (row < 0 || row >= int(m_raceNames.size()))
        return;
    m_raceSelection = row;
    m_chosenRace = std::uint8_t(row);
}

void ArmyInsertForm::stepType(TypeKey key) {
    m_chosenType = std::uint8_t(key == TypeKey::Right ? stepForward(m_chosenType, LastUnitType)
                                                      : stepBack(m_chosenType, LastUnitType));
    refreshForType();
}

void ArmyInsertForm::pressUpDown(UpDownButton button) {
    // Up counts as Right, so both controls share the stepping and the refresh done in stepType.
    stepType(button == UpDownButton::Up ? TypeKey::Right : TypeKey::Left);
}

void ArmyInsertForm::setLevel(int level) {
    m_level = std::clamp(level, 0, LastArmyLevel);
}

namespace {

std::string refusalText(AddArmyResult result) {
    // Called only with a refusal; a result other than TableFull is worded as the army number
    // limit.
    if (result == AddArmyResult::TableFull)
        return INTERFACE_TEXT("core", "Войско не вставлено: в сценарии уже ") +
               std::to_string(MaxArmies) + INTERFACE_TEXT("core", " войск, больше не помещается");
    return INTERFACE_TEXT("core", "Войско не вставлено: номер нового войска превысил бы ") +
           std::to_string(MaxArmyId);
}

} // namespace

AddArmyResult ArmyInsertForm::addArmy() {
    AddArmyResult result = insertArmy(m_actions, m_session.View.CellX, m_session.View.CellY,
                                      m_chosenType, m_chosenRace, m_named, std::uint8_t(m_level));
    if (result != AddArmyResult::Added)
        return result;
    // The dialog stays open, so the next army gets a fresh name. After a refusal the name is kept
    // for another try.
    m_named = MakeArmyName(m_session.NameParts, m_session.Random);
    return result;
}

bool ArmyInsertForm::insert() {
    // The editing dialog lists no more than MaxArmiesPerCell armies of a cell, so a cell
    // takes no more than that.
    std::array<std::uint16_t, MaxArmiesPerCell> onCell{};
    // The count is checked before addArmy, so a full cell is refused without touching the army
    // table.
    if (m_session.Armies.ArmiesAt(m_session.View.CellX, m_session.View.CellY, onCell) >=
        MaxArmiesPerCell) {
        m_prompts.showError(INTERFACE_TEXT("core", "Войско не вставлено: на этой клетке уже ") +
                            std::to_string(MaxArmiesPerCell) + INTERFACE_TEXT("core", " войск"));
        return false;
    }
    if (AddArmyResult result = addArmy(); result != AddArmyResult::Added) {
        m_prompts.showError(refusalText(result));
        return false;
    }
    m_prompts.showMessage(INTERFACE_TEXT("core", "Войско вставлено"));
    return true;
}

} // namespace terravik
