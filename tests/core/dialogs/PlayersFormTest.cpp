/*
 * Checks a grid of eleven rows that pairs each race number with a name from race.nm and an X mark
 * taken from Scn.RaceOn. The tests write race.nm before load, which fills form.rows; clickCell and
 * putTypedName then change the rows, and accept or cancel carries the marks back to the scenario.
 * accept is also given the city dialog and the city list, because a rename has to reach the owner
 * lists they have already loaded. Messages meant for the user are gathered in prompts.errors and
 * compared there.
 */
#include "core/dialogs/PlayersForm.h"

#include "DialogFixture.h"
#include "core/dialogs/CityForm.h"
#include "core/dialogs/CityListForm.h"
#include "core/text/Cp1251.h"

namespace terravik {
namespace {

using Lines = std::vector<std::string>;

class PlayersFormTest : public test::DialogTest {
protected:
    PlayersForm form;
    CityForm cityForm;
    CityListForm cityList;

    // The file holds code page 1251 text, so it is converted on the way in and out to compare with
    // the literals used here.
    void writeRaces(const std::string& text) { folder.write("race.nm", encodeCp1251(text)); }
    std::string raceFile() { return decodeCp1251(folder.read("race.nm")); }
    // The numbers keep the names distinct, as accept refuses equal ones. The last line also ends
    // in CR LF, as in a saved file, so raceFile() can be compared with this text whole.
    static std::string elevenRaces() {
        std::string text;
        for (int r = 0; r < 11; ++r)
            text += "Раса" + std::to_string(r) + "\r\n";
        return text;
    }
    void accept() { form.accept(*session, prompts, cityForm, cityList); }
};

TEST_F(PlayersFormTest, ElevenLinesFillTheRowsBesideTheirLabelsWithMarksFromRaceOn) {
    writeRaces(elevenRaces());
    session->Scn.RaceOn[3] = true;
    form.load(*session);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(form.rows[r][0], "Гос-во " + std::to_string(r));
        EXPECT_EQ(form.rows[r][1], "Раса" + std::to_string(r));
    }
    EXPECT_EQ(form.rows[3][2], "X");
    EXPECT_EQ(form.rows[4][2], "");

