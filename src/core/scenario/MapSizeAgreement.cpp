#include "core/scenario/MapSizeAgreement.h"

#include "core/common/FileIo.h"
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
    std::string mapFile = "в файле \"" + scn.MapFileName + "\"";
    if (width != map.width || height != map.height)
        return Error(descriptor + ": размер карты " + sizeText(scn.MapW, scn.MapH) + ", а " +
                     mapFile + " карта " + sizeText(map.width, map.height) +
                     "; сценарий не открыт, чтобы сохранение не обрезало карту");
    if ((!scn.MapWRead || !scn.MapHRead) && !map.lengthAgrees)
        return Error(descriptor + ": размер карты не указан, а длина файла \"" + scn.MapFileName +
                     "\" не сходится с его заголовком " + sizeText(map.width, map.height) +
                     "; сценарий не открыт");
    return PreviewSize{width, height};
}

} // namespace terravik
