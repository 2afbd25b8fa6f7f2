#pragma once

#include <string>
#include <vector>

namespace terravik {

inline constexpr char EditorVersion[] = "1.1";

// What the editor's arguments ask for: a start in a folder (the one optional argument), or
// only the usage or the version, printed without opening a window.
enum class EditorRequest { Start, Help, Version };

// `arguments` without the program's name. Any --help or -h asks for the usage, else any
// --version for the version.
EditorRequest editorRequest(const std::vector<std::string>& arguments);

std::string editorUsage();
std::string editorVersionLine();

} // namespace terravik
