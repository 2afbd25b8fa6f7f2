/*
 * Packs a document by copying its settings and tables as they are and shortening its layers and
 * previews, and unpacks it by writing each part back. A layer becomes byte pairs of code and
 * count, or a plain copy where pairs would not be shorter.
 */
#include "core/history/PackedDocument.h"

#include <algorithm>

namespace terravik {

namespace {

constexpr std::size_t LongestRun = 256;

} // namespace

PackedLayer::PackedLayer(const TMapGrid::Layer& layer) {
    for (auto code = layer.begin(); code != layer.end();) {
        const auto limit =
            code +
            std::ptrdiff_t(std::min<std::size_t>(LongestRun, std::size_t(layer.end() - code)));
        const auto runEnd =
            std::find_if(code, limit, [c = *code](std::uint8_t v) { return v != c; });
        m_bytes.push_back(*code);
        // A count from 1 to 256 fits a byte as 0 to 255: 300 equal codes become a pair storing 255
        // and a pair storing 43.
        m_bytes.push_back(std::uint8_t(runEnd - code - 1));
        code = runEnd;
        // The pairs have already lost to a plain copy, so the rest need not be scanned; the
        // unfinished pairs are replaced below.
        if (m_bytes.size() >= layer.size())
            break;
    }
    m_runs = m_bytes.size() < layer.size();
    if (!m_runs)
        m_bytes.assign(layer.begin(), layer.end());
    m_bytes.shrink_to_fit();
}

void PackedLayer::unpackInto(TMapGrid::Layer& layer) const {
    if (!m_runs) {
        std::copy(m_bytes.begin(), m_bytes.end(), layer.begin());
        return;
    }
    auto code = layer.begin();
    // The counts add up to the layer's size, so the filling ends exactly at its end.
    for (std::size_t at = 0; at < m_bytes.size(); at += 2)
        code = std::fill_n(code, std::size_t(m_bytes[at + 1]) + 1, m_bytes[at]);
}

PackedDocument::PackedDocument(const ScenarioDocument& document)
    : m_scn(document.Scn), m_cities(document.Cities), m_armies(document.Armies),
      m_x(document.Map.X), m_y(document.Map.Y), m_halfScale(document.Map.HalfScale),
      m_base(document.Map.Base), m_overlay(document.Map.Overlay), m_road(document.Map.Road),
      m_smallPreview(document.Map.SmallPreview), m_fullPreview(document.Map.FullPreview) {}

void PackedDocument::unpackInto(ScenarioDocument& document) const {
    document.Scn = m_scn;
    document.Cities = m_cities;
    document.Armies = m_armies;
    TMapGrid& map = document.Map;
    map.X = m_x;
    map.Y = m_y;
    map.HalfScale = m_halfScale;
    m_base.unpackInto(map.Base);
    m_overlay.unpackInto(map.Overlay);
    m_road.unpackInto(map.Road);
    map.SmallPreview = m_smallPreview.unpacked();
    map.FullPreview = m_fullPreview.unpacked();
}

} // namespace terravik
