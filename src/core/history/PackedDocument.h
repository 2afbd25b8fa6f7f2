#pragma once

#include "core/history/PackedPicture.h"
#include "core/scenario/ScenarioDocument.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace terravik {

// A layer of the grid's room kept as runs of one code, or as it is where runs would not be
// smaller: outside a map's block the room is mostly one code, and so are seas and plains.
class PackedLayer {
public:
    explicit PackedLayer(const TMapGrid::Layer& layer);
    void unpackInto(TMapGrid::Layer& layer) const;
    std::size_t bytes() const { return m_bytes.capacity(); }

private:
    bool m_runs = false;
    std::vector<std::uint8_t> m_bytes; // pairs of a code and its count less one, or the codes
};

// A whole document in a fraction of its memory: the history's witness of a document that no
// step has changed yet, which is most often only looked at. Unpacked it is the document again,
// every field that firstDifference and a step compare: the grid's whole room, its previews and
// size, the settings and both tables.
class PackedDocument {
public:
    explicit PackedDocument(const ScenarioDocument& document);
    void unpackInto(ScenarioDocument& document) const;

private:
    ScenarioState m_scn;
    TCityTable m_cities;
    TArmyTable m_armies;
    std::int32_t m_x;
    std::int32_t m_y;
    bool m_halfScale;
    PackedLayer m_base;
    PackedLayer m_overlay;
    PackedLayer m_road;
    PackedPicture m_smallPreview;
    PackedPicture m_fullPreview;
};

} // namespace terravik
