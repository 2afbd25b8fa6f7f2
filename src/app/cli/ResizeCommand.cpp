/*
 * Resizes a scenario's map and saves the result to a second path. The options are parsed first;
 * then the shared data and the scenario are loaded, the resize is checked, and the cities and
 * armies that would fall outside the new map are collected. If there are some and dropping them
 * was not allowed, the command stops there with a message naming them. Otherwise it resizes, saves
 * and lists what was removed, using recordTexts for both the refusal and the list.
 */
#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "core/actions/MapSizeActions.h"
#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/dialogs/NewScenarioForm.h"
#include "core/flows/Startup.h"

#include <iostream>

namespace terravik::cli {

namespace {

// A refusal names this many of the records at most; the counts say how many there are.
constexpr std::size_t NamedAtMost = 10;

std::vector<std::string> recordTexts(const RecordsOutside& records) {
    std::vector<std::string> texts;
    for (const RecordOutside& city : records.cities)
        texts.push_back(cityText(city));
    for (const RecordOutside& army : records.armies)
        texts.push_back(armyText(army));
    return texts;
}

Error outsideRefusal(const std::filesystem::path& scenario, const RecordsOutside& outside) {
    std::vector<std::string> texts = recordTexts(outside);
    std::string named;
    // At most ten are named and the rest counted: with 13 records the text names ten and then says
    // that there are 3 more. Cities come before armies in the list, so armies are the first to go
    // unnamed.
    for (std::size_t i = 0; i < texts.size() && i < NamedAtMost; ++i)
        named += (i ? ", " : "") + texts[i];
    if (texts.size() > NamedAtMost)
        named += INTERFACE_TEXT("cli", " и ещё ") + std::to_string(texts.size() - NamedAtMost);
    return Error(describeFile(scenario) +
                 INTERFACE_TEXT("cli", ": вне новой карты окажутся городов: ") +
                 std::to_string(outside.cities.size()) + INTERFACE_TEXT("cli", ", войск: ") +
                 std::to_string(outside.armies.size()) + " (" + named +
                 INTERFACE_TEXT("cli", "); чтобы удалить их, добавьте --drop-outside"));
}

Result<MapResize> resizeOptions(const CommandLine& line) {
    auto size = mapSizeOption(line, "--size");
    if (!size)
        return size.error();
    auto offset = offsetOption(line, "--offset");
    if (!offset)
        return offset.error();
    auto filler = fillOption(line, "--fill");
    if (!filler)
        return filler.error();
    // The values are given by position, so their order must match the fields of MapResize.
    // fillOption returns a place in the list, which is turned into the map code here.
    return MapResize{size->width,
                     size->height,
                     offset->x,
                     offset->y,
                     FillerCodes[std::size_t(*filler)],
                     line.has("--drop-outside")};
}

} // namespace

// "Размер карты…" without the dialog: where the dialog asks before it removes cities or
// armies, the command refuses unless --drop-outside allows it, and then lists them.
CommandResult runResize(const CommandLine& line) {
    auto resize = resizeOptions(line);
    if (!resize)
        return resize.error();
    const std::filesystem::path scenario = operandPath(line, 0);
    auto session = newSession(line);
    if (Status loaded = loadSharedData(*session, line.dataDir); !loaded)
        return loaded.error();
    if (Status opened = openScenario(*session, scenario); !opened)
        return opened.error();
    if (Status possible = checkMapResize(*session, *resize); !possible)
        return Error(describeFile(scenario) + ": " + possible.message());
    // The check comes before resizeMap, so a refused command leaves the session's map as it was
    // and writes nothing. With --drop-outside the list is not used here; the records to report
    // come from resizeMap.
    if (RecordsOutside outside = recordsOutside(*session, *resize);
        !outside.empty() && !resize->dropOutside)
        return outsideRefusal(scenario, outside);
    EditActions actions(*session);
    auto dropped = resizeMap(actions, *resize);
    if (!dropped)
        return Error(describeFile(scenario) + ": " + dropped.message());
    if (Status saved = saveScenarioAs(*session, operandPath(line, 1), line.has("--force")); !saved)
        return saved.error();
    // Printed only after the save has succeeded, so a failed save never claims that records were
    // removed. When nothing was dropped, nothing is printed.
    for (const std::string& text : recordTexts(*dropped))
        std::cout << INTERFACE_TEXT("cli", "удалено: ") << text << "\n";
    return ExitSuccess;
}

} // namespace terravik::cli
