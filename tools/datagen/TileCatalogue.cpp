/*
 * Translates between the numeric codes of terrain, river and road tiles and the sets of sides
 * those tiles show. Sides are bits, with the edges in the low four, and a code's meaning mostly
 * follows from its position in an ordered table. terrainTile and riverPiece read the tables from
 * code to sides, while riverCode, mouthCode and roadTile search them the other way. Reordering a
 * table therefore changes what its codes mean in both directions.
 */
#include "TileCatalogue.h"

namespace terravik::datagen {

namespace {

// A corner counts only when neither edge beside it is set. No edges leave 15 corner sets, one edge
// gives 4 each, two adjacent edges 2 each, and two opposite, three or four edges 1 each: 15 + 16 +
// 8 + 2 + 4 + 1 = 46, one for each coast code.
std::vector<unsigned> enumerateBlobMasks() {
    std::vector<unsigned> masks;
    for (unsigned edges = 0; edges < 16; ++edges)
        for (unsigned cornerBits = 0; cornerBits < 16; ++cornerBits) {
            unsigned mask = edges;
            bool shows = true;
            for (std::size_t i = 0; i < Corners.size(); ++i)
                if (cornerBits & (1u << i)) {
                    shows = shows && (edges & edgesBeside(Corners[i])) == 0;
                    mask |= Corners[i];
                }
            if (shows && mask != 0)
                masks.push_back(mask);
        }
    return masks;
}

// Position plus one is the set of edges as bits: 49 stands for set 1, and 60, tenth in the list,
// for set 10. Codes 58 and 59 are skipped because they are coasts.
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

// 110..113 are the two straights and the variants the river pass alternates; then bends,
// forks, the crossing, springs and the lone pond.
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
                                                 North | East | South,
                                                 North | East | South | West, // 122
                                                 North,
                                                 East,
                                                 South,
                                                 West, // 123..126 springs
                                                 0};   // 127
// 128..155: seven mouths per sea side (fed over none, one or two of the other edges);
// 156..158 are spare ponds.
constexpr int FirstMouthCode = 128;
constexpr int MouthsPerSide = 7;
constexpr int LastMouthCode = FirstMouthCode + 4 * MouthsPerSide - 1;

// The feeds of a mouth over `sea`, in code order: none, then single edges, then pairs.
std::vector<unsigned> mouthFeeds(unsigned sea) {
    std::vector<unsigned> feeds = {0};
    for (unsigned edge : Edges)
        if (edge != sea)
            feeds.push_back(edge);
    // Comparing the bits keeps each pair once. The three edges other than the sea give three
    // pairs, which with the empty set and three single edges make the seven of MouthsPerSide.
    for (unsigned a : Edges)
        for (unsigned b : Edges)
            if (a < b && a != sea && b != sea)
                feeds.push_back(a | b);
    return feeds;
}

} // namespace

unsigned oppositeSide(unsigned side) {
    switch (side) {
    case North:
        return South;
    case South:
        return North;
    case East:
        return West;
    case West:
        return East;
    case NorthEast:
        return SouthWest;
    case SouthWest:
        return NorthEast;
    case SouthEast:
        return NorthWest;
    case NorthWest:
        return SouthEast;
    default:
        return 0;
    }
}

unsigned edgesBeside(unsigned corner) {
    switch (corner) {
    case NorthEast:
        return North | East;
    case SouthEast:
        return South | East;
    case SouthWest:
        return South | West;
    case NorthWest:
        return North | West;
    default:
        return 0;
    }
}

// Built once, on first use. A mask's position here numbers both the coast codes and the road
// tiles.
const std::vector<unsigned>& blobMasks() {
    static const std::vector<unsigned> masks = enumerateBlobMasks();
    return masks;
}

// Runs parallel to blobMasks: 2 to 45 cover the first 44 masks, 58 and 59 the last two, so both
// lists must stay 46 long.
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

