#pragma once

#include "app/cli/CommandLine.h"
#include "core/common/Result.h"
#include "core/session/Session.h"

#include <filesystem>
#include <memory>

namespace terravik::cli {

// A session for one command, reading the shared data from the command's data folders: nothing
// read yet. Sessions are large, so they live on the heap.
std::unique_ptr<Session> newSession(const CommandLine& line);

// Opens the scenario through the editor's Open flow. A descriptor that does not exist is an
// error, not a scenario of defaults.
Status openScenario(Session& session, const std::filesystem::path& descriptor);

// The editor's Save, replacing the open scenario's files.
Status saveScenario(Session& session);

// The editor's Save as: a fresh descriptor and data files named after the target's base name.
// An existing descriptor is replaced only when `force` is set.
Status saveScenarioAs(Session& session, const std::filesystem::path& target, bool force);

// Refuses to replace an existing file without `force`.
Status checkNewFile(const std::filesystem::path& target, bool force);

} // namespace terravik::cli
