/*
 * Records the difference between two states of a document and exchanges it with a document, so
 * that one object serves both undo and redo. between() keeps the earlier state's values where the
 * two differ; swapInto() puts them into the document and keeps the document's values instead,
 * ready for the way back. The document given must therefore be in the later state the first time,
 * and in the state the last swap left after that. Large preview differences can be dropped and the
 * pictures redrawn from the cells.
 */
#include "core/history/DocumentChange.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace terravik {

// The first cell sets both corners and later ones only widen the area: (3,5) and then (7,2) give
// columns 3 to 7 and rows 2 to 5.
void ChangedArea::include(int x, int y) {
    if (empty()) {
        firstColumn = lastColumn = x;
        firstRow = lastRow = y;
        return;
    }
    firstColumn = std::min(firstColumn, x);
    lastColumn = std::max(lastColumn, x);
    firstRow = std::min(firstRow, y);
    lastRow = std::max(lastRow, y);
}

void DocumentChange::PreviewChange::capture(const RgbPicture& before, const RgbPicture& after) {
    // With different sizes the same index no longer means the same pixel, so the earlier picture
    // is kept whole.
    if (before.width() != after.width() || before.height() != after.height()) {
        whole.emplace(before);
        return;
    }
    pixels.capture(before.data(), after.data(),
                   std::size_t(before.width()) * std::size_t(before.height()));
}

void DocumentChange::PreviewChange::swapInto(RgbPicture& picture) {
    if (whole) {
        // Unpacked before emplace, which destroys the kept picture to make room for the current
        // one.
        RgbPicture kept = whole->unpacked();
        whole.emplace(picture);
        picture = std::move(kept);
        return;
    }
    // The indexes fit only a picture of the size it had at capture.
    Rgb* pixel = picture.data();
    pixels.swapInto([pixel](std::size_t i) -> Rgb& { return pixel[i]; });
}

std::size_t DocumentChange::PreviewChange::bytes() const {
    std::size_t kept = pixels.bytes();
    if (whole)
        kept += whole->bytes();
    return kept;
}

// Values are matched to the fields by position. A field added here must be added to swapWith as
// well, or its change would be recorded but not put back. ScnName and Modified are not among them,
// so an undo leaves both alone.
DocumentChange::Settings DocumentChange::Settings::of(const ScenarioState& scn) {
    return {scn.MapW,     scn.MapH,      scn.MapWRead,       scn.MapHRead,
            scn.ScnMoney, scn.ScnAuthor, scn.ScnDescription, scn.RaceOn};
}

void DocumentChange::Settings::swapWith(ScenarioState& scn) {
    std::swap(MapW, scn.MapW);
    std::swap(MapH, scn.MapH);
    std::swap(MapWRead, scn.MapWRead);
    std::swap(MapHRead, scn.MapHRead);
    std::swap(ScnMoney, scn.ScnMoney);
    std::swap(ScnAuthor, scn.ScnAuthor);
    std::swap(ScnDescription, scn.ScnDescription);
    std::swap(RaceOn, scn.RaceOn);
}

