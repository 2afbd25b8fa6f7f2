#include "core/dialogs/BrushForm.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(BrushForm, OkLimitsTheSizeToTheViewAndMapsMountainsPastTheCity) {
    test::ScriptedPrompts prompts;
    BrushForm form;
    form.Xsize = "25 ";
    form.Ysize = "15";
    form.Choice = 5;
    EXPECT_EQ(form.BitBtn1Click(18, 15, prompts), 6);
    EXPECT_EQ(form.Xsize, "19");
    EXPECT_EQ(form.Ysize, "15");
    form.Choice = -1;
    EXPECT_EQ(form.BitBtn1Click(18, 15, prompts), 0);
    form.Choice = 3;
    EXPECT_EQ(form.BitBtn1Click(18, 15, prompts), 3);
}

TEST(BrushForm, ASizeWithoutDigitsIsReportedAndChoosesNothing) {
    test::ScriptedPrompts prompts;
    BrushForm form;
    form.Xsize = "   ";
    form.Choice = 2;
    EXPECT_FALSE(form.BitBtn1Click(18, 15, prompts).has_value());
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(form.Xsize, "   ");
}

} // namespace
} // namespace terravik
