/*
 * Checks the resizing of a map, from the sums behind it to the dialog model that carries it out.
 * anchorOffset turns one of nine anchors and two sizes into the shift of the old map, and
 * dropQuestion words the warning about cities and armies left outside. ResizeMapForm keeps its
 * fields as text, so sizeTyped and offsetsTyped must be called after typing to bring anchor and
 * offsets into line. accept checks the values, asks if records would be lost, and only then
 * records one undoable step.
 */
#include "core/dialogs/ResizeMapForm.h"

#include "support/EditingFixture.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(AnchorOffset, PutsTheOldMapAgainstAnEdgeOrInTheMiddleWithTheOddCellFar) {
    const PreviewSize before{10, 6};
    // Anchors run row by row from the top left, so 4 is the middle and 8 the bottom right. Growing
    // from 10 × 6 to 15 × 9 leaves 5 and 3 spare cells; the middle takes 2 and 1 of them, and the
    // odd cell goes to the far side.
    const MapOffset grown[AnchorCount] = {{0, 0}, {2, 0}, {5, 0}, {0, 1}, {2, 1},
                                          {5, 1}, {0, 3}, {2, 3}, {5, 3}};
    // Shrinking to 7 × 3 gives -3 on both axes, and its half is rounded towards zero, to -1.
    const MapOffset cropped[AnchorCount] = {{0, 0},   {-1, 0}, {-3, 0},  {0, -1}, {-1, -1},
                                            {-3, -1}, {0, -3}, {-1, -3}, {-3, -3}};
    for (int anchor = 0; anchor < AnchorCount; ++anchor) {
        SCOPED_TRACE(anchor);
        EXPECT_EQ(anchorOffset(anchor, before, {15, 9}), grown[anchor]);
        EXPECT_EQ(anchorOffset(anchor, before, {7, 3}), cropped[anchor]);
    }
}

TEST(DropQuestion, CountsAndNamesWhatTheNewMapLeavesOut) {
    RecordsOutside outside;
    outside.cities = {{3, 3, "Брусничное", 45, 2}};
    // The second value is the army's number shown in the text; the first does not appear there.
    outside.armies = {{1, 7, "Дружина", 1, 1}, {2, 9, "Полк", 2, 40}};
    EXPECT_EQ(dropQuestion(outside),
              "Вне новой карты окажутся 1 город и 2 войска, они будут удалены:\n"
              "город 3 \"Брусничное\" (45, 2)\n"
              "войско 7 \"Дружина\" (1, 1)\n"
              "войско 9 \"Полк\" (2, 40)\n"
              "Изменить размер карты?");

    RecordsOutside many;
    // Of these 33 records twelve are named, which leaves "ещё 21"; that this equals the number of
    // cities is chance. The noun follows the Russian plural rules: 21 takes "город", but 12 takes
    // "войск", unlike 2.
    many.cities.resize(21);
    many.armies.resize(12);
    const std::string question = dropQuestion(many);
    EXPECT_EQ(question.substr(0, question.find(',')),
              "Вне новой карты окажутся 21 город и 12 войск");
    EXPECT_NE(question.find("\n… и ещё 21\nИзменить размер карты?"), std::string::npos);
    many.cities.resize(5);
    many.armies.clear();
    EXPECT_EQ(dropQuestion(many).find("Вне новой карты окажутся 5 городов, они"), 0u);
}

// The fields follow each other as the dialog's controls do.
TEST(ResizeMapForm, TheOffsetsFollowTheAnchorAndTypedOffsetsFindTheirAnchor) {
    ScenarioState scn;
    scn.MapW = 40;
    scn.MapH = 30;
    ResizeMapForm form(scn);
    EXPECT_EQ(form.widthText, "40");
    EXPECT_EQ(form.anchor, 0);
    form.chooseAnchor(4);
    // The middle anchor gives (50 - 40) / 2 = 5 and (21 - 30) / 2 = -4, rounded towards zero.
    form.widthText = "50";
    form.heightText = "21";
    form.sizeTyped();
    EXPECT_EQ(form.offsetXText, "5");
    EXPECT_EQ(form.offsetYText, "-4");
    // The offsets equal the whole difference on both axes, 10 and -9, which is the bottom right
    // anchor, 8.
    form.offsetXText = "10";
    form.offsetYText = "-9";
    form.offsetsTyped();
    EXPECT_EQ(form.anchor, 8);
    // With 10 spare columns the anchors allow only 0, 5 or 10, so 3 matches none.
    form.offsetXText = "3";
    form.offsetsTyped();
    EXPECT_EQ(form.anchor, std::nullopt);
    form.widthText = "60";
    form.sizeTyped();
    EXPECT_EQ(form.offsetXText, "3") << "typed offsets stay while no anchor is down";
}

class ResizeMapDialogModel : public test::EditingTest {
protected:
    test::ScriptedPrompts prompts;

