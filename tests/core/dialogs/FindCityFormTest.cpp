/*
 * Checks how a city is looked up by number or by name, and where the view must start to show a
 * given cell in its middle. The form first accepts or refuses the typed text, with an error for a
 * refusal, and then gives the found city's cell. The centring is tested apart from the form, on a
 * bare view and scenario size.
 */
#include "core/dialogs/FindCityForm.h"

#include "DialogFixture.h"
#include "core/dialogs/ViewCentring.h"

namespace terravik {
namespace {

class FindCityFormTest : public test::DialogTest {
protected:
    FindCityForm form;

    void SetUp() override {
        // The base must run first, since it creates the map the cities are put on. City i lies at
        // (3i, 2i), so number 4 is at (12, 8).
        DialogTest::SetUp();
        for (int i = 1; i <= 5; ++i)
            addCity(i * 3, i * 2, "Город" + std::to_string(i));
    }
    bool accept() { return form.accept(*session, prompts); }
};

TEST_F(FindCityFormTest, NumbersFromOneToCountAreAccepted) {
    EXPECT_EQ(form.idText, "1  ");
    EXPECT_EQ(form.nameText, "Имя");
    for (const char* number : {"1  ", " 5 ", "3"}) {
        form.idText = number;
        EXPECT_TRUE(accept()) << number;
    }
    form.idText = "4  ";
    EXPECT_EQ(form.foundCell(*session), (MapCell{12, 8}));
    for (const char* number : {"0  ", "6  "}) {
        form.idText = number;
        EXPECT_FALSE(accept()) << number;
    }
    EXPECT_EQ(prompts.errors, std::vector<std::string>(
                                  2, "Номер не может быть 0,либо превышает общее кол-во городов"));
    form.idText = "   ";
    EXPECT_FALSE(accept());
    EXPECT_EQ(prompts.errors.back(), "\"\" не является целым числом");
}

TEST_F(FindCityFormTest, ANumberLeftWithoutACityByARemovalIsRefused) {
    session->Cities.RemoveCity(3); // ids 1, 2, 4, 5; Count 4
    // 3 lies within the count of 4, so the range check lets it through, and it is refused because
    // no city has that id.
    form.idText = "3";
    EXPECT_FALSE(accept());
    EXPECT_EQ(form.foundCell(*session), std::nullopt);
    form.idText = "4"; // within Count, and a city bears it
    EXPECT_TRUE(accept());
    EXPECT_EQ(form.foundCell(*session), (MapCell{12, 8}));
    form.idText = "5"; // above Count, although a city bears it
    EXPECT_FALSE(accept());
}

TEST_F(FindCityFormTest, NamesMustMatchExactlyAfterTrimming) {
    form.mode = FindCityForm::ByName;
    form.nameText = "  Город2 ";
    EXPECT_TRUE(accept());
    EXPECT_EQ(form.foundCell(*session), (MapCell{6, 4}));
    form.nameText = "город2";
    EXPECT_FALSE(accept());
    EXPECT_EQ(prompts.errors, std::vector<std::string>{"Город не найден"});
}

TEST(ViewCentring, CentresAndStaysInsideTheMapNearEachEdge) {
    ViewState view; // 19 × 16 cells: ViewCols 18, ViewRows 15
    ScenarioState scn;
    scn.MapW = 100;
    scn.MapH = 80;
    struct Case {
        int x, y;
        ViewOrigin origin;
    };
    // The origin is the cell less half of ViewCols and ViewRows, rounded down: 50 - 9 = 41 and 40
    // - 7 = 33.
    for (const Case& c : {
             Case{50, 40, {41, 33}}, Case{1, 1, {1, 1}}, // left and top edge
             Case{9, 7, {1, 1}},                         // 9 - 9 = 0 becomes 1
             Case{100, 80, {81, 64}},                    // right and bottom: one short of 82 and 65
             Case{91, 72, {82, 65}},                     // 82 + 18 = 100 still fits
             Case{92, 73, {81, 64}},                     // 83 + 18 > 100
         }) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(centredViewOrigin(view, scn, c.x, c.y), c.origin);
    }
    scn.MapW = 10; // narrower than the view
    scn.MapH = 12;
    // On a map smaller than the view both edges ask for a correction, and the result must still be
    // the first cell, not 0 or less.
    EXPECT_EQ(centredViewOrigin(view, scn, 5, 6), (ViewOrigin{1, 1}));
}

} // namespace
} // namespace terravik
