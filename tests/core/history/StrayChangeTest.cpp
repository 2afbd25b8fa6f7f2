#include "core/actions/MapActions.h"
#include "core/actions/SettingsActions.h"
#include "core/map/CellCodes.h"
#include "support/EditingFixture.h"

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
