#pragma once

#include "core/common/InterfaceText.h"
#include "core/flows/UserPrompts.h"
#include "core/map/CellRect.h"
#include "core/session/Session.h"

#include <optional>
#include <string>

namespace terravik {

inline constexpr char FindCityCaption[] = MARKED_TEXT("core", "                      Поиск города");
inline constexpr char CityNumberOutOfRange[] =
    MARKED_TEXT("core", "Номер не может быть 0,либо превышает общее кол-во городов");
inline constexpr char CityNotFound[] = MARKED_TEXT("core", "Город не найден");

// The find dialog TFindCityDlg without its widgets. It keeps the last mode, number and name.
class FindCityForm {
public:
    enum Mode { ById = 0, ByName = 1 };

    int mode = ById;              // RGp1
    std::string idText = "1  ";   // Idc
    std::string nameText = "Имя"; // CtName

    // OK (OKBtn): true when the input names a city and the dialog may close.
    bool accept(const Session& session, UserPrompts& prompts) const;
    // The cell of the city the input names; none when it names no city.
    std::optional<MapCell> foundCell(const Session& session) const;
};

} // namespace terravik
