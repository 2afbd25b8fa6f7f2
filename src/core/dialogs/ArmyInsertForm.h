#pragma once

#include "core/actions/EditActions.h"
#include "core/dialogs/DialogPlacement.h"
#include "core/flows/UserPrompts.h"
#include "core/scenario/ArmyTable.h"
#include "core/session/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace terravik {

inline constexpr int NamedMaxTyped = 14; // typing stops there; generated names may be longer

// The level field's text as an army's level: a text that is no whole number counts as 0, and
// a number above the last level as the last level.
int levelFromText(std::string_view text);

enum class TypeKey { Right, Left };
enum class UpDownButton { Up, Down };

// The insertion dialog TUForm without its widgets: the controls' contents as values and the
// handlers as methods. The dialog lives as long as the program, so the chosen type and race,
// the race list's selection and the level carry over from one opening to the next.
class ArmyInsertForm {
public:
    // Each insertion is one step of the actions' history.
    ArmyInsertForm(EditActions& actions, UserPrompts& prompts);

    // FormCreate: fills the race list (Rlistb) and selects its first line.
    void setRaces(std::vector<std::string> raceNames);
    // FormActivate, each time the dialog is shown: takes the type from the kind list's
    // selection, the race from the race list's, makes a name; gives the dialog's place on the
    // screen.
    PixelPoint activate(int unitBoxRow, PixelSize dialog, PixelSize screen,
                        PixelPoint viewOrigin = {});
    // FillInfo: the picture, a fresh name and the type's name for the chosen type.
    void refreshForType();
    // RlistbClick: a race chosen as the owner.
    void chooseRace(int row);
    // FormKeyDown: Right and Left step through the unit types.
    void stepType(TypeKey key);
    // upd1Click: the up-down buttons do the same.
    void pressUpDown(UpDownButton button);
    // "Вставить" (SpeedButton1): adds the army to the current cell and says so; a refusal is
    // shown as an error and adds nothing. Either way the dialog stays open. True when inserted.
    bool insert();

    std::uint8_t chosenType() const { return m_chosenType; } // ChosenType
    std::uint8_t chosenRace() const { return m_chosenRace; } // ChosenRace
    const std::vector<std::string>& raceNames() const { return m_raceNames; }
    int raceSelection() const { return m_raceSelection; }
    const std::string& typeName() const { return m_typeName; } // Lt
    const std::string& armyName() const { return m_named; }    // named
    void setArmyName(std::string text) { m_named = std::move(text); }
    int level() const { return m_level; } // spl
    void setLevel(int level);             // brought into 0..12

    // What unim shows: unit picture and flag.
    int pictureType() const { return m_chosenType; }
    int pictureOwner() const { return m_chosenRace; }

private:
    AddArmyResult addArmy();

    EditActions& m_actions;
    Session& m_session;
    UserPrompts& m_prompts;
    std::uint8_t m_chosenType = 0;
    std::uint8_t m_chosenRace = 0;
    std::vector<std::string> m_raceNames;
    int m_raceSelection = -1;
    std::string m_typeName;
    std::string m_named;
    int m_level = 1;
};

} // namespace terravik
