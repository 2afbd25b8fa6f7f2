/*
 * Compares two documents part by part and words the first mismatch it meets as a short Russian
 * text. Each helper gives nothing when its part agrees, so firstDifference returns at the first
 * helper that gives a text. The order of its checks therefore decides which mismatch is told when
 * there are several: layers, previews, map size, settings, cities, then armies. EditHistory puts
 * the text into its report of a change made outside the steps.
 */
#include "core/history/DocumentDifference.h"

#include <algorithm>
#include <cstring>

namespace terravik {

namespace {

std::string cellText(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    return text + ")";
}

template <class Value> std::string change(const char* what, const Value& was, const Value& is) {
    return std::string(what) + ": было " + std::to_string(was) + ", стало " + std::to_string(is);
}

// The whole layer is compared at once, and the cell is sought when something differs. So the
// search cannot run to the end, and the index it gives is safe to read in both layers.
std::optional<std::string> layerDifference(const char* name, const TMapGrid::Layer& was,
                                           const TMapGrid::Layer& is) {
    if (std::memcmp(was.data(), is.data(), was.size()) == 0)
        return std::nullopt;
    auto at = std::size_t(std::mismatch(was.begin(), was.end(), is.begin()).first - was.begin());
    // Codes lie column after column and cells count from 1: index 0 is (1, 1), and index GridRows
    // + 2 is (2, 3).
    int x = int(at / GridRows) + 1, y = int(at % GridRows) + 1;
    return change((std::string(name) + ", клетка " + cellText(x, y)).c_str(), int(was[at]),
                  int(is[at]));
}

std::optional<std::string> previewDifference(const char* name, const RgbPicture& was,
                                             const RgbPicture& is) {
    if (was == is)
        return std::nullopt;
    // Sizes come first because the scan below takes its length from `was` alone and needs as many
    // pixels in `is`.
    if (was.width() != is.width() || was.height() != is.height())
        return std::string(name) + ": размер " + std::to_string(was.width()) + " × " +
               std::to_string(was.height()) + ", стал " + std::to_string(is.width()) + " × " +
               std::to_string(is.height());
    std::size_t pixels = std::size_t(was.width()) * std::size_t(was.height());
    auto at =
        std::size_t(std::mismatch(was.data(), was.data() + pixels, is.data()).first - was.data());
    // Pixels lie row after row and count from 0, unlike cells: in a picture 100 wide, index 205 is
    // (5, 2).
    return std::string(name) + ", точка " +
           cellText(int(at % std::size_t(was.width())), int(at / std::size_t(was.width())));
}

std::optional<std::string> settingsDifference(const ScenarioState& was, const ScenarioState& is) {
    if (was.MapW != is.MapW)
        return change("MapW", was.MapW, is.MapW);
    if (was.MapH != is.MapH)
        return change("MapH", was.MapH, is.MapH);
    if (was.MapWRead != is.MapWRead || was.MapHRead != is.MapHRead)
        return "MapWRead, MapHRead";
    if (was.ScnMoney != is.ScnMoney)
        return change("ScnMoney", was.ScnMoney, is.ScnMoney);
    if (was.ScnAuthor != is.ScnAuthor)
        return "ScnAuthor: было \"" + was.ScnAuthor + "\", стало \"" + is.ScnAuthor + "\"";
    if (was.ScnDescription != is.ScnDescription)
        return "ScnDescription";
    for (std::size_t race = 0; race < was.RaceOn.size(); ++race)
        if (was.RaceOn[race] != is.RaceOn[race])
            return "RaceOn[" + std::to_string(race) + "]";
    return std::nullopt;
}

// A differing count is told before any record. With equal counts all `room` records are compared,
// those past the count too: with a count of 3, a difference in record 10 is still found.
template <class Table>
std::optional<std::string> tableDifference(const char* count, const char* record, int room,
                                           const Table& was, const Table& is) {
    if (was.Count != is.Count)
        return change(count, was.Count, is.Count);
    for (int position = 1; position <= room; ++position)
        if (!(was.at(position) == is.at(position)))
            return std::string(record) + " " + std::to_string(position);
    return std::nullopt;
}

} // namespace

std::optional<std::string> firstDifference(const ScenarioDocument& was,
                                           const ScenarioDocument& is) {
    const TMapGrid& a = was.Map;
    const TMapGrid& b = is.Map;
    if (auto d = layerDifference("Base", a.Base, b.Base))
        return d;
    if (auto d = layerDifference("Overlay", a.Overlay, b.Overlay))
        return d;
    if (auto d = layerDifference("Road", a.Road, b.Road))
        return d;
    if (auto d = previewDifference("SmallPreview", a.SmallPreview, b.SmallPreview))
        return d;
    if (auto d = previewDifference("FullPreview", a.FullPreview, b.FullPreview))
        return d;
    // Reached when layers and previews agree, so a resize that also changed a cell is told as that
    // cell.
    if (a.X != b.X || a.Y != b.Y)
        return "размер сетки: было " + std::to_string(a.X) + " × " + std::to_string(a.Y) +
               ", стало " + std::to_string(b.X) + " × " + std::to_string(b.Y);
    if (a.HalfScale != b.HalfScale)
        return change("HalfScale", int(a.HalfScale), int(b.HalfScale));
    if (auto d = settingsDifference(was.Scn, is.Scn))
        return d;
    if (auto d =
            tableDifference("Cities.Count", "город в записи", MaxCities, was.Cities, is.Cities))
        return d;
    return tableDifference("Armies.Count", "войско в записи", MaxArmies, was.Armies, is.Armies);
}

} // namespace terravik
