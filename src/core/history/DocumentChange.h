#pragma once

#include "core/history/PackedPicture.h"
#include "core/history/SwappedRuns.h"
#include "core/scenario/ScenarioDocument.h"
#include "core/view/ViewState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace terravik {

// The cells a change touched, as an inclusive box of map cells; empty when it touched none
// (a change of the settings alone).
struct ChangedArea {
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;

    bool empty() const { return lastColumn < firstColumn || lastRow < firstRow; }
    void include(int x, int y);
};

// What one step changed in the document, and nothing else: the changed cells of each layer,
// the changed preview pixels, the changed city and army records with the tables' counts, and
// the descriptor's fields when any of them changed. Previews that a whole-map step (an
// import) drew anew from the cells are not kept at all: they are drawn again from the cells
// the swap brings back. Swapping it into the document undoes the
// step; swapping it again redoes it.
class DocumentChange {
public:
    // The difference that turned `before` into `after`.
    static DocumentChange between(const ScenarioDocument& before, const ScenarioDocument& after);

    // Undoes the change if the document is as after it, redoes it if the document is as
    // before it. The Modified mark is the caller's: it stays as it was.
    void swapInto(ScenarioDocument& document);

    bool empty() const;
    // The memory this change holds.
    std::size_t bytes() const;
    // The map's size changed, which the scroll ranges must follow.
    bool resizesMap() const { return m_resizesMap; }
    const ChangedArea& area() const { return m_area; }

private:
    struct MapSize {
        std::int32_t X = 0;
        std::int32_t Y = 0;
        bool HalfScale = false;
    };
    // A preview of the same size keeps its changed pixels; one whose size changed, all of it.
    struct PreviewChange {
        SwappedRuns<Rgb> pixels;
        std::optional<PackedPicture> whole;

        void capture(const RgbPicture& before, const RgbPicture& after);
        void swapInto(RgbPicture& picture);
        bool empty() const { return pixels.empty() && !whole; }
        std::size_t bytes() const;
    };

    SwappedRuns<std::uint8_t> m_base;
    SwappedRuns<std::uint8_t> m_overlay;
    SwappedRuns<std::uint8_t> m_road;
    PreviewChange m_smallPreview;
    PreviewChange m_fullPreview;
    bool m_redrawPreviews = false;
    // The descriptor's values an edit changes. The scenario's folder and file names are not
    // among them: they belong to open and save, and an undo must never send a later save to
    // the files of another scenario.
    struct Settings {
        std::int32_t MapW = 0;
        std::int32_t MapH = 0;
        bool MapWRead = true;
        bool MapHRead = true;
        std::int32_t ScnMoney = 0;
        std::string ScnAuthor;
        std::string ScnDescription;
        std::array<bool, PlayerRaceCount + 1> RaceOn{};

        static Settings of(const ScenarioState& scn);
        void swapWith(ScenarioState& scn);
        bool operator==(const Settings&) const = default;
    };

    std::optional<MapSize> m_mapSize;
    std::optional<Settings> m_settings;
    std::optional<std::int32_t> m_cityCount;
    SwappedRuns<TCityRec> m_cities;
    std::optional<std::int32_t> m_armyCount;
    SwappedRuns<TArmyRec> m_armies;
    ChangedArea m_area;
    bool m_resizesMap = false;
};

} // namespace terravik
