#pragma once

#include "core/map/CellCodes.h"
#include "render/ImageLists.h"
#include "render/ZoomedView.h"
#include "support/TempFolder.h"
#include "support/TestSheets.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik::test {

// A 60 × 60 map drawn from the test sheets, every cell its own ground, with a river on (3, 2):
// any misplaced or mis-scaled pixel of a composed view shows as a wrong colour.
class PatternedMapFixture : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    ZoomedViewComposer composer;

    void SetUp() override {
        TempFolder folder;
        writeTestSheets(folder.path());
        session->HomeDir = folder.path();
        lists = *loadImageLists(*session);
        session->Scn.MapW = session->Scn.MapH = 60;
        session->Map.NewMap(60, 60, codes::Land, {60, 60});
        for (int x = 1; x <= 60; ++x)
            for (int y = 1; y <= 60; ++y)
                session->Map.SetCell(x, y, std::uint16_t((x * 7 + y * 3) % 100));
        session->Map.SetCell(3, 2, 112);
    }
};

} // namespace terravik::test
