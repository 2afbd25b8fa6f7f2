/*
 * Makes new scenarios, blank or generated, by running the editor's New flow with a form filled
 * from the options in place of a dialog. Both commands read their options first, then make the
 * scenario in a fresh session and save it last, so a bad option or a failed step ends the command
 * before saving begins.
 */
#include "app/cli/CliPrompts.h"
#include "app/cli/CommandHandlers.h"
#include "app/cli/MapGeneration.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "core/dialogs/NewScenarioForm.h"
#include "core/flows/ScenarioFlows.h"
#include "core/flows/Startup.h"

namespace terravik::cli {

namespace {

// The New flow with its dialog filled in from the command line.
Status makeNewScenario(Session& session, MapSize size, int filler) {
    NewScenarioForm form;
    form.widthText = std::to_string(size.width);
    form.heightText = std::to_string(size.height);
    form.filling = filler;
    CliPrompts prompts;
    CliWindow window;
    // Captures by reference, which holds because the flow runs within this function.
    window.newScenarioDialog = [&] {
        return form.create(session, prompts, [] { return Status(); });
    };
    if (Status made = ScenarioFlows(session, prompts, window).NewScenario(); !made)
        return made;
    // The flow can return success although the form showed an error; CliPrompts kept the first
    // such text.
    if (prompts.error)
        return Error("--size: " + *prompts.error);
    return {};
}

} // namespace

CommandResult runNew(const CommandLine& line) {
    auto size = mapSizeOption(line, "--size");
    if (!size)
        return size.error();
    auto filler = fillOption(line, "--fill");
    if (!filler)
        return filler.error();
    auto session = newSession(line);
    if (Status made = makeNewScenario(*session, *size, *filler); !made)
        return made.error();
    if (Status saved = saveScenarioAs(*session, operandPath(line, 0), line.has("--force")); !saved)
        return saved.error();
    return ExitSuccess;
}

CommandResult runGenerate(const CommandLine& line) {
    auto size = mapSizeOption(line, "--size");
    if (!size)
        return size.error();
    auto seed = seedOption(line, "--seed");
    if (!seed)
        return seed.error();
    auto session = newSession(line);
    if (Status loaded = loadSharedData(*session, line.dataDir); !loaded)
        return loaded.error();
    // The outer result says whether the option was valid, the inner optional whether it was given.
    // Seeding comes before the map is made and generated, so both start from the given number.
    if (*seed)
        session->Random.seed(**seed);
    if (Status made = makeNewScenario(*session, *size, 0); !made)
        return made.error();
    if (Status generated = generateScenario(*session, session->Random); !generated)
        return generated.error();
    if (Status saved = saveScenarioAs(*session, operandPath(line, 0), line.has("--force")); !saved)
        return saved.error();
    return ExitSuccess;
}

} // namespace terravik::cli
