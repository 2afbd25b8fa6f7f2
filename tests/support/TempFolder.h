/*
 * Owns a randomly named directory for as long as the object lives, and reads and writes whole
 * files in it by name.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace terravik::test {

// A fresh folder under the system's temporary folder, removed with the fixture.
class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        m_path = std::filesystem::temp_directory_path() /
                 ("terravik-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // With an error code remove_all reports a failed removal there instead of throwing, which
        // in a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

    void write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps line ends exactly as the test gave them.
        std::ofstream out(file(name), std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_path;
};

} // namespace terravik::test
