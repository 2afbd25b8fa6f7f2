/*
 * Runs three commands that open a scenario and save it again: one saves it under a second path,
 * the other two change the map and save through the session with no new path. The two that change
 * the map use the session's random source, which seedRandom sets up before the scenario is opened,
 * so a malformed seed is reported first. Each step returns its error at once, so saving is reached
 * only when everything before it succeeded.
 */
#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "core/actions/MapActions.h"
#include "core/flows/Startup.h"

namespace terravik::cli {

namespace {

Status seedRandom(Session& session, const CommandLine& line) {
    auto seed = seedOption(line, "--seed");
    if (!seed)
        return seed.error();
    // The outer result holds an optional, so this asks whether a seed was given, not whether it is
    // nonzero: --seed 0 is used as a seed, and only an absent option takes the clock.
    if (*seed)
        session.Random.seed(**seed);
    else
        session.Random.seedFromClock();
    return {};
}

} // namespace

CommandResult runSaveAs(const CommandLine& line) {
    auto session = newSession(line);
    if (Status opened = openScenario(*session, operandPath(line, 0)); !opened)
        return opened.error();
    if (Status saved = saveScenarioAs(*session, operandPath(line, 1), line.has("--force")); !saved)
        return saved.error();
    return ExitSuccess;
}

// The editor's rendering command over the whole map. Without a view, the river variants are
// picked over the whole map too, so no corner of it is left to where a view happened to be.
CommandResult runRender(const CommandLine& line) {
    auto session = newSession(line);
    if (Status loaded = loadSharedData(*session, line.dataDir); !loaded)
        return loaded.error();
    if (Status seeded = seedRandom(*session, line); !seeded)
        return seeded.error();
    if (Status opened = openScenario(*session, operandPath(line, 0)); !opened)
        return opened.error();
    MapPasses passes = wholeMapPasses(session->Map);
    // Overrides whatever wholeMapPasses chose for roads, so that they are included only on
    // request.
    passes.roads = line.has("--roads");
    EditActions actions(*session);
    renderMap(actions, passes);
    if (Status saved = saveScenario(*session); !saved)
        return saved.error();
    return ExitSuccess;
}

CommandResult runDiversify(const CommandLine& line) {
    auto session = newSession(line);
    if (Status seeded = seedRandom(*session, line); !seeded)
        return seeded.error();
    if (Status opened = openScenario(*session, operandPath(line, 0)); !opened)
        return opened.error();
    EditActions actions(*session);
    diversifyMap(actions);
    // Reached only after the pass has run on the session, since the save takes its data from
    // there.
    if (Status saved = saveScenario(*session); !saved)
        return saved.error();
    return ExitSuccess;
}

} // namespace terravik::cli
