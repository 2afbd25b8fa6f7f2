#pragma once

#include "core/common/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char EditorVersion[] = "1.1";

// What the editor's arguments ask for: a start (in a folder, or with a scenario to open),
// only the usage or the version, printed without opening a window, or nothing at all when the
// arguments are wrong.
enum class EditorRequest { Start, Help, Version, Refuse };

struct EditorArguments {
    EditorRequest request = EditorRequest::Start;
    std::string target;  // the one operand: a data folder or a scenario's descriptor
    std::string refusal; // what is wrong with the arguments, for Refuse
};

// `arguments` without the program's name. Any --help or -h asks for the usage, else any
// --version for the version; an unknown option or a second operand is refused. "--" ends the
// options, so that a name beginning with a dash can follow it.
EditorArguments parseEditorArguments(const std::vector<std::string>& arguments);

// Where the operand sends the start: into a folder, as if the editor had been launched there,
// or to a scenario opened once the window is up, in the data folder the editor finds alone.
struct EditorStart {
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> scenario; // absolute, since the start moves elsewhere
};

// An operand that names neither a folder nor a file is an error naming it.
Result<EditorStart> editorStartFor(const std::string& target);

// The one line said when no window can open: none of the platform, an X display or a Wayland
// one is given. Empty when one is, though it may still fail to open.
std::string missingDisplayReason(const char* qpaPlatform, const char* display,
                                 const char* waylandDisplay);

// The usage as `--help` prints it, and its parts for the manual page (HelpText.h).
std::string editorUsage();
std::string editorVersionLine();

} // namespace terravik
