/*
 * Runs the city dialog against a real session with no window. A test points the session at a cell,
 * opens the form on it, edits the form's text and owner row, then saves, closes or removes, and
 * reads the result back from the city table and the map. Opening on a bare cell places a city, and
 * opening on an existing one edits it. Refusals reach the scripted prompts as error texts, while
 * the painter passed to save records what was drawn.
 */
#include "core/dialogs/CityForm.h"

#include "DialogFixture.h"
#include "core/text/Cp1251.h"

namespace terravik {
namespace {

class CityFormTest : public test::DialogTest {
protected:
    CityForm form;
    std::vector<std::array<int, 3>> painted;

    // Stands in for the main window's cell drawing. It gets a position within the view and adds
    // the view's origin to reach the map cell, so with the origin at (5, 6) a paint at (4, 2)
    // lands on (9, 8).
    CellPainter painter() {
        return [this](int rx, int ry, std::uint16_t code) {
            painted.push_back({rx, ry, code});
            session->Map.SetCell(session->View.ViewX + rx, session->View.ViewY + ry, code);
        };
    }
    // Opens the dialog on a cell as the main window does.
    void open(int x, int y) {
        // The form is handed only the session, so the current cell must be set there before the
        // form takes it.
        pointAt(x, y);
        form.takeCurrentCell(*session);
        form.activate(*session, {1280, 1024}, {250, 210});
    }
    bool save() { return form.save(*session, prompts, painter()); }
    // Takes a position in the table, counted from 1, and not an id: once a city is removed the two
    // differ.
    const TCityRec& city(int position) { return session->Cities.at(position); }
};

TEST_F(CityFormTest, PlacingAndEditingShowTheirCaptionsIdsAndRemoveButton) {
    addCity(3, 3, "Первый", 2, 40);
    addCity(4, 4, "Второй", 4, 60);
    session->Cities.RemoveCity(1); // the next id follows the last record: 3

    open(10, 10);
    EXPECT_FALSE(form.editing);
    EXPECT_EQ(form.caption, "         Ставим город");
    EXPECT_EQ(form.idText, "ID: 3");
    EXPECT_FALSE(form.removable);
    // The starting level carries a trailing blank, so reading the field has to tolerate blanks.
    EXPECT_EQ(form.level, "70 ");
    EXPECT_EQ(form.ownerRow, 0);

    open(4, 4);
    EXPECT_TRUE(form.editing);
    EXPECT_EQ(form.caption, "         Редактируем город");
    EXPECT_EQ(form.idText, "ID: 2");
    EXPECT_TRUE(form.removable);
    EXPECT_EQ(form.name, "Второй");
    EXPECT_EQ(form.level, "60");
    // Rows count from 0 and owners from 1, so owner 4 is row 3.
    EXPECT_EQ(form.ownerRow, 3);
    EXPECT_EQ(form.originalName, "Второй");

    // Placing again keeps the last level and owner and leaves the original name behind.
    open(12, 12);
    EXPECT_FALSE(form.removable);
    EXPECT_EQ(form.level, "60");
    EXPECT_EQ(form.ownerRow, 3);
    EXPECT_EQ(form.originalName, "Второй");
}

TEST_F(CityFormTest, PlacingAddsTheCityAndMarksItsCell) {
    // An origin other than (1, 1) keeps map and view positions apart: 9 - 5 = 4 and 8 - 6 = 2.
    session->View.ViewX = 5;
    session->View.ViewY = 6;
    open(9, 8);
    EXPECT_EQ(session->View.ViewCellX, 4);
    EXPECT_EQ(session->View.ViewCellY, 2);
    // The blanks around the name are dropped before it is stored, and those after the level do not
    // stop it from being read. Row 2 is stored as owner 3.
    form.name = "  Новгород ";
    form.level = "42 ";
    form.ownerRow = 2;
    ASSERT_TRUE(save());
    ASSERT_EQ(session->Cities.Count, 1);
    EXPECT_EQ(city(1).name(), "Новгород");
    EXPECT_EQ(city(1).Level, 42);
    EXPECT_EQ(city(1).Owner, 3);
    EXPECT_EQ(city(1).X, 9);
    EXPECT_EQ(city(1).Y, 8);
    EXPECT_EQ(painted, (std::vector<std::array<int, 3>>{{4, 2, codes::City}}));
    EXPECT_EQ(session->Map.GetBase(9, 8), codes::City);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(CityFormTest, LevelAbove100OrUnreadableIsRefusedWhenPlacing) {
    struct Case {
        const char* level;
        bool closes;
        const char* error;
    };
    // 100 is the highest level accepted. A level of nothing but blanks is refused as unreadable
    // rather than taken as 0.
    for (const Case& c : {Case{"100", true, ""}, Case{"101", false, "Инд.уровень не больше 100"},
                          Case{"   ", false, "\"\" не является целым числом"}}) {
        SCOPED_TRACE(c.level);
        // The accepted case leaves a city on (10, 10), which would spoil both the count and the
        // placing mode of the next case.
        session->Cities.ClearCities();
        prompts.errors.clear();
        open(10, 10);
        form.name = "Город";
        form.level = c.level;
        EXPECT_EQ(save(), c.closes);
        EXPECT_EQ(session->Cities.Count, c.closes ? 1 : 0);
        EXPECT_EQ(prompts.errors,
                  c.closes ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
}

TEST_F(CityFormTest, EditingRenamesBeforeTheLevelIsChecked) {
    addCity(5, 5, "Старый", 1, 30);
    open(5, 5);
    form.name = "Новый";
    form.level = "100";
    form.ownerRow = 6;
    EXPECT_TRUE(save());
    EXPECT_EQ(city(1).name(), "Новый");
    EXPECT_EQ(city(1).Level, 100);
    EXPECT_EQ(city(1).Owner, 7);

    open(5, 5);
    // A refused save is not undone as a whole: the new name goes into the table first, then the
    // level check fails and the old level stays.
    form.name = "Другой";
    form.level = "101";
    EXPECT_FALSE(save());
    EXPECT_EQ(prompts.errors, std::vector<std::string>{"Инд.уровень не больше 100"});
    EXPECT_EQ(city(1).name(), "Другой"); // stored already
    EXPECT_EQ(city(1).Level, 100);
    // Saving again tries the same rename, which the city's own name now refuses.
    form.level = "10";
    EXPECT_FALSE(save());
    EXPECT_EQ(prompts.errors.back(), "Имя уже существует!");
}

TEST_F(CityFormTest, TakenNamesAreRefusedInBothModes) {
    addCity(5, 5, "Москва");
    addCity(6, 6, "Тверь");
    open(6, 6);
    form.name = "Москва";
    EXPECT_FALSE(save());
    EXPECT_EQ(city(2).name(), "Тверь");
    // The refusal left the form usable, so the same opening goes on to a save that succeeds.
    form.name = "Тверь"; // unchanged: no rename, so it saves
    EXPECT_TRUE(save());

    open(10, 10);
    form.name = "Москва";
    EXPECT_FALSE(save());
    form.name = "москва"; // letter case makes another name
    EXPECT_TRUE(save());
    EXPECT_EQ(prompts.errors,
              (std::vector<std::string>{"Имя уже существует!", "Имя уже существует!"}));
    EXPECT_EQ(session->Cities.Count, 3);
}

TEST_F(CityFormTest, OnlyAnOwnerChangeStillMarksTheScenarioModified) {
    addCity(5, 5, "Рязань", 1, 30);
    open(5, 5);
    form.close(*session);
    EXPECT_FALSE(session->Scn.Modified);
    // The owner change marks the scenario at once, with no close or save needed.
    form.ownerRow = 4;
    form.ownerChanged(*session);
    EXPECT_TRUE(session->Scn.Modified);

    session->Scn.Modified = false;
    // The first half showed that opening and closing alone mark nothing, so here the mark comes
    // from the level text, which no longer matches the stored 30.
    open(5, 5);
    form.level = " 31";
    form.close(*session);
    EXPECT_TRUE(session->Scn.Modified);
}

TEST_F(CityFormTest, RandomNamesSkipTakenOnesAndFallBackToTheDefault) {
    // Section numbers match owner rows: row 0 draws from [0] and row 1 from [1].
    folder.write("citnames.dat", encodeCp1251("[0]\r\n1=Альфа\r\n[1]\r\n1=Бета\r\n2=Гамма\r\n"));
    ASSERT_TRUE(session->CityNames.LoadCityNames(folder.file("citnames.dat")).ok());
    open(10, 10);
    EXPECT_EQ(form.name, "Альфа");
    // The only name of group 0 is now in use, which leaves the default.
    addCity(3, 3, "Альфа");
    form.proposeRandomName(*session);
    EXPECT_EQ(form.name, "Город 1");

    form.ownerRow = 1;
    addCity(4, 4, "Бета");
    // The draw is random, so it is repeated. A free name and the default are both valid results,
    // but the taken "Бета" must not come up.
    for (int i = 0; i < 20; ++i) {
        form.proposeRandomName(*session);
        EXPECT_TRUE(form.name == "Гамма" || form.name == "Город 1");
    }
    form.ownerRow = 5; // an empty group
    form.proposeRandomName(*session);
    EXPECT_EQ(form.name, "Город 1");
}

TEST_F(CityFormTest, CoastalMarkCountsOnlyCellsOnTheMap) {
    // (2, 1) touches the corner cell (1, 1), so this one water cell is enough for the mark.
    session->Map.SetCell(2, 1, codes::Water);
    open(1, 1);
    form.name = "Угол";
    ASSERT_TRUE(save());
    EXPECT_EQ(city(1).Coastal, 1);

    // Off the map reads as water, yet it does not make a city at the edge coastal.
    open(40, 30);
    form.name = "Край";
    ASSERT_TRUE(save());
    EXPECT_EQ(city(2).Coastal, 0);
}

TEST_F(CityFormTest, RemovingMakesTheCellLandAndKeepsOtherIds) {
    addCity(5, 5, "А");
    addCity(6, 6, "Б");
    addCity(7, 7, "В");
    open(6, 6);
    form.removeCity(*session);
    ASSERT_EQ(session->Cities.Count, 2);
    EXPECT_EQ(session->Map.GetBase(6, 6), codes::Land);
    EXPECT_EQ(city(1).Id, 1);
    // Records close up after a removal but keep their ids: the city with id 3 now stands at
    // position 2.
    EXPECT_EQ(city(2).Id, 3);
    EXPECT_EQ(session->Cities.CityAt(6, 6), 0);
}

TEST_F(CityFormTest, OwnerListComesFromRaceNamesAndAlwaysHasASelection) {
    EXPECT_FALSE(form.loadOwners().ok()); // no race.nm: the digits stay, nothing selected
    EXPECT_EQ(form.owners.size(), 9u);
    EXPECT_EQ(form.ownerRow, -1);
    open(10, 10);
    // Opening the form turns the missing selection into row 0, so a save has an owner to store.
    EXPECT_EQ(form.ownerRow, 0);

    std::string lines;
    // Fourteen lines overrun the limit of 11. The empty third line must keep its place, or later
    // names would shift to the wrong race, and the long tails show that names are not cut.
    for (int r = 0; r < 14; ++r)
        lines += r == 2 ? "\n" : "Раса " + std::to_string(r) + std::string(40, 'z') + "\r\n";
    folder.write("RACE.NM", encodeCp1251(lines));
    ASSERT_TRUE(form.loadOwners().ok());
    ASSERT_EQ(form.owners.size(), 11u); // item i stands for race i: no more than 11
    EXPECT_EQ(form.owners[2], "");
    EXPECT_EQ(form.owners[10], "Раса 10" + std::string(40, 'z'));

    // A row past the end of a new list falls back to 0, while one that still fits is kept: 7 of
    // three items becomes 0, 2 of four stays 2.
    form.ownerRow = 7;
    form.setOwnerItems({"а", "б", "в"});
    EXPECT_EQ(form.ownerRow, 0);
    form.ownerRow = 2;
    form.setOwnerItems({"x", "y", "z", "w"});
    EXPECT_EQ(form.ownerRow, 2);
}

} // namespace
} // namespace terravik