namespace {

// Records are compared by their byte images. The resulting order has no meaning of its own; it
// only lets the sorted lists in includeRecords be matched.
CityRecordImage recordKey(const TCityRec& city) {
    return packCity(city);
}
const std::array<std::uint8_t, ArmyRecordSize>& recordKey(const TArmyRec& army) {
    return army.Bytes;
}

// The whole grid is compared, whatever the map's size, so cells outside a smaller map are restored
// too.
void captureLayer(SwappedRuns<std::uint8_t>& runs, const TMapGrid::Layer& before,
                  const TMapGrid::Layer& after) {
    runs.capture(before.data(), after.data(), GridCells);
}

void swapLayer(SwappedRuns<std::uint8_t>& runs, TMapGrid::Layer& layer) {
    std::uint8_t* cell = layer.data();
    runs.swapInto([cell](std::size_t i) -> std::uint8_t& { return cell[i]; });
}

// Cells lie column by column and coordinates start at 1: index 0 is (1,1), index GridRows is (2,1)
// and index GridRows + 4 is (2,5).
void includeCells(ChangedArea& area, const SwappedRuns<std::uint8_t>& runs) {
    runs.forEach([&area](std::size_t i, std::uint8_t) {
        area.include(int(i / GridRows) + 1, int(i % GridRows) + 1);
    });
}

std::pair<int, int> cellOf(const TCityRec& city) {
    return {city.X, city.Y};
}
std::pair<int, int> cellOf(const TArmyRec& army) {
    return {army.X(), army.Y()};
}

// The records of the table's changed positions before and after, in use (within the count);
// those found on one side only are what changed.
template <class Record, class After>
void includeRecords(ChangedArea& area, const SwappedRuns<Record>& runs, int countBefore,
                    int countAfter, const After& after) {
    // Take a table A, B, C from which A is removed, the others moving up unchanged and slot 3
    // being cleared. All three positions changed, `was` holds A, B, C and `is` holds B, C, so only
    // A is left and only its cell is included. A record that moved on the map has different bytes
    // on each side, so both its old and its new cell count.
    std::vector<Record> was;
    std::vector<Record> is;
    runs.forEach([&](std::size_t i, const Record& kept) {
        int position = int(i) + 1;
        // A slot past the count is not a record in use, even if its bytes changed, so each side is
        // tested against its own count.
        if (position <= countBefore)
            was.push_back(kept);
        if (position <= countAfter)
            is.push_back(after(position));
    });
    auto lower = [](const Record& a, const Record& b) { return recordKey(a) < recordKey(b); };
    std::sort(was.begin(), was.end(), lower);
    std::sort(is.begin(), is.end(), lower);
    std::vector<Record> changed;
    std::set_symmetric_difference(was.begin(), was.end(), is.begin(), is.end(),
                                  std::back_inserter(changed), lower);
    // A record whose position is not on the grid has no cell to show and must not stretch the
    // area.
    for (const Record& record : changed)
        if (auto [x, y] = cellOf(record); TMapGrid::inRoom(x, y))
            area.include(x, y);
}

// Below this the changed pixels are kept as they are: a painting step changes a few, and
// drawing both previews on every undo would cost more than it saves.
constexpr std::size_t RedrawnPreviewBytes = 16 * 1024;

// Both sides' previews are what their cells draw, so the cells alone bring them back.
bool previewsFollowCells(const ScenarioDocument& before, const ScenarioDocument& after) {
    // Both sides are needed: an undo redraws the earlier state and a redo the later one.
    return before.Map.previewsAsRebuilt(before.Scn.mapSize()) &&
           after.Map.previewsAsRebuilt(after.Scn.mapSize());
}

} // namespace

DocumentChange DocumentChange::between(const ScenarioDocument& before,
                                       const ScenarioDocument& after) {
    DocumentChange change;
    const TMapGrid& was = before.Map;
    const TMapGrid& is = after.Map;
    captureLayer(change.m_base, was.Base, is.Base);
    captureLayer(change.m_overlay, was.Overlay, is.Overlay);
    captureLayer(change.m_road, was.Road, is.Road);
    change.m_smallPreview.capture(was.SmallPreview, is.SmallPreview);
    change.m_fullPreview.capture(was.FullPreview, is.FullPreview);
    // The sizes are tested first, so the previews are compared with their cells only when more
    // than 16384 bytes are at stake.
    if (change.m_smallPreview.bytes() + change.m_fullPreview.bytes() > RedrawnPreviewBytes &&
        previewsFollowCells(before, after)) {
        change.m_smallPreview = {};
        change.m_fullPreview = {};
        change.m_redrawPreviews = true;
    }
    if (was.X != is.X || was.Y != is.Y || was.HalfScale != is.HalfScale)
        change.m_mapSize = MapSize{was.X, was.Y, was.HalfScale};
    // This inner `was` is the earlier settings and hides the grid of the same name for the length
    // of the statement.
    if (Settings was = Settings::of(before.Scn); !(was == Settings::of(after.Scn)))
        change.m_settings = std::move(was);
    // The grid and the scenario each have a size of their own; a change in either one counts as a
    // resize.
    change.m_resizesMap =
        change.m_mapSize || before.Scn.MapW != after.Scn.MapW || before.Scn.MapH != after.Scn.MapH;

    if (before.Cities.Count != after.Cities.Count)
        change.m_cityCount = before.Cities.Count;
    // All MaxCities slots are compared, not just those in use, because a change of the count can
    // bring slots in or out of use. The runs count from 0 and the table from 1, hence the + 1.
    change.m_cities.capture(
        MaxCities, [&](std::size_t i) -> const TCityRec& { return before.Cities.at(int(i) + 1); },
        [&](std::size_t i) -> const TCityRec& { return after.Cities.at(int(i) + 1); });
    if (before.Armies.Count != after.Armies.Count)
        change.m_armyCount = before.Armies.Count;
    change.m_armies.capture(
        MaxArmies, [&](std::size_t i) -> const TArmyRec& { return before.Armies.at(int(i) + 1); },
        [&](std::size_t i) -> const TArmyRec& { return after.Armies.at(int(i) + 1); });

    // Where the change shows: its cells, and the cells of the cities and armies it added,
    // removed or changed; a record that only moved up the table does not count.
    ChangedArea& area = change.m_area;
    includeCells(area, change.m_base);
    includeCells(area, change.m_overlay);
    includeCells(area, change.m_road);
    includeRecords(area, change.m_cities, before.Cities.Count, after.Cities.Count,
                   [&](int position) -> const TCityRec& { return after.Cities.at(position); });
    includeRecords(area, change.m_armies, before.Armies.Count, after.Armies.Count,
                   [&](int position) -> const TArmyRec& { return after.Armies.at(position); });
    return change;
}

