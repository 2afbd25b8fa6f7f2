#pragma once

#include "core/actions/EditActions.h"
#include "core/common/InterfaceText.h"
#include "core/editing/ColourValue.h"
#include "core/editing/ImportPicture.h"
#include "core/operations/ImportMap.h"

#include <array>
#include <optional>
#include <string>

namespace terravik {

// The five rows of the import dialog, in the order of their fields Edit1..Edit5.
enum class ImportRow { Water, Mountains, Rivers, Deserts, Forests };
inline constexpr int ImportRowCount = 5;
inline constexpr std::array<const char*, ImportRowCount> ImportRowLabels = {
    MARKED_TEXT("core", "Вода"), MARKED_TEXT("core", "Горы"), MARKED_TEXT("core", "Реки"),
    MARKED_TEXT("core", "Пустыни"), MARKED_TEXT("core", "Леса")};

// The row a press on the picture gives its colour to. Shift plays no part, and no keys pick
// the desert row: its colour is typed.
ImportRow rowForKeys(bool ctrl, bool alt);

// The import dialog's rows, kept from one opening to the next.
struct ImportForm {
    // The colour fields Edit1 … Edit5. "Edit1" is no number, so an untouched row stands for
    // black.
    std::array<std::string, ImportRowCount> fields = {"Edit1", "Edit1", "Edit1", "Edit1", "Edit1"};
    // What each swatch (im1, im2, im3, Image1, im5) shows; nothing until a colour was picked
    // for it.
    std::array<std::optional<ColourValue>, ImportRowCount> swatches{};

    std::string& field(ImportRow row) { return fields[std::size_t(row)]; }
    const std::string& field(ImportRow row) const { return fields[std::size_t(row)]; }

    // mimMouseDown, a press on the picture with the given keys held: the chosen row's swatch and
    // field take the colour, as 8 hexadecimal digits for water and 6 for the others. Returns the
    // row.
    ImportRow pickColour(ColourValue colour, bool ctrl, bool alt);
    // The fields as the import reads them.
    ImportColours colours() const;
    // "Импортировать" (SpeedButton5): the map made from the picture with these colours, as one
    // step; a refusal changes nothing.
    Status importPicture(EditActions& actions, const std::optional<PicturePixels>& picture,
                         ImportWindow& window) const;
};

} // namespace terravik