    // RaceOn is changed without the form, so showRaceMarks must both clear the old mark in row 3
    // and set the new one in row 10.
    session->Scn.RaceOn[3] = false;
    session->Scn.RaceOn[10] = true;
    form.showRaceMarks(session->Scn);
    EXPECT_EQ(form.rows[3][2], "");
    EXPECT_EQ(form.rows[10][2], "X");
}

TEST_F(PlayersFormTest, EmptyLinesGiveNoRowAndExtraLinesAreDropped) {
    std::string text = "Ноль\r\nОдин\r\n\r\nТри\n";
    for (int r = 4; r < 16; ++r)
        text += "Раса" + std::to_string(r) + std::string(30, 'w') + "\r";
    writeRaces(text);
    form.load(*session);
    EXPECT_EQ(form.rows[2][1], "Три");
    EXPECT_EQ(form.rows[10][1], "Раса11" + std::string(30, 'w'));
    ASSERT_TRUE(cityForm.loadOwners().ok());
    EXPECT_EQ(cityForm.owners[2], ""); // the city dialog lists the empty line as race 2
}

TEST_F(PlayersFormTest, WithoutRaceNamesTheGridStartsWithoutNames) {
    form.load(*session);
    EXPECT_EQ(form.rows[0][1], "");
    EXPECT_EQ(form.rows[10][0], "Гос-во 10");
    // Cancel reports the missing file, leaves RaceOn as it was and the dialog open.
    form.clickCell(*session, 6, 0);
    EXPECT_FALSE(form.cancel(*session, prompts));
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_FALSE(session->Scn.RaceOn[6]);
}

TEST_F(PlayersFormTest, MarkingTogglesAndOnlyMarkingSetsModified) {
    writeRaces(elevenRaces());
    form.load(*session);
    form.clickCell(*session, 4, 0);
    EXPECT_EQ(form.rows[4][2], "X");
    EXPECT_TRUE(session->Scn.Modified);
    session->Scn.Modified = false;
    form.clickCell(*session, 4, 2);
    // Unmarking leaves a space, while load shows an unmarked race as an empty string. Code that
    // looks for marks has to compare with "X", not test for emptiness.
    EXPECT_EQ(form.rows[4][2], " ");
    EXPECT_FALSE(session->Scn.Modified);
    form.clickCell(*session, 5, 2);
    accept();
    EXPECT_FALSE(session->Scn.RaceOn[4]);
    EXPECT_TRUE(session->Scn.RaceOn[5]);

    // Cancel applies the marks too.
    form.clickCell(*session, 7, 0);
    EXPECT_TRUE(form.cancel(*session, prompts));
    EXPECT_TRUE(session->Scn.RaceOn[7]);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(PlayersFormTest, EqualNamesAreRefusedButTheMarksStillApply) {
    writeRaces(elevenRaces());
    form.load(*session);
    ASSERT_TRUE(cityForm.loadOwners().ok());
    // A click in the name column copies the name to typedName; the row takes the edited text when
    // putTypedName is called.
    form.clickCell(*session, 9, 1);
    EXPECT_EQ(form.typedName, "Раса9");
    form.typedName = "Раса2";
    form.putTypedName();
    form.clickCell(*session, 2, 0);
    accept();
    EXPECT_EQ(prompts.errors, Lines{"Имена рас не должны быть одинаковыми"});
    EXPECT_EQ(raceFile(), elevenRaces());
    EXPECT_EQ(cityForm.owners[9], "Раса9");
    EXPECT_TRUE(session->Scn.RaceOn[2]);
    EXPECT_EQ(form.rows[9][1], "Раса2"); // the grid keeps the equal names
}

TEST_F(PlayersFormTest, TwoEmptyNamesCountAsEqual) {
    // Two names leave rows 2 to 10 empty, and those count as equal names.
    writeRaces("А\r\nБ\r\n");
    form.load(*session);
    accept();
    EXPECT_EQ(prompts.errors, Lines{"Имена рас не должны быть одинаковыми"});
}

TEST_F(PlayersFormTest, RenamingWritesTheFileAndTheOwnerListsKeepASelection) {
    writeRaces(elevenRaces());
    form.load(*session);
    ASSERT_TRUE(cityForm.loadOwners().ok());
    ASSERT_TRUE(cityList.loadRaces().ok());
    cityForm.ownerRow = 3;
    form.clickCell(*session, 3, 1);
    // The spaces around the typed name are trimmed before it reaches the file and the lists.
    form.typedName = "  Северяне ";
    form.putTypedName();
    accept();
    EXPECT_TRUE(prompts.errors.empty());
    std::string expected = elevenRaces();
    expected.replace(expected.find("Раса3"), std::string("Раса3").size(), "Северяне");
    EXPECT_EQ(raceFile(), expected);
    EXPECT_EQ(cityForm.owners[3], "Северяне");
    EXPECT_EQ(cityForm.ownerRow, 3);
    EXPECT_EQ(cityList.races[3], "Северяне");
}

TEST_F(PlayersFormTest, AFileThatCannotBeWrittenChangesNothingElse) {
    writeRaces(elevenRaces());
    form.load(*session);
    // The names are loaded while the file is still readable; the directory put in its place then
    // makes only the write fail.
    std::filesystem::remove(folder.file("race.nm"));
    std::filesystem::create_directory(folder.file("race.nm")); // cannot be written as a file
    form.clickCell(*session, 1, 0);
    form.clickCell(*session, 1, 1);
    form.typedName = "Новые";
    form.putTypedName();
    accept();
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("race.nm"), std::string::npos);
    // Unlike a refusal for equal names, a failed write also keeps the marks from being applied.
    EXPECT_FALSE(session->Scn.RaceOn[1]);
    EXPECT_EQ(cityForm.owners[1], "2");
}

} // namespace
} // namespace terravik
