/*
 * Gives file tests a private folder under the system's temporary directory, with helpers that
 * write and read files there by name. A derived fixture that overrides SetUp must call this one
 * before it uses a helper, since the folder path is set there.
 */
#pragma once

#include "core/common/FileIo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace terravik::testing {

// A fresh folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        m_folder = std::filesystem::temp_directory_path() /
                   ("terravik-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path file(const std::string& name) const { return m_folder / name; }
    const std::filesystem::path& folder() const { return m_folder; }

    void writeBytes(const std::string& name, const Bytes& bytes) const {
        ASSERT_TRUE(writeFileBytes(file(name), bytes).ok());
    }
    void writeText(const std::string& name, std::string_view text) const {
        writeBytes(name, Bytes(text.begin(), text.end()));
    }
    Bytes readBytes(const std::string& name) const {
        auto bytes = readFileBytes(file(name));
        // An ASSERT cannot be used in a function that returns a value, so a failed read is
        // recorded and the test goes on with empty bytes.
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? *bytes : Bytes();
    }
    std::string readText(const std::string& name) const {
        Bytes bytes = readBytes(name);
        return std::string(bytes.begin(), bytes.end());
    }

  private:
    std::filesystem::path m_folder;
};

} // namespace terravik::testing
