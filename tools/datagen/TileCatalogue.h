#pragma once

#include <array>
#include <vector>

namespace terravik::datagen {

// What each tile number shows. The sheets draw from this table and the tile rules are
// written from it, so a tile and the rule that chooses it cannot drift apart.

// Sides of a cell, as bits of a neighbour mask.
enum Side : unsigned {
    North = 1,
    East = 2,
    South = 4,
    West = 8,
    NorthEast = 16,
    SouthEast = 32,
    SouthWest = 64,
    NorthWest = 128,
};
inline constexpr unsigned EdgeSides = North | East | South | West;

enum class Ground { Water, Land, Desert, Forest, Arctic, Mountains, City, River, Unused };

struct TerrainTile {
    Ground ground = Ground::Unused;
    // The sides where a neighbour of another terrain shows: for water the land of the coast,
    // for the other terrains a grass border.
    unsigned foreign = 0;
    int variant = 0; // tells the plain tiles of one terrain apart
};

TerrainTile terrainTile(int code);

// The 46 coast shapes of the water class: every set of land edges, with the land corners
// that still show where both edges beside the corner are water.
const std::vector<unsigned>& coastMasks();
// The water codes that draw coastMasks(), in the same order.
const std::vector<int>& coastCodes();
// The border tiles of desert, forest, arctic and mountains: entry m - 1 draws the edge mask m.
const std::array<int, 15>& borderCodes(Ground ground);

struct RiverPiece {
    unsigned joins = 0; // edges where the river runs on into a neighbour
    unsigned mouth = 0; // the edge where it flows into the sea, widening
    bool lake = false;  // a pond with no outlet
    int variant = 0;
};
inline constexpr int FirstRiverCode = 110;
inline constexpr int LastRiverCode = 158;
RiverPiece riverPiece(int code);
// The river code that joins exactly these edges (the first of its variants).
int riverCode(unsigned joins);
// The code of the mouth that comes in over `from` and meets the sea on the opposite edge.
int mouthCode(unsigned from);

inline constexpr int RoadTileCount = 160;
inline constexpr int RoadMarkTile = 1;
// The sides (all eight) a road tile leads out to; 0 for the plain mark.
unsigned roadJoins(int tile);
// The road tile that leads out to exactly these sides.
int roadTile(unsigned joins);

unsigned oppositeEdge(unsigned edge);

} // namespace terravik::datagen
