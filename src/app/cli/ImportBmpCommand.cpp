/*
 * Makes a scenario from a picture: five colour options say which picture colour stands for which
 * kind of terrain, the first operand is the picture and the second the scenario to write. The
 * colours are parsed before the session is made and the picture read, so a mistyped option fails
 * early. Each step returns its error at once, and saving comes last, so an unreadable picture or a
 * failed import never reaches the save.
 */
#include "app/cli/CliPrompts.h"
#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "app/cli/StandardStreams.h"
#include "core/actions/MapActions.h"
#include "core/flows/Startup.h"
#include "render/ImportPixels.h"
#include "render/PictureFile.h"

#include <array>

namespace terravik::cli {

namespace {

Result<ImportColours> importColours(const CommandLine& line) {
    ImportColours colours;
    const std::array<std::pair<const char*, ColourValue*>, 5> fields = {{
        {"--water", &colours.water},
        {"--mountains", &colours.mountains},
        {"--rivers", &colours.rivers},
        {"--deserts", &colours.deserts},
        {"--forests", &colours.forests},
    }};
    // colourOption fails on an absent option as well as a malformed one, so all five are required.
    // The first bad one in table order is the one reported.
    for (auto [option, field] : fields) {
        auto colour = colourOption(line, option);
        if (!colour)
            return colour.error();
        *field = *colour;
    }
    return colours;
}

} // namespace

CommandResult runImportBmp(const CommandLine& line) {
    auto colours = importColours(line);
    if (!colours)
        return colours.error();
    auto session = newSession(line);
    if (Status loaded = loadSharedData(*session, line.dataDir); !loaded)
        return loaded.error();
    InputSource source = inputSource(line, 0);
    auto bytes = readInput(source);
    if (!bytes)
        return bytes.error();
    const std::filesystem::path& pictureFile = source.path;
    auto picture = decodeImportPicture(*bytes, pictureFile);
    if (!picture)
        return picture.error();
    CliWindow window;
    EditActions actions(*session);
    if (Status imported =
            importMap(actions, *colours, picturePixels(*picture, pictureFile), window);
        !imported)
        return imported.error();
    if (Status saved = saveScenarioAs(*session, operandPath(line, 1), line.has("--force")); !saved)
        return saved.error();
    return ExitSuccess;
}

} // namespace terravik::cli
