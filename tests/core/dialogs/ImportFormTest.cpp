/*
 * Checks the import dialog's colour rows, each a text field with a swatch. A picked colour goes to
 * the row chosen by the Ctrl and Alt keys, and the fields are read back as hexadecimal numbers.
 */
#include "core/dialogs/ImportForm.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(ImportForm, StartsWithEveryFieldReadingAsBlack) {
    // "Edit1" is not a number, and unreadable text counts as 0, which is black.
    ImportForm form;
    for (const std::string& field : form.fields)
        EXPECT_EQ(field, "Edit1");
    ImportColours colours = form.colours();
    EXPECT_EQ(colours.water, 0);
    EXPECT_EQ(colours.mountains, 0);
    EXPECT_EQ(colours.rivers, 0);
    EXPECT_EQ(colours.deserts, 0);
    EXPECT_EQ(colours.forests, 0);
    EXPECT_FALSE(form.swatches[0].has_value());
}

TEST(ImportForm, TheKeysHeldChooseTheRowAndOnlyThatRowChanges) {
    struct Case {
        bool ctrl, alt;
        ImportRow row;
        const char* text;
    };
    constexpr ColourValue Colour = 0x00123456;
    // The water row writes eight digits and the others six. No key combination leads to the
    // deserts row, which can still be typed into.
    for (Case c : {Case{false, false, ImportRow::Water, "00123456"},
                   {true, false, ImportRow::Mountains, "123456"},
                   {false, true, ImportRow::Rivers, "123456"},
                   {true, true, ImportRow::Forests, "123456"}}) {
        ImportForm form;
        EXPECT_EQ(form.pickColour(Colour, c.ctrl, c.alt), c.row);
        for (int i = 0; i < ImportRowCount; ++i) {
            bool chosen = ImportRow(i) == c.row;
            EXPECT_EQ(form.fields[std::size_t(i)], chosen ? c.text : "Edit1") << i;
            EXPECT_EQ(form.swatches[std::size_t(i)], chosen ? std::optional(Colour) : std::nullopt)
                << i;
        }
    }
}

TEST(ImportForm, ReadsTypedFieldsWithOrWithoutDollar) {
    ImportForm form;
    form.field(ImportRow::Deserts) = "$78C8E6";
    form.field(ImportRow::Forests) = "78C8E6";
    // Unreadable text gives 0 with no error, and the other rows are still read.
    form.field(ImportRow::Rivers) = "not a colour";
    ImportColours colours = form.colours();
    EXPECT_EQ(colours.deserts, 0x78C8E6);
    EXPECT_EQ(colours.forests, 0x78C8E6);
    EXPECT_EQ(colours.rivers, 0);
}

} // namespace
} // namespace terravik
