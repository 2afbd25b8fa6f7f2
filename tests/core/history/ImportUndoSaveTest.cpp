/*
 * Compares the real files on disk from a save before an import with those from a save after its
 * undo. The import empties the tables, so the undo has to bring back the records and also the
 * scenario's references to their files. Both rounds use one session, the second starting from what
 * the first saved.
 */
#include "core/actions/MapActions.h"
#include "support/EditingFixture.h"

#include <fstream>

namespace terravik::test {
namespace {

struct NoImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// The small scenario saved in place, imported over and the import undone: the next save
// writes the files the first one wrote, whether the empty tables were saved between or not.
class ImportUndoSaveTest : public EditingTest {
protected:
    void save() {
        const std::string& name = session->Scn.ScnName;
        // The save wants the name without its ending: probe.scn becomes probe.
        Status saved = saveScenarioInPlace(*session, name.substr(0, name.size() - 4));
        ASSERT_TRUE(saved) << saved.message();
    }
    std::string fileText(const std::string& name) const {
        // Binary, so that line ends are compared as written. A file that cannot be opened reads as
        // empty text.
        std::ifstream in(session->Scn.filePath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::array<std::string, 4> filesOnDisk() const {
        const ScenarioState& scn = session->Scn;
        return {fileText(scn.ScnName), fileText(scn.MapFileName), fileText(scn.CitiesFileName),
                fileText(scn.ArmiesFileName)};
    }
    void importAPicture() {
        NoImportWindow window;
        PicturePixels picture{"lake.bmp", 8, 6, std::vector<ColourValue>(48, 0)};
        Status imported = importMap(actions, ImportColours{}, picture, window);
        ASSERT_TRUE(imported) << imported.message();
    }
};

TEST_F(ImportUndoSaveTest, TheSaveAfterTheUndoWritesTheFilesOfTheSaveBefore) {
    for (bool savedBetween : {false, true}) {
        SCOPED_TRACE(savedBetween ? "the import saved" : "the import not saved");
        save();
        std::array<std::string, 4> before = filesOnDisk();
        // Makes sure the line is there at first, or its absence after the import would prove
        // nothing.
        ASSERT_NE(before[0].find("Cities="), std::string::npos);
        importAPicture();
        if (savedBetween) {
            save();
            ASSERT_EQ(fileText(session->Scn.ScnName).find("Cities="), std::string::npos);
        }
        ASSERT_TRUE(history.undo());
        save();
        EXPECT_EQ(filesOnDisk(), before);
    }
}

} // namespace
} // namespace terravik::test
