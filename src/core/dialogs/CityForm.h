#pragma once

#include "core/common/Result.h"
#include "core/dialogs/DialogPlacement.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char CityFormCaption[] = "                   Параметры города";
inline constexpr char PlacingCityCaption[] = "         Ставим город";
inline constexpr char EditingCityCaption[] = "         Редактируем город";
inline constexpr char DefaultCityName[] = "Город 1";
inline constexpr char CityNameTaken[] = "Имя уже существует!";
inline constexpr char CityLevelTooHigh[] = "Инд.уровень не больше 100";
inline constexpr char CityTableFull[] = "Городов на карте не может быть больше 400";
inline constexpr int MaxCityLevel = 100;
inline constexpr int CityNameMaxLength = 20;

// Paints one view cell with a code and shows it at once (the main window's drawiconxy).
using CellPainter = std::function<void(int rx, int ry, std::uint16_t code)>;

// The city dialog TPTown without its widgets: the controls' contents as plain values and the
// handlers that place, edit and remove the city on the current cell. The dialog lives for the
// whole run, so the contents carry over from one opening to the next.
class CityForm {
public:
    // Controls.
    std::string Caption = CityFormCaption;
    std::string Edit1;                                                                 // name
    std::string Edit2 = "70 ";                                                         // level
    std::vector<std::string> CB1Items = {"1", "2", "3", "4", "5", "6", "7", "8", "9"}; // owners
    int CB1Index = -1;
    std::string Label4 = "ID: ";
    bool Button3Enabled = false;

    // Dialog state, kept between openings.
    bool Editing = false;
    std::int32_t EditId = 0;
    std::string OrigName;
    std::string OrigLevel;

    // Loads the owners from race.nm; on failure the list keeps its items and has no selection.
    Status FormCreate();
    // Replaces the owners, keeping the selected one where it still exists.
    void setOwnerItems(std::vector<std::string> items);

    void FormShow(const Session& session);
    // The view cell and the random proposal; gives where the dialog goes on the screen.
    // `viewOrigin` is where the main window's client area lies on the screen.
    PixelPoint FormActivate(Session& session, PixelSize screen, PixelSize dialog,
                            PixelPoint viewOrigin = {});
    void SpeedButton1Click(Session& session);
    // Save; true when the dialog closes.
    bool Button1Click(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy);
    void Button3Click(Session& session);
    void FormClose(Session& session) const;
    void CB1Change(Session& session) const;

    // The race the owner list stands for; the first one when nothing is selected.
    int ownerIndex();

private:
    bool saveEdit(Session& session, UserPrompts& prompts, int level);
    bool savePlacing(Session& session, UserPrompts& prompts, const CellPainter& drawiconxy,
                     const std::string& name, int level);
};

} // namespace terravik
