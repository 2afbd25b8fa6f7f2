#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/dialogs/DialogPlacement.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char CityFormCaption[] =
    MARKED_TEXT("core", "                   Параметры города");
inline constexpr char PlacingCityCaption[] = MARKED_TEXT("core", "         Ставим город");
inline constexpr char EditingCityCaption[] = MARKED_TEXT("core", "         Редактируем город");
inline constexpr char DefaultCityName[] = "Город 1";
inline constexpr char CityNameTaken[] = MARKED_TEXT("core", "Имя уже существует!");
inline constexpr char CityLevelTooHigh[] = MARKED_TEXT("core", "Инд.уровень не больше 100");
inline constexpr char CityTableFull[] =
    MARKED_TEXT("core", "Городов на карте не может быть больше 400");
inline constexpr int MaxCityLevel = 100;
inline constexpr int CityNameMaxLength = 20;

// Paints one view cell with a code and shows it at once (the main window's drawiconxy).
using CellPainter = std::function<void(int rx, int ry, std::uint16_t code)>;

// The city dialog TPTown without its widgets: the controls' contents as plain values and the
// handlers that place, edit and remove the city on the current cell. The dialog lives for the
// whole run, so the contents carry over from one opening to the next.
class CityForm {
public:
    // The controls' contents.
    std::string caption = CityFormCaption;
    std::string name;          // the city's name (Edit1)
    std::string level = "70 "; // its level, as typed (Edit2)
    // The owners, one race a line (CB1), and the selected line.
    std::vector<std::string> owners = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    int ownerRow = -1;
    std::string idText = "ID: "; // Label4
    bool removable = false;      // "Удалить" (Button3) is enabled

    // Dialog state, kept between openings.
    bool editing = false; // a city stands on the cell (Editing)
    std::int32_t editedId = 0;
    std::string originalName; // the name and level as the opening found them
    std::string originalLevel;

    // FormCreate: loads the owners from the lines of race.nm (read when the main window was
    // made, in the editor); on failure the list keeps its items and has no selection.
    Status loadOwners(const RaceNameLines& lines = readRaceNameFile());
    // Replaces the owners, keeping the selected one where it still exists.
    void setOwnerItems(std::vector<std::string> items);

    // FormShow: the city on the current cell, or a new one to place there.
    void takeCurrentCell(const Session& session);
    // FormActivate: the view cell and the random proposal; gives where the dialog goes on the
    // screen. `viewOrigin` is where the main window's client area lies on the screen.
    PixelPoint activate(Session& session, PixelSize screen, PixelSize dialog,
                        PixelPoint viewOrigin = {});
    // "Случайное" (SpeedButton1): a name from the owner's name book that no city bears yet.
    void proposeRandomName(Session& session);
    // OK (Button1): saves the city; true when the dialog closes.
    bool save(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy);
    // "Удалить" (Button3).
    void removeCity(Session& session);
    // FormClose: a changed name or level marks the scenario modified.
    void close(Session& session) const;
    // CB1Change: another owner chosen.
    void ownerChanged(Session& session) const;

    // The race the owner list stands for; the first one when nothing is selected.
    int ownerIndex();

private:
    bool saveEdit(Session& session, UserPrompts& prompts, int cityLevel);
    bool savePlacing(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy,
                     const std::string& cityName, int cityLevel);
};

} // namespace terravik
