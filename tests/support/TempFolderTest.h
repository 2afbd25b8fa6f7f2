/*
 * Gives GoogleTest fixtures a temporary folder of their own, with text helpers built on byte
 * helpers that go through the core's file functions. A failed read or write is recorded as a test
 * failure inside the helper.
 */
#pragma once

#include "core/common/FileIo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace terravik::testing {

// A fixture with a fresh folder per test, removed afterwards, and byte-level file helpers.
class TempFolderTest : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name) const { return m_folder.file(name); }
    const std::filesystem::path& folder() const { return m_folder.path(); }

    void writeBytes(const std::string& name, const Bytes& bytes) const {
        // ASSERT_TRUE leaves only this helper, so the calling test runs on after a failed write.
        ASSERT_TRUE(writeFileBytes(file(name), bytes).ok());
    }
    void writeText(const std::string& name, std::string_view text) const {
        writeBytes(name, Bytes(text.begin(), text.end()));
    }
    Bytes readBytes(const std::string& name) const {
        auto bytes = readFileBytes(file(name), std::size_t(1) << 30);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is
        // recorded and yields empty bytes.
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? *bytes : Bytes();
    }
    std::string readText(const std::string& name) const {
        Bytes bytes = readBytes(name);
        return std::string(bytes.begin(), bytes.end());
    }
    // The names beginning with a dot: temporaries and journals of saves, and look-alikes.
    std::vector<std::string> hiddenFiles() const {
        // Directory iteration has no set order and does not enter subfolders, so callers should
        // not rely on the order of the names.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            if (entry.path().filename().string().front() == '.')
                names.push_back(entry.path().filename().string());
        return names;
    }

private:
    test::TempFolder m_folder;
};

} // namespace terravik::testing
