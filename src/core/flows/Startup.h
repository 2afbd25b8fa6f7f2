#pragma once

#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"
#include "core/session/SharedDataFiles.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace terravik {

// The part of start-up that needs no picture, in its fixed order: the shared data files of
// the home folder, mapkraft.ini, the tile rules, the display mode, the first scenario and the
// army kinds. The first step that fails stops the sequence and says which file and why.
// Started to open a scenario of its own, the editor sets up the default scenario in place of
// the configured one, which then need not be there. A save of the configured scenario that was
// cut short is settled first and, with `prompts`, the user told so.
enum class FirstScenario { Configured, Default };
Status runCoreStartup(Session& session, const std::filesystem::path& homeDir, int screenWidth,
                      FirstScenario first = FirstScenario::Configured,
                      UserPrompts* prompts = nullptr);

// The first steps of start-up alone, for tools that work on scenarios without a window: the
// name books and unit types of `homeDir`, mapkraft.ini and the tile rules it names. No
// scenario is opened and "Army.nm" is not needed.
Status loadSharedData(Session& session, const std::filesystem::path& homeDir);

// The scenario the editor starts with when mapkraft.ini names none: 100 × 100 cells of water.
void setUpDefaultScenario(Session& session);

// The folder of the configured scenario: the working directory, then Scenarios/Dir glued on
// as text (so "\Maps" is a subfolder and "Maps" extends the last folder's name), then a
// separator.
std::string configuredScenarioFolder(const std::filesystem::path& workingDir,
                                     const std::string& scnSubDir);

// One name a line, Windows-1251.
Result<std::vector<std::string>> readTextLines(const std::filesystem::path& path);
// The lines of a file's bytes, in UTF-8.
std::vector<std::string> decodeTextLines(std::string_view bytes);

} // namespace terravik
