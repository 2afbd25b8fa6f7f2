#include "core/operations/ResizeMap.h"

#include "core/history/DocumentDifference.h"
#include "support/SmallScenario.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace terravik {
namespace {

// The ground codes of a map, a row a line, each code written as the character it is: the maps
// below are made of letters, and the fill is '.'.
std::vector<std::string> groundRows(const TMapGrid& map) {
    std::vector<std::string> rows;
    for (int y = 1; y <= map.Y; ++y) {
        std::string row;
        for (int x = 1; x <= map.X; ++x)
            row += char(map.GetBase(x, y));
        rows.push_back(row);
    }
    return rows;
}

std::string cellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Where each city and army stands, in table order.
std::vector<std::string> recordCells(const ScenarioDocument& document) {
    std::vector<std::string> cells;
    for (int p = 1; p <= document.Cities.Count; ++p)
        cells.push_back(document.Cities.at(p).name() + " " +
                        cellText(document.Cities.at(p).X, document.Cities.at(p).Y));
    for (int p = 1; p <= document.Armies.Count; ++p)
        cells.push_back(document.Armies.at(p).Name() + " " +
                        cellText(document.Armies.at(p).X(), document.Armies.at(p).Y()));
    return cells;
}

// A map of 3 × 2 cells "abc" over "def", a river under 'b' and a road under 'c', a city on 'f'
// and armies on 'a' and 'e'.
std::unique_ptr<ScenarioDocument> lettersMap() {
    auto document = std::make_unique<ScenarioDocument>();
    document->Scn.MapW = 3;
    document->Scn.MapH = 2;
    TMapGrid& map = document->Map;
    map.NewMap(3, 2, '?', document->Scn.mapSize());
    const char* letters = "abcdef";
    for (int i = 0; i < 6; ++i)
        map.SetCell(1 + i % 3, 1 + i / 3, std::uint8_t(letters[i]));
    map.SetCell(2, 1, codes::River);
    map.SetCell(3, 1, codes::RoadBrush);
    EXPECT_EQ(document->Cities.AddCity(3, 2, "Ф", 1, 10, 0), AddCityResult::Added);
    EXPECT_EQ(document->Armies.AddArmy(0, 1, 1, 1, 0, "А"), AddArmyResult::Added);
    EXPECT_EQ(document->Armies.AddArmy(0, 1, 2, 2, 0, "Е"), AddArmyResult::Added);
    return document;
}

// Where the river and the road of the letters map lie; none when cut away.
std::optional<std::string> cellWith(const TMapGrid& map, const TMapGrid::Layer& layer) {
    for (int x = 1; x <= map.X; ++x)
        for (int y = 1; y <= map.Y; ++y)
            if (layer[TMapGrid::cellIndex(x, y)] != 0)
                return cellText(x, y);
    return std::nullopt;
}

TEST(ResizeDocument, MovesTheCellsAndRecordsAndCutsOrPadsTheMap) {
    struct Case {
        const char* what;
        MapResize resize;
        std::vector<std::string> rows;
        std::optional<std::string> river, road;
        std::vector<std::string> records;
        std::vector<std::string> dropped;
    };
    const Case cases[] = {
        {"grown to the right and down",
         {5, 3, 0, 0},
         {"abc..", "def..", "....."},
         "(2, 1)",
         "(3, 1)",
         {"Ф (3, 2)", "А (1, 1)", "Е (2, 2)"},
         {}},
        {"grown on every side",
         {5, 4, 1, 1},
         {".....", ".abc.", ".def.", "....."},
         "(3, 2)",
         "(4, 2)",
         {"Ф (4, 3)", "А (2, 2)", "Е (3, 3)"},
         {}},
        {"cropped from the left",
         {2, 2, -1, 0},
         {"bc", "ef"},
         "(1, 1)",
         "(2, 1)",
         {"Ф (2, 2)", "Е (1, 2)"},
         {"войско 1 \"А\" (1, 1)"}},
        {"cropped from the top",
         {3, 1, 0, -1},
         {"def"},
         std::nullopt,
         std::nullopt,
         {"Ф (3, 1)", "Е (2, 1)"},
         {"войско 1 \"А\" (1, 1)"}},
        {"shifted right",
         {3, 2, 1, 0},
         {".ab", ".de"},
         "(3, 1)",
         std::nullopt,
         {"А (2, 1)", "Е (3, 2)"},
         {"город 1 \"Ф\" (3, 2)"}},
        {"shifted down",
         {3, 2, 0, 1},
         {"...", "abc"},
         "(2, 2)",
         "(3, 2)",
         {"А (1, 2)"},
         {"город 1 \"Ф\" (3, 2)", "войско 2 \"Е\" (2, 2)"}},
        {"shifted up and left",
         {3, 2, -1, -1},
         {"ef.", "..."},
         std::nullopt,
         std::nullopt,
         {"Ф (2, 1)", "Е (1, 1)"},
         {"войско 1 \"А\" (1, 1)"}},
        {"cropped to one cell",
         {1, 1, -2, -1},
         {"f"},
         std::nullopt,
         std::nullopt,
         {"Ф (1, 1)"},
         {"войско 1 \"А\" (1, 1)", "войско 2 \"Е\" (2, 2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = lettersMap();
        MapResize resize = c.resize;
        resize.fill = '.';
        resize.dropOutside = true;
        auto dropped = ResizeDocument(*document, resize);
        ASSERT_TRUE(dropped) << dropped.message();
        const TMapGrid& map = document->Map;
        EXPECT_EQ(groundRows(map), c.rows);
        EXPECT_EQ(cellWith(map, map.Overlay), c.river);
        EXPECT_EQ(cellWith(map, map.Road), c.road);
        EXPECT_EQ(recordCells(*document), c.records);
        std::vector<std::string> droppedTexts;
        for (const RecordOutside& city : dropped->cities)
            droppedTexts.push_back(cityText(city));
        for (const RecordOutside& army : dropped->armies)
            droppedTexts.push_back(armyText(army));
        EXPECT_EQ(droppedTexts, c.dropped);
        EXPECT_EQ(document->Scn.MapW, resize.width);
        EXPECT_EQ(document->Scn.MapH, resize.height);
        // The room beyond the map is as a new map leaves it, and the previews show the new map.
        EXPECT_EQ(map.GetBase(resize.width + 1, 1), '.');
        EXPECT_EQ(map.GetBase(1, resize.height + 1), '.');
        EXPECT_EQ(map.FullPreview.width(), resize.width);
        EXPECT_TRUE(map.previewsAsRebuilt(document->Scn.mapSize()));
    }
}

TEST(ResizeDocument, TakesTheMapToTheLargestSizeAndItsFarCorner) {
    auto document = lettersMap();
    document->Scn.MapWRead = false;
    MapResize resize{GridColumns, GridRows, GridColumns - 3, GridRows - 2, codes::Land};
    ASSERT_TRUE(ResizeDocument(*document, resize));
    const TMapGrid& map = document->Map;
    EXPECT_EQ(map.GetBase(GridColumns - 2, GridRows - 1), 'a');
    EXPECT_EQ(map.GetBase(GridColumns, GridRows), 'f');
    EXPECT_EQ(map.GetBase(1, 1), codes::Land);
    EXPECT_EQ(map.GetOverlay(GridColumns - 1, GridRows - 1), codes::River);
    EXPECT_EQ(recordCells(*document),
              (std::vector<std::string>{"Ф (402, 340)", "А (400, 339)", "Е (401, 340)"}));
    EXPECT_TRUE(map.HalfScale);
    EXPECT_TRUE(document->Scn.MapWRead) << "the size is now known, not a default";
}

// Every refusal names what is wrong and changes nothing at all.
TEST(ResizeDocument, RefusesBadSizesOffsetsDamagedTablesAndUnaskedDropsChangingNothing) {
    struct Case {
        const char* what;
        MapResize resize;
        std::function<void(ScenarioDocument&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"no columns", {0, 2}, {}, "ширина карты 0 вне пределов 1..402"},
        {"too wide", {403, 2}, {}, "ширина карты 403 вне пределов 1..402"},
        {"no rows", {3, 0}, {}, "высота карты 0 вне пределов 1..340"},
        {"too high", {3, 341}, {}, "высота карты 341 вне пределов 1..340"},
        {"the old map beyond the right edge",
         {4, 2, 4, 0},
         {},
         "сдвиг (4, 0) уводит всю прежнюю карту за края новой: сдвиг по X должен быть в пределах "
         "-2..3, по Y — -1..1"},
        {"the old map beyond the top", {3, 2, 0, -2}, {}, "сдвиг (0, -2) уводит"},
        {"an offset beyond any map",
         {3, 2, 2147483647, -2147483647 - 1},
         {},
         "сдвиг (2147483647, -2147483648) уводит"},
        {"a city off the map",
         {4, 4},
         [](ScenarioDocument& d) { d.Cities.at(1).X = 9; },
         "город 1 \"Ф\" (9, 2) стоит вне карты; исправьте это"},
        {"an army off the map",
         {4, 4},
         [](ScenarioDocument& d) { d.Armies.at(2).setY(0); },
         "войско 2 \"Е\" (2, 0) стоит вне карты"},
        {"a descriptor at odds with the map",
         {4, 4},
         [](ScenarioDocument& d) { d.Scn.MapW = 5; },
         "размер карты в описании (5 × 2) не совпадает с размером самой карты (3 × 2)"},
        {"records outside without leave to drop them",
         {2, 2},
         {},
         "вне новой карты окажутся городов: 1, войск: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = lettersMap();
        if (c.damage)
            c.damage(*document);
        const auto before = std::make_unique<ScenarioDocument>(*document);
        auto resized = ResizeDocument(*document, c.resize);
        ASSERT_FALSE(resized);
        EXPECT_NE(resized.message().find(c.message), std::string::npos) << resized.message();
        EXPECT_EQ(firstDifference(*before, *document), std::nullopt);
    }
}

TEST(RecordsOutside, NamesTheCitiesAndArmiesTheNewMapLeavesOut) {
    auto document = lettersMap();
    RecordsOutside outside = recordsOutside(*document, {2, 1, 0, -1});
    ASSERT_EQ(outside.cities.size(), 1u);
    EXPECT_EQ(cityText(outside.cities[0]), "город 1 \"Ф\" (3, 2)");
    ASSERT_EQ(outside.armies.size(), 1u);
    EXPECT_EQ(outside.armies[0].position, 1);
    EXPECT_TRUE(recordsOutside(*document, {3, 2, 0, 0}).empty());
    EXPECT_EQ(recordsOutside(*document, {3, 2, 2147483647, 0}).armies.size(), 2u);
}

// A session over a map of plain codes and the small scenario's rules, under which water with
// land to its left becomes a coast (3), water with land above another coast (4), a river with
// water below it 112, and a road 5 unless the road goes on to its right.
class ResizeEdges : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void makeMap(const std::vector<std::string>& rows) {
        const int width = int(rows[0].size()), height = int(rows.size());
        session->TileRules = test::smallRuleTable();
        session->Scn.MapW = width;
        session->Scn.MapH = height;
        session->Map.NewMap(width, height, codes::Water, session->Scn.mapSize());
        for (int y = 1; y <= height; ++y)
            for (int x = 1; x <= width; ++x)
                session->Map.SetCell(x, y, rows[std::size_t(y - 1)][std::size_t(x - 1)] - '0');
    }
    std::vector<std::string> ground() const {
        std::vector<std::string> rows;
        for (int y = 1; y <= session->Map.Y; ++y) {
            std::string row;
            for (int x = 1; x <= session->Map.X; ++x)
                row += std::to_string(session->Map.GetBase(x, y)) + " ";
            rows.push_back(row);
        }
        return rows;
    }
};

// Grown to the right with sea: the new cells and the old right column are rendered, the rest
// is left as it was, though the interior's water beside land would take a coast.
TEST_F(ResizeEdges, AGrowthRendersTheNewCellsAndTheOldEdgeBesideThemInAllThreePasses) {
    makeMap({"1111", "1101", "1111"});
    for (int x = 1; x <= 4; ++x)
        session->Map.SetCell(x, 1, codes::RoadBrush);
    session->Map.SetCell(2, 3, codes::River);
    session->Map.SetCell(4, 3, codes::River);
    ASSERT_TRUE(ResizeMap(*session, {6, 3, 0, 0, codes::Water}));
    EXPECT_EQ(ground(), (std::vector<std::string>{"1 1 1 1 3 0 ", "1 1 0 1 3 0 ", "1 1 1 1 3 0 "}));
    const TMapGrid& map = session->Map;
    std::vector<int> roads;
    for (int x = 1; x <= 6; ++x)
        roads.push_back(map.GetRoad(x, 1));
    EXPECT_EQ(roads, (std::vector<int>{1, 1, 1, 5, 0, 0}));
    EXPECT_EQ(map.GetOverlay(2, 3), codes::River);
    EXPECT_EQ(map.GetOverlay(4, 3), 112);
}

// Cropped at the top: the new top row, which saw the cut row, is rendered against the sea
// beyond the map; the row under it is left.
TEST_F(ResizeEdges, ACropRendersTheCellsAlongTheNewEdge) {
    makeMap({"1111", "1101", "1011"});
    ASSERT_TRUE(ResizeMap(*session, {4, 2, 0, -1, codes::Water}));
    EXPECT_EQ(ground(), (std::vector<std::string>{"1 1 3 1 ", "1 0 1 1 "}));
}

// Land all round a pond, which grows at the left and top edges only.
TEST_F(ResizeEdges, LandFilledAroundAnOldMapMakesItsCoasts) {
    makeMap({"00", "00"});
    ASSERT_TRUE(ResizeMap(*session, {3, 3, 1, 1, codes::Land}));
    EXPECT_EQ(ground(), (std::vector<std::string>{"1 1 1 ", "1 3 4 ", "1 3 0 "}));
}

TEST(ResizedEdges, AreNoneForTheSameMapAndTheWholeMapWhenNoOldCellIsInside) {
    EXPECT_TRUE(resizedEdges({20, 10}, {20, 10, 0, 0}).empty());
    const RenderArea whole{1, 3, 1, 10};
    EXPECT_EQ(resizedEdges({1, 10}, {3, 10, 0, 0}), std::vector<RenderArea>{whole});
    // Shifted down by one: the new top row with the old top row under it, and the new bottom
    // row, which saw the old bottom row now cut away.
    EXPECT_EQ(resizedEdges({20, 10}, {20, 10, 0, 1}),
              (std::vector<RenderArea>{{1, 20, 1, 2}, {1, 20, 10, 10}}));
}

} // namespace
} // namespace terravik
