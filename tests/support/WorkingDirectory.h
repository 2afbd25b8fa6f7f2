#pragma once

#include <filesystem>

namespace terravik::test {

// The flows change the working directory as the file dialogs do; tests put it back.
class KeepWorkingDirectory {
public:
    KeepWorkingDirectory() : m_saved(std::filesystem::current_path()) {}
    ~KeepWorkingDirectory() { std::filesystem::current_path(m_saved); }
    KeepWorkingDirectory(const KeepWorkingDirectory&) = delete;
    KeepWorkingDirectory& operator=(const KeepWorkingDirectory&) = delete;

private:
    std::filesystem::path m_saved;
};

} // namespace terravik::test
