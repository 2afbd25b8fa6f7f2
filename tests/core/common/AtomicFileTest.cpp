/*
 * Checks that bytes written through an AtomicFile reach the target only at the commit, and that a
 * file dropped without one leaves the folder as it was.
 */
#include "core/common/AtomicFile.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace terravik {
namespace {

// Counts what lies directly in the folder, so that a temporary left beside the target shows as a
// second entry.
std::size_t entriesIn(const test::TempFolder& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder.path()),
                                     std::filesystem::directory_iterator()));
}

Status writeText(AtomicFile& file, const std::string& text) {
    return file.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(AtomicFile, ReplacesTheTargetOnlyOnCommit) {
    test::TempFolder folder;
    folder.write("out.png", "old");
    {
        // The block ends the file's life before the folder is counted, so its cleanup is checked
        // too.
        auto file = AtomicFile::create(folder.file("out.png"));
        ASSERT_TRUE(file.ok()) << file.error().message();
        ASSERT_TRUE(writeText(**file, "new ").ok());
        ASSERT_TRUE(writeText(**file, "bytes").ok());
        EXPECT_EQ(folder.read("out.png"), "old");
        ASSERT_TRUE((*file)->commit().ok());
    }
    EXPECT_EQ(folder.read("out.png"), "new bytes");
    EXPECT_EQ(entriesIn(folder), 1u);

    // Dropped before its commit, as after a failed encoding: the target stays, no temporary.
    {
        auto file = AtomicFile::create(folder.file("out.png"));
        ASSERT_TRUE(file.ok());
        ASSERT_TRUE(writeText(**file, "half").ok());
    }
    EXPECT_EQ(folder.read("out.png"), "new bytes");
    EXPECT_EQ(entriesIn(folder), 1u);

    // The parent folder does not exist, so the failure comes at creation, before a byte is
    // written.
    auto nowhere = AtomicFile::create(folder.file("missing") / "out.png");
    ASSERT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error().message().find("out.png"), std::string::npos);
}

} // namespace
} // namespace terravik
