#pragma once

#include <filesystem>
#include <string>

namespace terravik {

// Configured names come from a system whose separator is the backslash.
std::string withNativeSeparators(std::string name);

// The game's data files come from a system where letter case does not matter: finds
// `name` (which may hold folders) below `folder` ignoring the case of every component.
// Gives the exact path when it exists, else the first case-insensitive match, else the
// path as written, so the caller's open fails with "file not found" on the right name.
std::filesystem::path findIgnoringCase(const std::filesystem::path& folder,
                                       const std::string& name);

// The last component of a name written with either separator.
std::string filePart(const std::string& name);

// True for a bare file name: no folder part, not "." or "..".
bool isBareFileName(const std::string& name);

} // namespace terravik
