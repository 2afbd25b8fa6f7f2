#include "GeneratedData.h"
#include "core/map/CellCodes.h"
#include "core/rules/TileRules.h"

#include <gtest/gtest.h>

namespace terravik::datagen::tests {
namespace {

constexpr QRgb White = qRgb(255, 255, 255);

// A cell and its eight neighbours, indexed [column][row] with [1][1] the cell itself.
struct Block {
    int base[3][3] = {};
    int river[3][3] = {};
    int road[3][3] = {};
    void set(int dx, int dy, int code) { base[dx + 1][dy + 1] = code; }
};

bool fitsTerrain(int value, int b, int o) {
    using namespace codes;
    switch (value) {
    case 9:
        return true;
    case 0:
        return WaterClass.contains(b);
    case 10:
        return NotWater.contains(b);
    case 66:
        return WaterClass.contains(b) || o != 0;
    case 77:
        return NotWater.contains(b) && o == 0;
    case 2:
        return DesertClass.contains(b);
    case 12:
        return NotDesert.contains(b);
    case 3:
        return ForestClass.contains(b);
    case 13:
        return NotForest.contains(b);
    case 4:
        return ArcticClass.contains(b);
    case 14:
        return NotArctic.contains(b);
    case 5:
        return MountainClass.contains(b);
    case 15:
        return NotMountain.contains(b);
    default:
        return false;
    }
}

bool fitsRiver(int value, int b, int o) {
    switch (value) {
    case 3:
        return true;
    case 0:
        return o == 0 && codes::NotWater.contains(b);
    case 1:
        return o != 0;
    case 2:
        return codes::WaterClass.contains(b);
    default:
        return false;
    }
}

bool fitsRoad(int value, int d) {
    return value == 3 || (value == 0 && d == 0) || (value == 1 && d != 0);
}

enum class Pass { Terrain, Rivers, Roads };

// The tile of the first rule of the pass that fits, or -1: how the editor's passes choose.
int firstFit(const TileRuleTable& rules, Pass pass, const Block& block) {
    const auto [first, last] = pass == Pass::Terrain  ? std::pair(1, 112)
                               : pass == Pass::Rivers ? std::pair(113, 160)
                                                      : std::pair(161, 319);
    for (int k = first; k <= last; ++k) {
        const TTileRule& rule = rules.rule(k);
        bool fits = true;
        for (int column = 1; column <= 3 && fits; ++column)
            for (int row = 1; row <= 3 && fits; ++row) {
                int value = rule.at(column, row);
                int b = block.base[column - 1][row - 1], o = block.river[column - 1][row - 1];
                fits = pass == Pass::Terrain  ? fitsTerrain(value, b, o)
                       : pass == Pass::Rivers ? fitsRiver(value, b, o)
                                              : fitsRoad(value, block.road[column - 1][row - 1]);
            }
        if (fits)
            return rule.Tile;
    }
    return -1;
}

Block filled(int code) {
    Block block;
    for (auto& column : block.base)
        for (int& cell : column)
            cell = code;
    return block;
}

const TileRuleTable& rules() {
    static const TileRuleTable table = [] {
        auto read = ReadTileRules(GeneratedData::instance().folder() / "Icons.how");
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.message());
        return read.ok() ? *read : TileRuleTable{};
    }();
    return table;
}

QImage terrainTile(int code) {
    static const QImage sheet = GeneratedData::instance().sheet("terrain.bmp");
    return GeneratedData::tile(sheet, 20, code);
}

bool greenish(QRgb p) {
    return qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 30;
}
bool bluish(QRgb p) {
    return qBlue(p) > qGreen(p) + 30;
}

TEST(TileRules, FileHoldsExactlyTheRuleEntries) {
    std::string text = GeneratedData::instance().bytes("Icons.how");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 319 * 5);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 319 * 5);
    ASSERT_TRUE(parseTileRules(text, "Icons.how").ok());
}

// Water beside land turns into a coast tile that shows the land on that side.
TEST(TileRules, CoastShowsLandWhereTheLandIs) {
    struct Case {
        int dx, dy;
        QPoint landPixel, waterPixel;
    };
    const Case cases[] = {{0, -1, {14, 0}, {14, 28}}, {1, 0, {28, 14}, {0, 14}},
                          {0, 1, {14, 28}, {14, 0}},  {-1, 0, {0, 14}, {28, 14}},
                          {1, -1, {28, 0}, {0, 0}},   {-1, 1, {0, 28}, {28, 28}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "land at " << c.dx << "," << c.dy);
        Block block = filled(codes::Water);
        block.set(c.dx, c.dy, codes::Land);
        int code = firstFit(rules(), Pass::Terrain, block);
        ASSERT_TRUE(codes::WaterClass.contains(code)) << code;
        ASSERT_NE(code, 0);
        QImage tile = terrainTile(code);
        EXPECT_TRUE(greenish(tile.pixel(c.landPixel))) << "code " << code;
        EXPECT_TRUE(bluish(tile.pixel(c.waterPixel))) << "code " << code;
    }
    // a river reaching the sea keeps the coast open for its mouth
    Block mouth = filled(codes::Water);
    mouth.set(0, -1, codes::Land);
    mouth.river[1][0] = 110;
    EXPECT_EQ(firstFit(rules(), Pass::Terrain, mouth), -1);
}