// Each part trades places with its counterpart in the document, so a second call undoes the first.
// Parts that did not differ hold nothing and are passed over.
void DocumentChange::swapInto(ScenarioDocument& document) {
    TMapGrid& map = document.Map;
    swapLayer(m_base, map.Base);
    swapLayer(m_overlay, map.Overlay);
    swapLayer(m_road, map.Road);
    m_smallPreview.swapInto(map.SmallPreview);
    m_fullPreview.swapInto(map.FullPreview);
    if (m_mapSize) {
        // The document's size is set aside before it is overwritten, then kept for the next swap.
        MapSize now{map.X, map.Y, map.HalfScale};
        map.X = m_mapSize->X;
        map.Y = m_mapSize->Y;
        map.HalfScale = m_mapSize->HalfScale;
        *m_mapSize = now;
    }
    if (m_settings)
        m_settings->swapWith(document.Scn);

    TCityTable& cities = document.Cities;
    if (m_cityCount)
        std::swap(*m_cityCount, cities.Count);
    m_cities.swapInto([&cities](std::size_t i) -> TCityRec& { return cities.at(int(i) + 1); });
    TArmyTable& armies = document.Armies;
    if (m_armyCount)
        std::swap(*m_armyCount, armies.Count);
    m_armies.swapInto([&armies](std::size_t i) -> TArmyRec& { return armies.at(int(i) + 1); });
    // The index is derived from the army records and is not part of the change, so it is rebuilt
    // after both the count and the records are in place.
    if (m_armyCount || !m_armies.empty())
        armies.RebuildIdIndex();
    // Last: the cells, the grid's size and the scenario's size are now the other side's.
    if (m_redrawPreviews)
        map.RebuildPreviews(document.Scn.mapSize());
}

// m_area and m_resizesMap are not tested, as they are worked out from members that are.
bool DocumentChange::empty() const {
    return m_base.empty() && m_overlay.empty() && m_road.empty() && m_smallPreview.empty() &&
           m_fullPreview.empty() && !m_redrawPreviews && !m_mapSize && !m_settings &&
           !m_cityCount && m_cities.empty() && !m_armyCount && m_armies.empty();
}

// sizeof covers the object itself and the rest adds what its parts report. The strings count by
// capacity, the room they reserve, which can exceed their length.
std::size_t DocumentChange::bytes() const {
    std::size_t kept = sizeof(DocumentChange) + m_base.bytes() + m_overlay.bytes() +
                       m_road.bytes() + m_smallPreview.bytes() + m_fullPreview.bytes() +
                       m_cities.bytes() + m_armies.bytes();
    if (m_settings)
        kept += m_settings->ScnAuthor.capacity() + m_settings->ScnDescription.capacity();
    return kept;
}

} // namespace terravik
