#include "TileCatalogue.h"

namespace terravik::datagen {

namespace {

// corner bit, the two edges beside it
struct Corner {
    unsigned corner;
    unsigned edges;
};
constexpr std::array<Corner, 4> Corners = {{{NorthEast, North | East},
                                            {SouthEast, South | East},
                                            {SouthWest, South | West},
                                            {NorthWest, North | West}}};

std::vector<unsigned> enumerateCoastMasks() {
    std::vector<unsigned> masks;
    for (unsigned edges = 0; edges < 16; ++edges)
        for (unsigned cornerBits = 0; cornerBits < 16; ++cornerBits) {
            unsigned mask = edges;
            bool shows = true;
            for (int i = 0; i < 4; ++i)
                if (cornerBits & (1u << i)) {
                    shows = shows && (edges & Corners[std::size_t(i)].edges) == 0;
                    mask |= Corners[std::size_t(i)].corner;
                }
            if (shows && mask != 0)
                masks.push_back(mask);
        }
    return masks;
}

constexpr std::array<int, 15> DesertBorders = {49, 50, 51, 52, 53, 54, 55, 56,
                                               57, 60, 61, 62, 63, 64, 65};
constexpr std::array<int, 15> ForestBorders = {70, 71, 72, 73, 74, 75, 76, 77,
                                               78, 79, 80, 81, 82, 83, 84};
constexpr std::array<int, 15> ArcticBorders = {88, 89, 90, 91, 92,  93,  94, 95,
                                               96, 97, 98, 99, 100, 101, 102};
constexpr std::array<int, 15> MountainBorders = {159, 160, 161, 162, 163, 164, 165, 166,
                                                 167, 168, 169, 170, 171, 172, 173};

int indexIn(const auto& codes, int code) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return int(i);
    return -1;
}

// The river pieces: 110..113 are the two straights with the variants the river pass
// alternates; then bends, joins, the cross, springs, the lone pond and the four mouths.
// 132..147 draw the sixteen join sets once more with another meander, 148..158 ponds.
constexpr std::array<unsigned, 18> RiverJoins = {North | South,
                                                 East | West,
                                                 North | South,
                                                 East | West, // 110..113
                                                 North | East,
                                                 East | South,
                                                 South | West,
                                                 West | North, // 114..117
                                                 East | South | West,
                                                 North | South | West,
                                                 North | East | West,
                                                 North | East | South,        // 118..121
                                                 North | East | South | West, // 122
                                                 North,
                                                 East,
                                                 South,
                                                 West, // 123..126 springs
                                                 0};   // 127
constexpr int FirstMouthCode = 128;                    // 128..131: from North, East, South, West
constexpr std::array<unsigned, 4> MouthFrom = {North, East, South, West};

} // namespace

unsigned oppositeEdge(unsigned edge) {
    switch (edge) {
    case North:
        return South;
    case South:
        return North;
    case East:
        return West;
    case West:
        return East;
    default:
        return 0;
    }
}

const std::vector<unsigned>& coastMasks() {
    static const std::vector<unsigned> masks = enumerateCoastMasks();
    return masks;
}

const std::vector<int>& coastCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> out;
        for (int code = 2; code <= 45; ++code)
            out.push_back(code);
        out.push_back(58);
        out.push_back(59);
        return out;
    }();
    return codes;
}

const std::array<int, 15>& borderCodes(Ground ground) {
    switch (ground) {
    case Ground::Desert:
        return DesertBorders;
    case Ground::Forest:
        return ForestBorders;
    case Ground::Arctic:
        return ArcticBorders;
    default:
        return MountainBorders;
    }
}

TerrainTile terrainTile(int code) {
    switch (code) {
    case 0:
        return {Ground::Water, 0, 0};
    case 67:
        return {Ground::Water, 0, 1};
    case 1:
        return {Ground::Land, 0, 0};
    case 66:
        return {Ground::Land, 0, 1};
    case 103:
        return {Ground::City, 0, 0};
    case 46:
    case 47:
    case 48:
        return {Ground::Desert, 0, code - 46};
    case 68:
    case 69:
        return {Ground::Forest, 0, code - 68};
    case 85:
    case 86:
    case 87:
        return {Ground::Arctic, 0, code - 85};
    case 174:
        return {Ground::Mountains, 0, 6};
    default:
        break;
    }
    if (code >= 104 && code <= 109)
        return {Ground::Mountains, 0, code - 104};
    if (code >= FirstRiverCode && code <= LastRiverCode)
        return {Ground::River, 0, 0};
    if (int i = indexIn(coastCodes(), code); i >= 0)
        return {Ground::Water, coastMasks()[std::size_t(i)], 0};
    for (Ground ground : {Ground::Desert, Ground::Forest, Ground::Arctic, Ground::Mountains})
        if (int i = indexIn(borderCodes(ground), code); i >= 0)
            return {ground, unsigned(i + 1), 0};
    return {};
}

RiverPiece riverPiece(int code) {
    int i = code - FirstRiverCode;
    if (i >= 0 && i < int(RiverJoins.size()))
        return {RiverJoins[std::size_t(i)], 0, RiverJoins[std::size_t(i)] == 0, i >= 2 && i < 4};
    if (code >= FirstMouthCode && code < FirstMouthCode + 4) {
        unsigned from = MouthFrom[std::size_t(code - FirstMouthCode)];
        return {from, oppositeEdge(from), false, 0};
    }
    if (code >= 132 && code <= 147)
        return {unsigned(code - 132), 0, code == 132, 2};
    return {0, 0, true, code - 147};
}

int riverCode(unsigned joins) {
    for (std::size_t i = 0; i < RiverJoins.size(); ++i)
        if (RiverJoins[i] == joins)
            return FirstRiverCode + int(i);
    return -1;
}

int mouthCode(unsigned from) {
    for (std::size_t i = 0; i < MouthFrom.size(); ++i)
        if (MouthFrom[i] == from)
            return FirstMouthCode + int(i);
    return -1;
}

// Tiles 2..16 lead out over the edges (mask 1..15), 17..31 over the corners only; the rest
// combine both, in increasing mask order, for the finer catalogue still to come.
unsigned roadJoins(int tile) {
    if (tile <= RoadMarkTile)
        return 0;
    if (tile <= 16)
        return unsigned(tile - 1);
    if (tile <= 31)
        return unsigned(tile - 16) << 4;
    int index = 32;
    for (unsigned mask = 1; mask < 256; ++mask) {
        if ((mask & EdgeSides) == 0 || (mask & ~EdgeSides) == 0)
            continue;
        if (index == tile)
            return mask;
        ++index;
    }
    return 0;
}

int roadTile(unsigned joins) {
    for (int tile = 2; tile < RoadTileCount; ++tile)
        if (roadJoins(tile) == joins)
            return tile;
    return RoadMarkTile;
}

} // namespace terravik::datagen
