/*
 * Gives the dialog tests a fresh session, scripted prompts and a fixed random seed, so that runs
 * repeat. Tests set the current cell through pointAt before they open a cell's dialog.
 */
#pragma once

#include "core/map/CellCodes.h"
#include "core/session/Session.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectory.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik::test {

// A 40 × 30 land map with the working directory in a scratch folder, where race.nm lives.
class DialogTest : public ::testing::Test {
protected:
    KeepWorkingDirectory keepDirectory;
    TempFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void SetUp() override {
        std::filesystem::current_path(folder.path());
        session->Scn.MapW = 40;
        session->Scn.MapH = 30;
        session->Map.NewMap(40, 30, codes::Land, session->Scn.mapSize());
        session->Random.seed(11);
    }

    void addCity(int x, int y, const std::string& name, int owner = 1, int level = 50) {
        // A failed assertion here leaves only this helper, and the test itself runs on. The table
        // and the map cell are filled in separately and must agree.
        ASSERT_EQ(session->Cities.AddCity(x, y, name, std::uint8_t(owner), std::uint8_t(level), 0),
                  AddCityResult::Added);
        session->Map.SetCell(x, y, codes::City);
    }
    void pointAt(int x, int y) {
        session->View.CellX = x;
        session->View.CellY = y;
    }
};

} // namespace terravik::test
