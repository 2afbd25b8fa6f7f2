/*
 * Holds the import colours as text and hands them parsed to the map import. A picked colour goes
 * into both swatch and field, but the import reads the fields alone, so a value typed later
 * overrides the pick.
 */
#include "core/dialogs/ImportForm.h"

#include "core/actions/MapActions.h"

namespace terravik {

ImportRow rowForKeys(bool ctrl, bool alt) {
    // Both keys together must be tested first, or the single-key tests would catch that case.
    if (ctrl && alt)
        return ImportRow::Forests;
    if (ctrl)
        return ImportRow::Mountains;
    if (alt)
        return ImportRow::Rivers;
    return ImportRow::Water;
}

ImportRow ImportForm::pickColour(ColourValue colour, bool ctrl, bool alt) {
    ImportRow row = rowForKeys(ctrl, alt);
    // The swatch keeps the colour value itself, and the field its hexadecimal text.
    swatches[std::size_t(row)] = colour;
    field(row) = colourHex(colour, row == ImportRow::Water ? 8 : 6);
    return row;
}

ImportColours ImportForm::colours() const {
    ImportColours colours;
    colours.water = ParseColour(field(ImportRow::Water));
    colours.mountains = ParseColour(field(ImportRow::Mountains));
    colours.rivers = ParseColour(field(ImportRow::Rivers));
    colours.deserts = ParseColour(field(ImportRow::Deserts));
    colours.forests = ParseColour(field(ImportRow::Forests));
    return colours;
}

Status ImportForm::importPicture(EditActions& actions, const std::optional<PicturePixels>& picture,
                                 ImportWindow& window) const {
    return importMap(actions, colours(), picture, window);
}

} // namespace terravik
