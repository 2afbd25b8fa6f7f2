#pragma once

#include "core/actions/EditActions.h"
#include "core/actions/PaintStroke.h"
#include "core/flows/Startup.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "core/scenario/ScenarioFiles.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/text/IniDocument.h"
#include "support/SavedFiles.h"
#include "support/SmallScenario.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectory.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace terravik::test {

// Painting's feedback goes nowhere: the tests look at the document.
struct NoFeedback final : PaintFeedback {
    void drawTile(int, int, Sheet, int) override {}
    void setMinimapPixel(int, int, Rgb) override {}
};

// The small data folder (SmallScenario.h), started on as the editor starts, with its
// configured scenario open and the actions over its document.
class EditingTest : public ::testing::Test {
protected:
    KeepWorkingDirectory keepDirectory;
    TempFolder home;
    TempFolder probe;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    EditActions actions{*session};
    EditHistory& history = actions.history();

    void SetUp() override {
        writeSmallScenarioFolder(home);
        ASSERT_FALSE(HasFatalFailure());
        std::filesystem::current_path(home.path());
        Status started = runCoreStartup(*session, home.path(), 800);
        ASSERT_TRUE(started) << started.message();
        ASSERT_FALSE(session->Scn.ScnName.empty());
        history.startAfresh();
    }

    // The four files a save of the document would write, encoded in memory from a copy as a
    // save as "probe" encodes them (coastal marks refreshed, cities renumbered, a table with no
    // records without its file), so that neither the document nor the disk changes. Compared
    // with sameFiles (SavedFiles.h), which says where two saves first differ; SavedFilesTest
    // holds them to the files a real save writes.
    SavedFiles savedFiles() const {
        auto copy = std::make_unique<Session>(*session);
        ScenarioState& scn = copy->Scn;
        scn.MapFileName.clear();
        scn.CitiesFileName.clear();
        scn.ArmiesFileName.clear();
        IniDocument descriptor;
        WriteScnDescriptorFileNames(descriptor, scn, "probe", copy->Cities, copy->Armies);
        WriteScnDescriptorSettings(descriptor, scn, copy->Cities);
        for (int position = 1; position <= copy->Cities.Count; ++position) {
            TCityRec& city = copy->Cities.at(position);
            city.Coastal = copy->Map.IsCoastal(city.X, city.Y, scn.mapSize()) ? 1 : 0;
        }
        copy->Cities.RenumberCities();
        auto file = [](const std::string& name, const auto& bytes) {
            return SavedFile{name, name.empty() ? "" : std::string(bytes.begin(), bytes.end())};
        };
        return {file("probe.scn", descriptor.serialize()),
                file(scn.MapFileName, encodeMap(copy->Map, scn.mapSize())),
                file(scn.CitiesFileName, packCities(copy->Cities)),
                file(scn.ArmiesFileName, packArmies(copy->Armies))};
    }

    // The same files as a save as "probe" writes them into the folder `probe`.
    SavedFiles filesOfARealSave() const {
        auto copy = std::make_unique<Session>(*session);
        copy->Scn.ScnDir = probe.path().string() + "/";
        copy->Scn.ScnName = "probe.scn";
        copy->Scn.MapFileName.clear();
        copy->Scn.CitiesFileName.clear();
        copy->Scn.ArmiesFileName.clear();
        std::filesystem::remove(probe.file("probe.scn"));
        Status saved = saveScenarioAfresh(*copy, "probe");
        EXPECT_TRUE(saved) << saved.message();
        auto read = [this](const std::string& name) {
            return SavedFile{name, name.empty() ? "" : probe.read(name)};
        };
        return {read("probe.scn"), read(copy->Scn.MapFileName), read(copy->Scn.CitiesFileName),
                read(copy->Scn.ArmiesFileName)};
    }

    // The window's press and release at view cell (column, row) with a brush entry.
    void paintCell(int column, int row, int entry, int size = 1) {
        NoFeedback feedback;
        const ViewState& view = session->View;
        Brush brush{entry, std::to_string(size), std::to_string(size), false};
        PaintStroke stroke(actions);
        stroke.press(feedback, brush, view.ViewLeft + column * view.CellPx + 1,
                     view.ViewTop + row * view.CellPx + 1, true);
        stroke.release();
    }
};

} // namespace terravik::test
