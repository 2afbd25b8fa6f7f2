#pragma once

#include "core/actions/EditActions.h"
#include "core/session/Session.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace terravik::test {

// A session whose fifteen unit types are named "Тип 0".."Тип 14" and carry stats that show
// where an army's stats came from, with the current cell at (4, 6) in a view at (2, 3).
class ArmyDialogTest : public ::testing::Test {
protected:
    // The dialog's own size and a screen it fits on, as the window hands them to the forms.
    static constexpr PixelSize Dialog{200, 150};
    static constexpr PixelSize BigScreen{1280, 1024};

    std::unique_ptr<Session> session = std::make_unique<Session>();
    EditActions actions{*session};
    ScriptedPrompts prompts;

    void SetUp() override {
        for (int t = 0; t < UnitTypeCount; ++t) {
            TUnitTypeRec& type = session->UnitTypes.at(t);
            type.setName(typeName(t));
            type.setStat8(std::uint8_t(100 + t));
            type.setStat16(std::uint16_t(1000 + t));
        }
        session->Random.seed(2024);
        session->View.ViewX = 2;
        session->View.ViewY = 3;
        session->View.CellX = 4;
        session->View.CellY = 6;
    }

    static std::string typeName(int type) { return "Тип " + std::to_string(type); }

    // Adds an army straight to the table, as a file would bring it: the history starts from
    // the table with it.
    std::int32_t addArmy(int x, int y, const std::string& name, int type = 0, int owner = 0) {
        EXPECT_EQ(session->Armies.AddArmy(std::uint8_t(type), std::uint8_t(owner), x, y, 0, name),
                  AddArmyResult::Added);
        actions.history().startAfresh();
        return session->Armies.at(session->Armies.Count).Id();
    }
};

} // namespace terravik::test
