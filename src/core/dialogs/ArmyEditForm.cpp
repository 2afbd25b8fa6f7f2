/*
 * Holds the current cell's armies as two parallel lists, numbers and texts, with m_selection
 * indexing both, and turns keys and buttons into changes of the army table. Adding or removing
 * refills everything through listCellArmies, while a change of type or owner renews only the
 * selected row through showSelected. Number 0 from selectedId means that nothing is selected, and
 * the handlers then do nothing.
 */
#include "core/dialogs/ArmyEditForm.h"

#include "core/actions/ArmyActions.h"
#include "core/common/InterfaceText.h"
#include "core/dialogs/ArmyTexts.h"

#include <array>

namespace terravik {

// The session is the one the actions work on, so the list shows their changes. All three are kept
// by reference and must outlive the form.
ArmyEditForm::ArmyEditForm(EditActions& actions, UserPrompts& prompts)
    : m_actions(actions), m_session(actions.session()), m_prompts(prompts) {}

PixelPoint ArmyEditForm::activate(PixelSize dialog, PixelSize screen, PixelPoint viewOrigin) {
    // Cleared before the list is filled, because listCellArmies only ever sets it.
    m_closeRequested = false;
    PixelPoint place = placeNearCurrentCell(m_session.View, dialog, screen, viewOrigin);
    listCellArmies();
    return place;
}

void ArmyEditForm::listCellArmies() {
    // Counted against the whole table: a file may put more armies on a cell than the list
    // shows, and the user should know they are there.
    std::array<std::uint16_t, MaxArmies> onCell{};
    // The count may exceed what is listed: with 35 armies and room for 30, the first 30 are kept
    // and the note names both numbers.
    int count = m_session.Armies.ArmiesAt(m_session.View.CellX, m_session.View.CellY, onCell);
    int shown = std::min(count, MaxArmiesPerCell);
    m_ids.assign(onCell.begin(), onCell.begin() + shown);
    m_entries.clear();
    // Stays -1 on an empty cell, so that selectedId gives 0 there.
    m_selection = -1;
    m_overflowNote = count > MaxArmiesPerCell
                         ? INTERFACE_TEXT("core", "Показаны первые ") +
                               std::to_string(MaxArmiesPerCell) + INTERFACE_TEXT("core", " из ") +
                               std::to_string(count) + INTERFACE_TEXT("core", " войск клетки")
                         : std::string();
    if (m_ids.empty()) {
        m_closeRequested = true;
        return;
    }
    for (std::uint16_t id : m_ids)
        m_entries.push_back(entryText(id));
    m_selection = 0;
    showSelected();
}

void ArmyEditForm::showSelected() {
    std::int32_t id = selectedId();
    if (id == 0)
        return;
    const TArmyTable& armies = m_session.Armies;
    m_pictureType = armies.TypeOf(id);
    m_pictureOwner = armies.OwnerOf(id);
    m_typeName = unitTypeName(m_session.UnitTypes, m_pictureType);
    // The entry contains the type's name, so it has to be rebuilt after a step of the type.
    m_entries[std::size_t(m_selection)] = entryText(id);
}

void ArmyEditForm::select(int row) {
    if (row < 0 || row >= int(m_ids.size()))
        return;
    m_selection = row;
    showSelected();
}

bool ArmyEditForm::pressKey(ListKey key, bool ctrl) {
    std::int32_t id = selectedId();
    if (id == 0)
        return false;
    if (m_session.Armies.PosOfId(id) == 0)
        return false;
    switch (key) {
    case ListKey::Right:
    case ListKey::Left: {
        bool forward = key == ListKey::Right;
        // With Ctrl the arrows step the owner, without it the unit type.
        if (ctrl)
            stepArmyOwner(m_actions, id, forward);
        else
            stepArmyUnitType(m_actions, id, forward);
        showSelected();
        return true;
    }
    // Insert and Delete return false even when they acted, so the list still sees these keys.
    case ListKey::Insert:
        if (!ctrl)
            addArmies();
        return false;
    case ListKey::Delete:
        if (!ctrl)
            removeSelected();
        return false;
    case ListKey::Other:
        return false;
    }
    return false;
}

void ArmyEditForm::addArmies() {
    // Calling an empty std::function would throw.
    if (showInsertion)
        showInsertion();
    // Refilled whether or not anything was added, which puts the selection back on the first row.
    listCellArmies();
}

void ArmyEditForm::removeSelected() {
    std::int32_t id = selectedId();
    if (id == 0)
        return;
    std::string question =
        INTERFACE_TEXT("core", "Удалить ") + m_entries[std::size_t(m_selection)] + " ?";
    if (m_prompts.confirm(question, Buttons::YesCancel) != Answer::Yes)
        return;
    removeArmy(m_actions, id);
    // Removing the cell's last army leaves the list empty, and the refill then asks the dialog to
    // close.
    listCellArmies();
}

std::int32_t ArmyEditForm::selectedId() const {
    // Checked before the cast, which would turn -1 into a huge index.
    if (m_selection < 0 || m_selection >= int(m_ids.size()))
        return 0;
    return m_ids[std::size_t(m_selection)];
}

std::string ArmyEditForm::entryText(std::int32_t id) const {
    const TArmyTable& armies = m_session.Armies;
    return armyEntryText(armies.NameOf(id), unitTypeName(m_session.UnitTypes, armies.TypeOf(id)));
}

} // namespace terravik
