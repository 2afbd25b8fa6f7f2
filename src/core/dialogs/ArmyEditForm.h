#pragma once

#include "core/actions/EditActions.h"
#include "core/dialogs/DialogPlacement.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace terravik {

enum class ListKey { Right, Left, Insert, Delete, Other };

// The editing dialog TUed without its widgets: the armies of the current cell as a list of
// up to 30 numbers with their entry texts, the selection, and the handlers as methods. Every
// change goes straight into the army table.
class ArmyEditForm {
public:
    // Each change of a type or an owner and each removal is one step of the actions' history.
    ArmyEditForm(EditActions& actions, UserPrompts& prompts);

    // "Добавить" shows the insertion dialog through this; the list is refilled afterwards.
    std::function<void()> showInsertion;

    // FormActivate, each time the dialog is shown: gives its place on the screen and fills the
    // list.
    PixelPoint activate(PixelSize dialog, PixelSize screen, PixelPoint viewOrigin = {});
    // Fill: lists the cell's armies (ulb), selects the first; asks the dialog to close when
    // none is left.
    void listCellArmies();
    // Refresh: shows the selected army: picture, type name and its entry's text.
    void showSelected();
    // ulbClick: a row of the list chosen.
    void select(int row);
    // ulbKeyDown: the list's keys; true when the key was used up and the list must not see it.
    bool pressKey(ListKey key, bool ctrl);
    void addArmies();      // "Добавить" (SpeedButton3)
    void removeSelected(); // "Удалить" (SpeedButton2), after asking

    // True once the cell has no army left: the dialog closes by itself.
    bool closeRequested() const { return m_closeRequested; }
    const std::vector<std::uint16_t>& ids() const { return m_ids; }
    const std::vector<std::string>& entries() const { return m_entries; }
    int selection() const { return m_selection; }
    const std::string& typeName() const { return m_typeName; } // lt
    // Non-empty when the cell holds more armies than the list can show.
    const std::string& overflowNote() const { return m_overflowNote; }
    int pictureType() const { return m_pictureType; }
    int pictureOwner() const { return m_pictureOwner; }

private:
    std::int32_t selectedId() const;
    std::string entryText(std::int32_t id) const;

    EditActions& m_actions;
    Session& m_session;
    UserPrompts& m_prompts;
    std::vector<std::uint16_t> m_ids;
    std::vector<std::string> m_entries;
    int m_selection = -1;
    std::string m_typeName;
    std::string m_overflowNote;
    int m_pictureType = 0;
    int m_pictureOwner = 0;
    bool m_closeRequested = false;
};

} // namespace terravik
