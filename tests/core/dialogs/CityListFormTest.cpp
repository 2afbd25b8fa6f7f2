/*
 * Checks the window that lists one race's cities as parallel columns of names, levels and numbers.
 * Activating the form and choosing a race fills the columns from the session's city table, and the
 * sort calls reorder them. The columns are a snapshot: later changes to the table show only after
 * the form lists again. The race and the order last chosen outlive a closing, so activating is
 * enough to bring the list up to date.
 */
#include "core/dialogs/CityListForm.h"

#include "DialogFixture.h"
#include "core/text/Cp1251.h"

namespace terravik {
namespace {

using Column = std::vector<std::string>;

class CityListFormTest : public test::DialogTest {
protected:
    CityListForm form;

    // Races count from 0 here and owners from 1, so race 2 lists the cities of owner 3. Listing
    // directly also puts the rows back in table order, whatever sort was chosen before.
    void showRace(int race) {
        form.activate(*session);
        form.raceIndex = race;
        form.listRaceCities(*session);
    }
};

TEST_F(CityListFormTest, ARaceListsItsCitiesInTableOrderWithTheirIds) {
    addCity(2, 2, "Ока", 3, 10);
    addCity(3, 3, "Чужой", 1, 10);
    addCity(4, 4, "Дон", 3, 20);
    showRace(2);
    EXPECT_EQ(form.nameColumn, (Column{"Ока", "Дон"}));
    EXPECT_EQ(form.levelColumn, (Column{"10", "20"}));
    EXPECT_EQ(form.numberColumn, (Column{"1", "3"}));
    EXPECT_EQ(form.raceTotal, "2");
    EXPECT_EQ(form.mapTotal, "3");

    // The grid keeps one row even with nothing to show, and that row must not be selectable as a
    // city.
    showRace(5); // no city: one empty row
    EXPECT_EQ(form.gridRowCount(), 1);
    EXPECT_TRUE(form.nameColumn.empty());
    EXPECT_EQ(form.raceTotal, "0");
    EXPECT_FALSE(form.chooseRow(0));
}

TEST_F(CityListFormTest, SortByLevelIsHighestFirstWithEqualLevelsInTableOrder) {
    // The levels differ in digit count so that comparing them as text would fail: as text, "9"
    // would come before "45" and "100" last.
    const std::pair<const char*, int> cities[] = {
        {"Сто", 100}, {"Семь", 7}, {"Первая", 45}, {"Вторая", 45}, {"Девять", 9}};
    int x = 1;
    for (auto [name, level] : cities)
        addCity(++x, 1, name, 2, level);
    showRace(1);
    form.sortByLevel(*session);
    EXPECT_EQ(form.nameColumn, (Column{"Сто", "Первая", "Вторая", "Девять", "Семь"}));
    EXPECT_EQ(form.levelColumn, (Column{"100", "45", "45", "9", "7"}));
    EXPECT_EQ(form.numberColumn, (Column{"1", "3", "4", "5", "2"}));
}

TEST_F(CityListFormTest, SortByNameIgnoresLetterCase) {
    // Latin names come before Cyrillic ones, and Ё sorts between Е and Ж although its character
    // code lies outside the main alphabet's range, so comparing plain codes would not give this
    // order.
    for (const char* name : {"бета", "Альфа", "Ёлка", "аГат", "ежи", "Жук", "Zeta", "alpha"})
        addCity(int(session->Cities.Count) + 2, 2, name, 1, 5);
    showRace(0);
    form.sortByName(*session);
    EXPECT_EQ(form.nameColumn,
              (Column{"alpha", "Zeta", "аГат", "Альфа", "бета", "ежи", "Ёлка", "Жук"}));
    EXPECT_EQ(form.numberColumn, (Column{"8", "7", "4", "2", "1", "5", "3", "6"}));
}

TEST_F(CityListFormTest, SortsShowPositionsWhereARemovalLeftAGap) {
    for (int i = 1; i <= 5; ++i)
        addCity(i + 1, 3, "Г" + std::to_string(i), 2, 10 * i);
    session->Cities.RemoveCity(3);
    showRace(1);
    EXPECT_EQ(form.numberColumn, (Column{"1", "2", "4", "5"}));
    // In table order the number column holds ids, but after a sort it holds table positions. Г5
    // has id 5 and stands fourth once Г3 is gone, so it shows as 4.
    form.sortByName(*session);
    EXPECT_EQ(form.numberColumn, (Column{"1", "2", "3", "4"}));
    form.sortByLevel(*session);
    EXPECT_EQ(form.nameColumn, (Column{"Г5", "Г4", "Г2", "Г1"}));
    EXPECT_EQ(form.numberColumn, (Column{"4", "3", "2", "1"}));
    form.listRaceCities(*session); // "ID"
    EXPECT_EQ(form.numberColumn, (Column{"1", "2", "4", "5"}));
}

// Edits, undos and redos made while the window was closed show at its next opening.
TEST_F(CityListFormTest, EachShowingListsTheRaceAgainInTheOrderLastChosen) {
    form.activate(*session);
    EXPECT_TRUE(form.nameColumn.empty()); // no race chosen yet
    addCity(2, 2, "Ока", 1, 10);
    addCity(3, 3, "Дон", 1, 30);
    showRace(0);
    form.sortByLevel(*session);
    ASSERT_EQ(form.nameColumn, (Column{"Дон", "Ока"}));

    // The window is not told of these changes. Afterwards the table holds Ока, Нева and Чужой,
    // which gives a map total of 3 and a race total of 2.
    addCity(4, 4, "Нева", 1, 20);
    session->Cities.RemoveCity(2); // Дон
    addCity(5, 5, "Чужой", 2, 50);
    // Activating alone lists the race again and applies the level sort, with Нева at 20 above Ока
    // at 10.
    form.activate(*session);
    EXPECT_EQ(form.nameColumn, (Column{"Нева", "Ока"}));
    EXPECT_EQ(form.levelColumn, (Column{"20", "10"}));
    EXPECT_EQ(form.raceTotal, "2");
    EXPECT_EQ(form.mapTotal, "3");

    form.sortByName(*session);
    addCity(6, 6, "Амур", 1, 5);
    form.activate(*session);
    EXPECT_EQ(form.nameColumn, (Column{"Амур", "Нева", "Ока"}));

    form.listRaceCities(*session); // "ID": table order again, and so it stays
    form.activate(*session);
    EXPECT_EQ(form.nameColumn, (Column{"Ока", "Нева", "Амур"}));
    EXPECT_EQ(form.numberColumn, (Column{"1", "3", "5"}));
}

TEST_F(CityListFormTest, ARowOfACityNoLongerThereDoesNotLeadAnywhere) {
    addCity(7, 8, "Тула", 1, 10);
    addCity(9, 9, "Орёл", 1, 10);
    showRace(0);
    ASSERT_TRUE(form.chooseRow(1));
    EXPECT_EQ(form.chosenCell(*session, prompts), (MapCell{9, 9}));
    // The city still stands on (9, 9), but the row holds its old name, so the row no longer
    // matches it and gives an error instead of a cell.
    ASSERT_TRUE(session->Cities.RenameCity(2, "Курск"));
    EXPECT_EQ(form.chosenCell(*session, prompts), std::nullopt);
    EXPECT_EQ(prompts.errors, Column{"Этого города больше нет на карте"});
    // Sorting the stale list keeps its rows readable.
    form.sortByName(*session);
    EXPECT_EQ(form.nameColumn, (Column{"Орёл", "Тула"}));
    EXPECT_EQ(form.levelColumn, (Column{"10", "10"}));
}

TEST_F(CityListFormTest, WithoutRaceNamesEveryButtonGivesAnEmptyGrid) {
    addCity(2, 2, "Ока");
    EXPECT_FALSE(form.loadRaces().ok());
    EXPECT_TRUE(form.races.empty());
    form.activate(*session);
    // With no races there is none to select, so each call must cope with a missing choice. The map
    // total does not depend on the race and still counts the city.
    form.listRaceCities(*session);
    form.sortByName(*session);
    form.sortByLevel(*session);
    EXPECT_TRUE(form.nameColumn.empty());
    EXPECT_EQ(form.gridRowCount(), 1);
    EXPECT_EQ(form.raceTotal, "0");
    EXPECT_EQ(form.mapTotal, "1");
}

TEST_F(CityListFormTest, RaceNamesKeepEmptyLinesAndStopAtEleven) {
    // The text mixes all three line endings, CR LF, LF and a lone CR, and each must end exactly
    // one line. Of the 15 names only the first 11 are kept, so the last is "Раса10".
    std::string text = "Первая\r\n\r\nТретья\n";
    for (int r = 3; r < 15; ++r)
        text += "Раса" + std::to_string(r) + "\r";
    folder.write("race.nm", encodeCp1251(text));
    ASSERT_TRUE(form.loadRaces().ok());
    ASSERT_EQ(form.races.size(), 11u);
    EXPECT_EQ(form.races[1], "");
    EXPECT_EQ(form.races[2], "Третья");
    EXPECT_EQ(form.races[10], "Раса10");
}

} // namespace
} // namespace terravik
