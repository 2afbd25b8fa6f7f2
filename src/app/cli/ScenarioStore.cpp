/*
 * Runs the editor's open, save and save-as flows for a command, with the answers to their
 * questions set in CliPrompts beforehand. Each call builds its own prompts and window, and the
 * Session passed in carries the scenario from one call to the next. Failures come back as an Error
 * in the Status.
 */
#include "app/cli/ScenarioStore.h"

#include "app/cli/CliPrompts.h"
#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/flows/DescriptorNaming.h"
#include "core/flows/ScenarioFlows.h"

#include <cerrno>
#include <system_error>

namespace terravik::cli {

namespace {

Error existsAlready(const std::filesystem::path& file) {
    return Error(
        describeFile(file) +
        INTERFACE_TEXT("cli", ": уже существует; чтобы записать поверх, добавьте --force"));
}

} // namespace

std::unique_ptr<Session> newSession(const CommandLine& line) {
    auto session = std::make_unique<Session>();
    session->HomeDir = line.dataDir;
    session->InstalledDir = line.installedDataDir;
    return session;
}

Status openScenario(Session& session, const std::filesystem::path& descriptor) {
    // The editor's Open reads a missing descriptor as defaults; a command names one that is
    // there. Anything else in its place the descriptor's reader refuses for what it is.
    if (isAbsent(descriptor))
        return Error(describeFile(descriptor) + ": " + systemReason(ENOENT));
    CliPrompts prompts;
    prompts.fileToOpen = descriptor;
    CliWindow window;
    return ScenarioFlows(session, prompts, window).Open();
}

Status saveScenario(Session& session) {
    CliPrompts prompts;
    prompts.mayOverwrite = true;
    CliWindow window;
    return ScenarioFlows(session, prompts, window).Save();
}

Status saveScenarioAs(Session& session, const std::filesystem::path& target, bool force) {
    CliPrompts prompts;
    prompts.fileToSave = target;
    prompts.mayOverwrite = force;
    CliWindow window;
    if (Status saved = ScenarioFlows(session, prompts, window).SaveAs(); !saved)
        return saved;
    // A declined overwrite does not fail the flow, so it is read from the prompts afterwards;
    // without this check a refusal would pass for a save. The message names the descriptor derived
    // from the target, which may differ from the path as typed.
    if (prompts.overwriteRefused)
        return existsAlready(target.parent_path() / nameDescriptor(target.string()).scnName);
    return {};
}

Status checkNewFile(const std::filesystem::path& target, bool force) {
    std::error_code error;
    // With an error code `exists` does not throw: a path that cannot be examined counts as absent.
    if (!force && std::filesystem::exists(target, error))
        return existsAlready(target);
    return {};
}

} // namespace terravik::cli