    // The small scenario's right half cut away, which takes two cities with it.
    ResizeMapForm cropToTheLeftHalf() {
        ResizeMapForm form(session->Scn);
        // sizeTyped is not needed here: the top left anchor of a new form has the offset 0 at any
        // size.
        form.widthText = "20";
        return form;
    }
};

TEST_F(ResizeMapDialogModel, NamesWhatFallsOutsideAndRemovesNothingUnlessTheAnswerIsYes) {
    const auto start = savedFiles();
    ResizeMapForm form = cropToTheLeftHalf();
    EXPECT_EQ(form.outsideText(*session), "Вне новой карты окажутся: городов 2, войск 0");
    // No answer is queued, and anything but Yes must leave the map, the files and the history as
    // they were.
    EXPECT_FALSE(form.accept(actions, prompts));
    ASSERT_EQ(prompts.questions.size(), 1u);
    // The two cities stand in columns 29 and 33, beyond the new width of 20.
    EXPECT_EQ(prompts.questions[0], "Вне новой карты окажутся 2 города, они будут удалены:\n"
                                    "город 4 \"Город 4\" (29, 12)\n"
                                    "город 5 \"Город 5\" (33, 9)\n"
                                    "Изменить размер карты?");
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(test::sameFiles(savedFiles(), start));

    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(form.accept(actions, prompts));
    EXPECT_EQ(session->Scn.MapW, 20);
    EXPECT_EQ(session->Cities.Count, 3);
    EXPECT_EQ(history.undoStep(), StepKind::ResizeMap);
    // Resizing the map and removing the cities make up a single step, so one undo covers both.
    EXPECT_EQ(history.stepCount(), 1u);
}

TEST_F(ResizeMapDialogModel, BadValuesAreRefusedWithABoxAndChangeNothing) {
    const auto start = savedFiles();
    const std::pair<const char*, const char*> cases[] = {
        {"", "\"\" не является целым числом"},
        {"много", "\"много\" не является целым числом"},
        {"403", "ширина карты 403 вне пределов 1..402"},
        {"0", "ширина карты 0 вне пределов 1..402"},
    };
    for (auto [width, error] : cases) {
        SCOPED_TRACE(width);
        ResizeMapForm form(session->Scn);
        form.widthText = width;
        prompts.errors.clear();
        EXPECT_FALSE(form.accept(actions, prompts));
        EXPECT_EQ(prompts.errors, std::vector<std::string>{error});
        // The outside text shows the same error in place of its counts, and the picture is empty,
        // so a bad value can be shown while it is being typed.
        EXPECT_EQ(form.outsideText(*session), error);
        EXPECT_EQ(form.resultPicture(*session, {100, 100}).width(), 0);
    }
    ResizeMapForm form(session->Scn);
    // The map is 40 wide, so a shift of -40 pushes even its last column out. This is refused
    // before the question about lost records is asked.
    form.offsetXText = "-40";
    EXPECT_FALSE(form.accept(actions, prompts));
    EXPECT_EQ(prompts.errors.back().find("сдвиг (-40, 0) уводит всю прежнюю карту"), 0u);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(test::sameFiles(savedFiles(), start));
}

// The small scenario moved to the right half of a map twice its width: the old cells in their
// preview colours, the new ones in a paler shade of the chosen ground.
TEST_F(ResizeMapDialogModel, ThePictureShowsTheOldMapInItsPlaceAndTheNewCellsPaler) {
    ResizeMapForm form(session->Scn);
    // The width is set before the anchor is chosen, because the offset is worked out from it: 80 -
    // 40 = 40 columns.
    form.widthText = "80";
    form.chooseAnchor(2);
    form.filling = 1; // Земля
    const RgbPicture picture = form.resultPicture(*session, {80, 60});
    ASSERT_EQ(picture.width(), 80);
    ASSERT_EQ(picture.height(), 30);
    EXPECT_EQ(picture.pixel(0, 0), rgb(127, 207, 127));
    EXPECT_EQ(picture.pixel(40, 0), rgb(0, 0, 255));
    // City 1 stands on (7, 14).
    EXPECT_EQ(picture.pixel(40 + 6, 13), rgb(255, 0, 0));
    // A larger map is shrunk to fit, keeping its proportions.
    form.widthText = "402";
    form.heightText = "340";
    // 402 × 340 fits a box of 201 at half size, which makes it 170 high.
    EXPECT_EQ(form.resultPicture(*session, {201, 201}).height(), 170);
    form.widthText = "80";
    form.heightText = "30";
    // A small map is enlarged as well. The width is the limit here: 30 * 201 / 80 = 75.375, cut to
    // 75.
    EXPECT_EQ(form.resultPicture(*session, {201, 170}).height(), 75);
}

} // namespace
} // namespace terravik
