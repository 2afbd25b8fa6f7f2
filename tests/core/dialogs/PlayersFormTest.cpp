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

    void writeRaces(const std::string& text) { folder.write("race.nm", encodeCp1251(text)); }
    std::string raceFile() { return decodeCp1251(folder.read("race.nm")); }
    static std::string elevenRaces() {
        std::string text;
        for (int r = 0; r < 11; ++r)
            text += "Раса" + std::to_string(r) + "\r\n";
        return text;
    }
    void ok() { form.BitBtn1Click(*session, prompts, cityForm, cityList); }
};

TEST_F(PlayersFormTest, ElevenLinesFillTheRowsBesideTheirLabelsWithMarksFromRaceOn) {
    writeRaces(elevenRaces());
    session->Scn.RaceOn[3] = true;
    form.FormCreate(*session);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(form.SG1[r][0], "Гос-во " + std::to_string(r));
        EXPECT_EQ(form.SG1[r][1], "Раса" + std::to_string(r));
    }
    EXPECT_EQ(form.SG1[3][2], "X");
    EXPECT_EQ(form.SG1[4][2], "");

    session->Scn.RaceOn[3] = false;
    session->Scn.RaceOn[10] = true;
    form.showRaceMarks(session->Scn);
    EXPECT_EQ(form.SG1[3][2], "");
    EXPECT_EQ(form.SG1[10][2], "X");
}

TEST_F(PlayersFormTest, EmptyLinesGiveNoRowAndExtraLinesAreDropped) {
    std::string text = "Ноль\r\nОдин\r\n\r\nТри\n";
    for (int r = 4; r < 16; ++r)
        text += "Раса" + std::to_string(r) + std::string(30, 'w') + "\r";
    writeRaces(text);
    form.FormCreate(*session);
    EXPECT_EQ(form.SG1[2][1], "Три");
    EXPECT_EQ(form.SG1[10][1], "Раса11" + std::string(30, 'w'));
    ASSERT_TRUE(cityForm.FormCreate().ok());
    EXPECT_EQ(cityForm.CB1Items[2], ""); // the city dialog lists the empty line as race 2
}

TEST_F(PlayersFormTest, WithoutRaceNamesTheGridStartsWithoutNames) {
    form.FormCreate(*session);
    EXPECT_EQ(form.SG1[0][1], "");
    EXPECT_EQ(form.SG1[10][0], "Гос-во 10");
    // Cancel reports the missing file and leaves RaceOn as it was.
    form.SG1Click(*session, 6, 0);
    form.BitBtn2Click(*session, prompts);
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_FALSE(session->Scn.RaceOn[6]);
}

TEST_F(PlayersFormTest, MarkingTogglesAndOnlyMarkingSetsModified) {
    writeRaces(elevenRaces());
    form.FormCreate(*session);
    form.SG1Click(*session, 4, 0);
    EXPECT_EQ(form.SG1[4][2], "X");
    EXPECT_TRUE(session->Scn.Modified);
    session->Scn.Modified = false;
    form.SG1Click(*session, 4, 2);
    EXPECT_EQ(form.SG1[4][2], " ");
    EXPECT_FALSE(session->Scn.Modified);
    form.SG1Click(*session, 5, 2);
    ok();
    EXPECT_FALSE(session->Scn.RaceOn[4]);
    EXPECT_TRUE(session->Scn.RaceOn[5]);

    // Cancel applies the marks too.
    form.SG1Click(*session, 7, 0);
    form.BitBtn2Click(*session, prompts);
    EXPECT_TRUE(session->Scn.RaceOn[7]);
    EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(PlayersFormTest, EqualNamesAreRefusedButTheMarksStillApply) {
    writeRaces(elevenRaces());
    form.FormCreate(*session);
    ASSERT_TRUE(cityForm.FormCreate().ok());
    form.SG1Click(*session, 9, 1);
    EXPECT_EQ(form.Edit3, "Раса9");
    form.Edit3 = "Раса2";
    form.SpeedButton1Click();
    form.SG1Click(*session, 2, 0);
    ok();
    EXPECT_EQ(prompts.errors, Lines{"Имена рас не должны быть одинаковыми"});
    EXPECT_EQ(raceFile(), elevenRaces());
    EXPECT_EQ(cityForm.CB1Items[9], "Раса9");
    EXPECT_TRUE(session->Scn.RaceOn[2]);
    EXPECT_EQ(form.SG1[9][1], "Раса2"); // the grid keeps the equal names
}

TEST_F(PlayersFormTest, TwoEmptyNamesCountAsEqual) {
    writeRaces("А\r\nБ\r\n");
    form.FormCreate(*session);
    ok();
    EXPECT_EQ(prompts.errors, Lines{"Имена рас не должны быть одинаковыми"});
}

TEST_F(PlayersFormTest, RenamingWritesTheFileAndTheOwnerListsKeepASelection) {
    writeRaces(elevenRaces());
    form.FormCreate(*session);
    ASSERT_TRUE(cityForm.FormCreate().ok());
    ASSERT_TRUE(cityList.FormCreate().ok());
    cityForm.CB1Index = 3;
    form.SG1Click(*session, 3, 1);
    form.Edit3 = "  Северяне ";
    form.SpeedButton1Click();
    ok();
    EXPECT_TRUE(prompts.errors.empty());
    std::string expected = elevenRaces();
    expected.replace(expected.find("Раса3"), std::string("Раса3").size(), "Северяне");
    EXPECT_EQ(raceFile(), expected);
    EXPECT_EQ(cityForm.CB1Items[3], "Северяне");
    EXPECT_EQ(cityForm.CB1Index, 3);
    EXPECT_EQ(cityList.RaceList[3], "Северяне");
}

TEST_F(PlayersFormTest, AFileThatCannotBeWrittenChangesNothingElse) {
    writeRaces(elevenRaces());
    form.FormCreate(*session);
    std::filesystem::remove(folder.file("race.nm"));
    std::filesystem::create_directory(folder.file("race.nm")); // cannot be written as a file
    form.SG1Click(*session, 1, 0);
    form.SG1Click(*session, 1, 1);
    form.Edit3 = "Новые";
    form.SpeedButton1Click();
    ok();
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("race.nm"), std::string::npos);
    EXPECT_FALSE(session->Scn.RaceOn[1]);
    EXPECT_EQ(cityForm.CB1Items[1], "2");
}

} // namespace
} // namespace terravik