// Any ground but desert, forest and arctic gets the mountain list, so ask only for grounds that
// have borders.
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

int plainCode(Ground ground) {
    switch (ground) {
    case Ground::Water:
        return 0;
    case Ground::Desert:
        return 46;
    case Ground::Forest:
        return 68;
    case Ground::Arctic:
        return 85;
    case Ground::Mountains:
        return 104;
    default:
        return 1;
    }
}

// Single codes are answered first, then the mountain and river ranges, then the tables. Code 60
// passes the first two, is no coast and stands tenth in DesertBorders, so it is desert with edge
// set 10.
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
    case 174: // a mountain code that no pass chooses
        return {Ground::Mountains, 0, 6};
    default:
        break;
    }
    if (code >= 104 && code <= 109)
        return {Ground::Mountains, 0, code - 104};
    if (code >= FirstRiverCode && code <= LastRiverCode)
        return {Ground::River, 0, 0};
    if (int i = indexIn(coastCodes(), code); i >= 0)
        return {Ground::Water, blobMasks()[std::size_t(i)], 0};
    for (Ground ground : {Ground::Desert, Ground::Forest, Ground::Arctic, Ground::Mountains})
        if (int i = indexIn(borderCodes(ground), code); i >= 0)
            return {ground, unsigned(i + 1), 0};
    return {};
}

// Code 137 lies 9 past the first mouth: 9 / 7 picks the second side, and 9 % 7 the third feed, a
// single edge. Codes after the last mouth are ponds numbered from 1, so 156 gives 1.
RiverPiece riverPiece(int code) {
    int i = code - FirstRiverCode;
    if (i >= 0 && i < int(RiverJoins.size())) {
        unsigned joins = RiverJoins[std::size_t(i)];
        return {joins, 0, joins == 0, i >= 2 && i < 4 ? 1 : 0};
    }
    if (code >= FirstMouthCode && code <= LastMouthCode) {
        int side = (code - FirstMouthCode) / MouthsPerSide;
        unsigned sea = Edges[std::size_t(side)];
        unsigned feeds = mouthFeeds(sea)[std::size_t((code - FirstMouthCode) % MouthsPerSide)];
        return {feeds, sea, false, 0};
    }
    return {0, 0, true, code - LastMouthCode};
}

// The first match wins, so a straight gives 110 or 111, not 112 or 113, and no joins give the pond
// 127. Every set of the four edges has an entry; -1 is left for values with other bits.
int riverCode(unsigned joins) {
    for (std::size_t i = 0; i < RiverJoins.size(); ++i)
        if (RiverJoins[i] == joins)
            return FirstRiverCode + int(i);
    return -1;
}

// The joins must leave out the mouth's own side and hold two edges at most; otherwise, or when the
// mouth is not a single edge, the result is -1.
int mouthCode(unsigned joins, unsigned mouth) {
    for (std::size_t side = 0; side < Edges.size(); ++side) {
        if (Edges[side] != mouth)
            continue;
        std::vector<unsigned> feeds = mouthFeeds(mouth);
        for (std::size_t j = 0; j < feeds.size(); ++j)
            if (feeds[j] == joins)
                return FirstMouthCode + int(side) * MouthsPerSide + int(j);
    }
    return -1;
}

unsigned roadJoins(int tile) {
    int i = tile - FirstRoadJoinTile;
    if (i >= 0 && i < int(blobMasks().size()))
        return blobMasks()[std::size_t(i)];
    return 0;
}

// The joins must be a mask from blobMasks. An empty set, or one that keeps a corner beside a set
// edge, matches nothing and gives the mark tile.
int roadTile(unsigned joins) {
    for (std::size_t i = 0; i < blobMasks().size(); ++i)
        if (blobMasks()[i] == joins)
            return FirstRoadJoinTile + int(i);
    return RoadMarkTile;
}

} // namespace terravik::datagen