// Plain ground and its diversified variants are left alone; a border keeps its class.
TEST(TileRules, KeepPlainGroundAndEveryClass) {
    for (int plain : {0, 67, 1, 66, 46, 47, 48, 68, 69, 85, 86, 87, 104, 109}) {
        Block block = filled(plain);
        EXPECT_EQ(firstFit(rules(), Pass::Terrain, block), -1) << "plain code " << plain;
    }
    const CodeSet* classOfCentre[16] = {};
    classOfCentre[0] = &codes::WaterClass;
    classOfCentre[2] = &codes::DesertClass;
    classOfCentre[3] = &codes::ForestClass;
    classOfCentre[4] = &codes::ArcticClass;
    classOfCentre[5] = &codes::MountainClass;
    for (int k = 1; k <= 112; ++k) {
        const TTileRule& rule = rules().rule(k);
        int centre = rule.at(2, 2);
        if (centre == 255)
            continue;
        ASSERT_LT(centre, 16) << "rule " << k;
        ASSERT_NE(classOfCentre[centre], nullptr) << "rule " << k;
        EXPECT_TRUE(classOfCentre[centre]->contains(rule.Tile)) << "rule " << k;
    }
    // desert that meets the sea gets a grass border on that side
    Block desert = filled(codes::Desert);
    desert.set(0, -1, codes::Water);
    int code = firstFit(rules(), Pass::Terrain, desert);
    ASSERT_TRUE(codes::DesertClass.contains(code)) << code;
    EXPECT_TRUE(greenish(terrainTile(code).pixel(14, 0)));
    EXPECT_FALSE(greenish(terrainTile(code).pixel(14, 28))) << code;
}

struct Joins {
    bool north, east, south, west;
};

void expectLeadsOut(const QImage& tile, Joins joins) {
    EXPECT_EQ(tile.pixel(14, 0) != White, joins.north);
    EXPECT_EQ(tile.pixel(28, 14) != White, joins.east);
    EXPECT_EQ(tile.pixel(14, 28) != White, joins.south);
    EXPECT_EQ(tile.pixel(0, 14) != White, joins.west);
}

TEST(TileRules, RiversAndRoadsJoinTheirNeighbours) {
    const Joins cases[] = {{true, false, true, false}, {false, true, false, true},
                           {true, true, false, false}, {false, true, true, true},
                           {true, true, true, true},   {false, false, true, false}};
    const QImage roads = GeneratedData::instance().sheet("Roads.bmp");
    for (const Joins& j : cases) {
        SCOPED_TRACE(testing::Message() << j.north << j.east << j.south << j.west);
        Block block = filled(codes::Land);
        block.river[1][1] = block.road[1][1] = 1;
        auto mark = [&](bool on, int column, int row) {
            block.river[column][row] = block.road[column][row] = on ? 1 : 0;
        };
        mark(j.north, 1, 0);
        mark(j.east, 2, 1);
        mark(j.south, 1, 2);
        mark(j.west, 0, 1);
        int river = firstFit(rules(), Pass::Rivers, block);
        ASSERT_TRUE(codes::isRiverCode(river)) << river;
        expectLeadsOut(terrainTile(river), j);
        int road = firstFit(rules(), Pass::Roads, block);
        ASSERT_GT(road, 1);
        ASSERT_LT(road, 160);
        expectLeadsOut(GeneratedData::tile(roads, 20, road), j);
    }
    // the river flows into the sea to its south, widening
    Block mouth = filled(codes::Land);
    mouth.river[1][1] = mouth.river[1][0] = 1;
    mouth.set(0, 1, codes::Water);
    int code = firstFit(rules(), Pass::Rivers, mouth);
    ASSERT_TRUE(codes::isRiverCode(code)) << code;
    QImage tile = terrainTile(code);
    expectLeadsOut(tile, {true, false, true, false});
    int top = 0, bottom = 0;
    for (int x = 0; x < 29; ++x) {
        top += tile.pixel(x, 0) != White;
        bottom += tile.pixel(x, 28) != White;
    }
    EXPECT_GT(bottom, top + 4);
}

} // namespace
} // namespace terravik::datagen::tests
