/*
 * Checks how the brush dialog's OK turns its texts and chosen row into a brush entry, or into an
 * error.
 */
#include "core/dialogs/BrushForm.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(BrushForm, OkLimitsTheSizeToTheViewAndMapsMountainsPastTheCity) {
    test::ScriptedPrompts prompts;
    BrushForm form;
    form.widthText = "25 ";
    form.heightText = "15";
    form.terrain = 5;
    // Width 25 is cut to 18 + 1 = 19 and written back, while 15 fits. Row 5 lies past the city's
    // entry and becomes 6; row 3 stays 3.
    EXPECT_EQ(form.accept(18, 15, prompts), 6);
    EXPECT_EQ(form.widthText, "19");
    EXPECT_EQ(form.heightText, "15");
    form.terrain = -1;
    EXPECT_EQ(form.accept(18, 15, prompts), 0);
    form.terrain = 3;
    EXPECT_EQ(form.accept(18, 15, prompts), 3);
}

TEST(BrushForm, ASizeWithoutDigitsIsReportedAndChoosesNothing) {
    test::ScriptedPrompts prompts;
    BrushForm form;
    form.widthText = "   ";
    form.terrain = 2;
    EXPECT_FALSE(form.accept(18, 15, prompts).has_value());
    EXPECT_EQ(prompts.errors.size(), 1u);
    // The text is left as typed for the user to correct.
    EXPECT_EQ(form.widthText, "   ");
}

} // namespace
} // namespace terravik
