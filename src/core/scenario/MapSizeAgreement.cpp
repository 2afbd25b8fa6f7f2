/*
 * Decides the size a scenario opens with, filling each side the descriptor lacks from the map
 * header and refusing any disagreement between the two.
 */
#include "core/scenario/MapSizeAgreement.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/scenario/ScnDescriptor.h"

#include <string>

namespace terravik {

namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

} // namespace

Result<PreviewSize> settleMapSize(const ScenarioState& scn, const MapImage& map) {
    int width = scn.MapWRead ? scn.MapW : map.width;
    int height = scn.MapHRead ? scn.MapH : map.height;
    std::string descriptor = describeFile(scnDescriptorPath(scn));
    std::string mapFile = INTERFACE_TEXT("core", "в файле \"") + scn.MapFileName + "\"";
    // A side taken from the header always matches it, so only a side the descriptor gave can fail
    // here: 40 × 30 against a header of 40 × 50 is refused.
    if (width != map.width || height != map.height)
        return Error(
            descriptor + INTERFACE_TEXT("core", ": размер карты ") + sizeText(scn.MapW, scn.MapH) +
            INTERFACE_TEXT("core", ", а ") + mapFile + INTERFACE_TEXT("core", " карта ") +
            sizeText(map.width, map.height) +
            INTERFACE_TEXT("core", "; сценарий не открыт, чтобы сохранение не обрезало карту"));
    // A missing side rests on the header alone, so the file length has to bear that header out;
    // with both sides given, the length is not examined.
    if ((!scn.MapWRead || !scn.MapHRead) && !map.lengthAgrees)
        return Error(
            descriptor + INTERFACE_TEXT("core", ": размер карты не указан, а длина файла \"") +
            scn.MapFileName + INTERFACE_TEXT("core", "\" не сходится с его заголовком ") +
            sizeText(map.width, map.height) + INTERFACE_TEXT("core", "; сценарий не открыт"));
    return PreviewSize{width, height};
}

} // namespace terravik
