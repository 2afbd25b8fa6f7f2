#include "core/actions/MapActions.h"
#include "core/actions/SettingsActions.h"
#include "core/map/CellCodes.h"
#include "support/EditingFixture.h"

#include <functional>

namespace terravik {
namespace {

// A change made to the document behind the history's back, which no undo would take back.
class StrayChanges : public test::EditingTest {
protected:
    std::vector<std::string> reports;

    void SetUp() override {
        test::EditingTest::SetUp();
        history.setStrayChangeReport(
            [this](const std::string& message) { reports.push_back(message); });
    }
    // A cell of the view that is not a city, painted straight into the map; says where, as
    // the report does.
    std::string changeACellDirectly() {
        int x = session->View.ViewX + 3, y = session->View.ViewY + 3;
        int was = session->Map.GetBase(x, y);
        EXPECT_NE(was, codes::City);
        int is = was == codes::Land ? codes::Forest : codes::Land;
        session->Map.SetCell(x, y, std::uint16_t(is));
        return "Base, клетка (" + std::to_string(x) + ", " + std::to_string(y) + "): было " +
               std::to_string(was) + ", стало " + std::to_string(is);
    }
};

TEST_F(StrayChanges, AreToldOnceNamingTheStepBeforeAndTheOneBeginningAndStayAfterItsUndo) {
    paintCell(2, 2, 1);
    std::string where = changeACellDirectly();
    const auto changed = savedFiles();
    diversifyMap(actions);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "документ изменён вне шагов истории (" + where +
                              "): после шага \"рисование\", перед шагом \"разнообразить\"; "
                              "отмена этого изменения не вернёт");
    // The diversify began from the document as it was: its undo keeps the stray change.
    history.undo();
    EXPECT_TRUE(test::sameFiles(savedFiles(), changed));

    changeACellDirectly();
    renderMap(actions, wholeMapPasses(session->Map));
    EXPECT_EQ(reports.size(), 1u) << "only the first is told";
}

TEST_F(StrayChanges, AreCaughtBeforeAnUndoToo) {
    changeSettings(actions, {7, "Я", "Коротко"});
    session->Cities.at(1).Level = 3;
    history.undo();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("после шага \"установки\", перед отменой шага \"установки\""),
              std::string::npos)
        << reports[0];
}

// Before the first step the history holds the document packed; a change made then is found and
// named as well, wherever it lies: in the map, in the room beyond it, in a table, in a preview.
TEST_F(StrayChanges, AreNamedBeforeTheFirstStepAfterAFreshStart) {
    struct Case {
        const char* what;
        std::function<std::string(Session&)> change; // gives the report's words for it
    };
    const Case cases[] = {
        {"a cell of the map", [this](Session&) { return changeACellDirectly(); }},
        {"the room beyond the map",
         [](Session& s) {
             EXPECT_LT(s.Map.X, GridColumns);
             s.Map.Road[TMapGrid::cellIndex(GridColumns, GridRows)] = 9;
             return std::string("Road, клетка (402, 340): было 0, стало 9");
         }},
        {"a city",
         [](Session& s) {
             s.Cities.at(1).Level = s.Cities.at(1).Level == 3 ? 4 : 3;
             return std::string("город в записи 1");
         }},
        {"a preview",
         [](Session& s) {
             s.Map.FullPreview.setPixel(1, 2, rgb(1, 2, 3));
             return std::string("FullPreview, точка (1, 2)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A history tells only its first stray change: one of its own for each case.
        EditActions fresh(*session);
        std::vector<std::string> told;
        fresh.history().setStrayChangeReport(
            [&told](const std::string& message) { told.push_back(message); });
        const std::string where = c.change(*session);
        const auto changed = savedFiles();
        diversifyMap(fresh);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("(" + where), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("после открытия или создания сценария, перед шагом"),
                  std::string::npos)
            << told[0];
        fresh.history().undo();
        EXPECT_TRUE(test::sameFiles(savedFiles(), changed));
    }
}

// An open or a new scenario, and a save that renumbers the cities, change the document
// outside the steps by right: the history takes it as it is then.
TEST_F(StrayChanges, AreNoneBeforeAFreshStartOrASaveMark) {
    changeACellDirectly();
    history.startAfresh();
    diversifyMap(actions);
    changeACellDirectly();
    history.markSaved();
    diversifyMap(actions);
    EXPECT_EQ(reports, std::vector<std::string>{});
}

} // namespace
} // namespace terravik
