/*
 * Starts the tool in a subfolder of a temporary tree and checks where its relative paths lead. The
 * first test takes a table of commands and, after each, compares every regular file in the tree
 * with the list expected, so a file in the wrong folder fails as surely as a missing one. The
 * second test checks that a descriptor saved into a subfolder still names its data files bare.
 */
#include "CliFixture.h"

#include <QImage>

namespace terravik::test {
namespace {

// Every path is taken relative to the folder the tool was started in, however the command's
// flows move the working directory. The tool runs in work/ of a tree that also holds the
// source scenario in maps/ and an empty folder out/.
TEST(CliPaths, EveryOperandIsRelativeToTheWorkingDirectory) {
    // The two lists have different bases: args are seen from work/, written from the root of the
    // tree. An operand copy.scn is thus expected as work/copy.scn, and ../out/map.png as
    // out/map.png.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> written; // relative to the tree
    };
    const Case cases[] = {
        {"save-as in the working directory",
         {"save-as", "../maps/s.scn", "copy.scn"},
         {"work/copy.scn", "work/copy.map", "work/copy.cts", "work/copy.uts"}},
        {"save-as in a subfolder",
         {"save-as", "../maps/s.scn", "sub/copy"},
         {"work/sub/copy.scn", "work/sub/copy.map", "work/sub/copy.cts", "work/sub/copy.uts"}},
        {"save-as beside the source",
         {"save-as", "../maps/s.scn", "../maps/copy.scn"},
         {"maps/copy.scn", "maps/copy.map", "maps/copy.cts", "maps/copy.uts"}},
        {"save-as into another folder",
         {"save-as", "../maps/s.scn", "../out/copy.scn"},
         {"out/copy.scn", "out/copy.map", "out/copy.cts", "out/copy.uts"}},
        {"new in a subfolder",
         {"new", "sub/n.scn", "--size", "4x3"},
         {"work/sub/n.scn", "work/sub/n.map"}},
        {"export in the working directory",
         {"export-png", "../maps/s.scn", "map.png", "--preview"},
         {"work/map.png"}},
        {"export into another folder",
         {"export-png", "../maps/s.scn", "../out/map.png", "--preview"},
         {"out/map.png"}},
        {"import into a subfolder",
         importArgs("../maps/pic.bmp", "sub/pic.scn"),
         {"work/sub/pic.scn", "work/sub/pic.map"}},
        {"generate beside the source",
         {"generate", "../maps/g.scn", "--size", "30x20", "--seed", "1"},
         {"maps/g.scn", "maps/g.map", "maps/g.cts", "maps/g.uts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that the files of one command are not counted against the
        // next.
        TempFolder tree;
        // The parent must come before work/sub, as create_directory makes one level only.
        for (const char* folder : {"work", "work/sub", "maps", "out"})
            std::filesystem::create_directory(tree.file(folder));
        ScenarioFixture().writeTo(tree.file("maps"));
        // Made for every case although only the import reads it, so that the list of source files
        // is the same throughout.
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 255));
        ASSERT_TRUE(
            picture.save(QString::fromStdString(tree.file("maps/pic.bmp").string()), "BMP"));
        // These must still be in maps/ afterwards, whatever the command wrote beside them.
        std::vector<std::string> sourceFiles = {"s.cts", "s.map", "s.scn", "s.uts", "pic.bmp"};

        CliRun run = runCliIn(tree.file("work"), c.args);
        // A failed command ends the whole test, and the cases after it do not run.
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> expected = c.written;
        for (const std::string& name : sourceFiles)
            expected.push_back("maps/" + name);
        std::vector<std::string> found;
        // Folders are left out, and each path is cut down to its part below the root, such as
        // work/sub/copy.map, to match the form of the table.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.path()))
            if (entry.is_regular_file())
                found.push_back(entry.path().lexically_relative(tree.path()).string());
        // The iterator gives entries in no specified order, so both lists are sorted before they
        // are compared.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
}

// The names a saved descriptor gives its data files stay bare: they lie beside it.
TEST(CliPaths, ASavedDescriptorNamesItsFilesWithoutFolders) {
    TempFolder tree;
    std::filesystem::create_directories(tree.file("work/sub"));
    ScenarioFixture().writeTo(tree.path());
    ASSERT_EQ(runCliIn(tree.file("work"), {"save-as", "../s.scn", "sub/copy.scn"}).status, 0);
    // Opens the copy from work/ again, so its data files have to be found beside the descriptor
    // and not in the working directory.
    CliRun check = runCliIn(tree.file("work"), {"check", "sub/copy.scn"});
    EXPECT_EQ(check.status, 0) << check.out;
    std::string descriptor = readWhole(tree.file("work/sub/copy.scn"));
    // A name with its folder, Map=sub/copy.map, would not match.
    EXPECT_NE(descriptor.find("Map=copy.map"), std::string::npos) << descriptor;
}

} // namespace
} // namespace terravik::test
