#pragma once

#include <array>
#include <vector>

namespace terravik::datagen {

// What each tile number shows. The sheets draw from this table and the tile rules are
// written from it, so a tile and the rule that chooses it cannot drift apart.
//
// The edges of every tile follow one convention, which is what lets any two tiles meet:
// along a side whose neighbour is of the tile's own class the tile shows its own ground;
// along a side whose neighbour is of another class it shows grass. A water tile shows the
// grass of the shore; a desert, forest, arctic or mountain tile a grass fringe.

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
inline constexpr std::array<unsigned, 4> Edges = {North, East, South, West};
inline constexpr std::array<unsigned, 4> Corners = {NorthEast, SouthEast, SouthWest, NorthWest};
unsigned oppositeSide(unsigned side);
unsigned edgesBeside(unsigned corner);

enum class Ground { Water, Land, Desert, Forest, Arctic, Mountains, City, River, Unused };

struct TerrainTile {
    Ground ground = Ground::Unused;
    // The sides where a neighbour of another class shows: for water the land of the shore
    // (edges and corners), for the other terrains the grass fringe (edges only).
    unsigned foreign = 0;
    int variant = 0; // tells the plain tiles of one terrain apart
};

TerrainTile terrainTile(int code);
inline constexpr int TerrainTileCount = 180;

// The 46 shore shapes of an eight-neighbour coast: every set of land edges, with the land
// corners that still show where both edges beside the corner are water. With the open sea
// (code 0) they make the 47 tiles that fit every coast.
const std::vector<unsigned>& blobMasks();
// The water codes that draw blobMasks(), in the same order.
const std::vector<int>& coastCodes();
// The fringe tiles of desert, forest, arctic and mountains: entry m - 1 draws the edges m.
const std::array<int, 15>& borderCodes(Ground ground);
// The code the brush paints for a terrain, and the class test of the terrain pass.
int plainCode(Ground ground);

// A river piece: arms towards the edges of `joins`, and where the river meets the sea over
// `mouth`, a widening arm that opens onto the shore.
struct RiverPiece {
    unsigned joins = 0;
    unsigned mouth = 0;
    bool pond = false; // nothing to join: a small lake
    int variant = 0;
};
inline constexpr int FirstRiverCode = 110;
inline constexpr int LastRiverCode = 158;
RiverPiece riverPiece(int code);
// The river code that joins exactly these edges (the first of its variants).
int riverCode(unsigned joins);
// The mouth towards the sea over `mouth` fed over `joins` (at most two edges); -1 for none.
int mouthCode(unsigned joins, unsigned mouth);

// Road tiles: 0 is no road, 1 the mark that painting leaves; 2..47 lead out to the blob
// masks (a diagonal only where neither edge beside it carries a road, since otherwise the
// road turns through that neighbour). The rest are never chosen.
inline constexpr int RoadTileCount = 160;
inline constexpr int RoadMarkTile = 1;
inline constexpr int FirstRoadJoinTile = 2;
unsigned roadJoins(int tile);
int roadTile(unsigned joins);

} // namespace terravik::datagen
