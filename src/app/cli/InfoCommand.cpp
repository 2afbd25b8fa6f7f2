/*
 * Reports what a scenario holds, either as a text summary with optional tab-separated listings or
 * as one JSON document. runInfo opens the scenario into a session, reads the race names, loads the
 * unit types only when armies are to be listed, and then passes the session and the labels to one
 * of the two kinds of printer. The printers run after every load has passed, so a failed load
 * gives an error and no half-printed report.
 */
#include "app/cli/CommandHandlers.h"
#include "app/cli/InfoJson.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/flows/Startup.h"

#include <iostream>

namespace terravik::cli {

namespace {

// The races' names, when the data folder has them: they only label the numbers. A race.nm
// that is there but cannot be read is an error, not a list without names.
Result<std::vector<std::string>> raceNames(const Session& session) {
    std::filesystem::path path = session.dataFile(RaceNameFileName);
    // Absence is tested before reading because a failure of readTextLines is passed on as an
    // error, and a missing file must not be one.
    if (isAbsent(path))
        return std::vector<std::string>();
    auto lines = readTextLines(path);
    if (!lines)
        return lines.error();
    return raceListItems(*lines);
}

// The race index and its name, in two fields of a listing; the name is empty when race.nm
// gives none.
std::string raceFields(int index, const std::vector<std::string>& names) {
    // The tab is written even without a name, so the columns after it keep their places: a
    // nameless race 3 gives "3", a tab and an empty field.
    return std::to_string(index) + "\t" + raceName(index, names).value_or("");
}

// The name shown in the summary's list of races.
std::string race(int index, const std::vector<std::string>& names) {
    auto name = raceName(index, names);
    return std::to_string(index) + (name ? " " + *name : "");
}

std::string fileOrNone(const std::string& name) {
    return name.empty() ? INTERFACE_TEXT("cli", "нет") : name;
}

void printSummary(const Session& session, const std::filesystem::path& descriptor,
                  const std::vector<std::string>& races) {
    const ScenarioState& scn = session.Scn;
    std::cout << INTERFACE_TEXT("cli", "Сценарий: ") << descriptor.string() << "\n"
              << INTERFACE_TEXT("cli", "Автор: ") << scn.ScnAuthor << "\n"
              << INTERFACE_TEXT("cli", "Описание: ") << scn.ScnDescription << "\n"
              << INTERFACE_TEXT("cli", "Деньги: ") << scn.ScnMoney << "\n"
              << INTERFACE_TEXT("cli", "Размер карты: ") << scn.MapW << " × " << scn.MapH << "\n"
              << INTERFACE_TEXT("cli", "Файл карты: ") << fileOrNone(scn.MapFileName) << "\n"
              << INTERFACE_TEXT("cli", "Файл городов: ") << fileOrNone(scn.CitiesFileName) << "\n"
              << INTERFACE_TEXT("cli", "Файл войск: ") << fileOrNone(scn.ArmiesFileName) << "\n"
              << INTERFACE_TEXT("cli", "Городов: ") << session.Cities.Count << "\n"
              << INTERFACE_TEXT("cli", "Войск: ") << session.Armies.Count << "\n"
              << INTERFACE_TEXT("cli", "Участвуют расы:");
    // Picks the separator: the first race follows the colon after a space, later ones follow a
    // comma. If it is still false after the loop, the line ends with the word for "none".
    bool any = false;
    for (int k = 1; k <= PlayerRaceCount; ++k)
        if (scn.raceOn(k)) {
            std::cout << (any ? ", " : " ") << race(k, races);
            any = true;
        }
    std::cout << (any ? "" : INTERFACE_TEXT("cli", " нет")) << "\n";
}

// Tab-separated, one record a line, for scripts as much as for reading.
void printCities(const Session& session, const std::vector<std::string>& races) {
    std::cout << INTERFACE_TEXT("cli",
                                "\nГорода\nномер\tимя\tвладелец\tимя владельца\tуровень\tx\ty\n");
    // The city and army tables are read by position from 1 to Count, not from 0, so an empty table
    // prints only its heading.
    for (int p = 1; p <= session.Cities.Count; ++p) {
        const TCityRec& city = session.Cities.at(p);
        // A city stores its owner as the race index + 1, so Owner 3 is printed as race 2. An Owner
        // of 0 would be printed as -1 with an empty name, since raceName accepts negative indexes.
        // The level is cast to int so that it prints as a number even if its type is
        // character-sized.
        std::cout << city.Id << "\t" << city.name() << "\t" << raceFields(city.Owner - 1, races)
                  << "\t" << int(city.Level) << "\t" << city.X << "\t" << city.Y << "\n";
    }
}

void printArmies(const Session& session, const std::vector<std::string>& races) {
    std::cout << INTERFACE_TEXT(
        "cli", "\nВойска\nномер\tимя\tвладелец\tимя владельца\tтип\tназвание типа\tуровень\tx"
               "\ty\n");
    for (int p = 1; p <= session.Armies.Count; ++p) {
        const TArmyRec& army = session.Armies.at(p);
        // Holds two columns, the type number and its name, with the tab between them added at
        // once. A number past the end of the type table leaves the name empty but keeps the
        // column.
        std::string type = std::to_string(army.UnitType()) + "\t";
        if (army.UnitType() < UnitTypeCount)
            type += session.UnitTypes.at(army.UnitType()).Name();
        // Unlike a city's Owner, an army's Owner() is already the race index and is used without
        // subtracting 1.
        std::cout << army.Id() << "\t" << army.Name() << "\t" << raceFields(army.Owner(), races)
                  << "\t" << type << "\t" << int(army.Level()) << "\t" << army.X() << "\t"
                  << army.Y() << "\n";
    }
}

} // namespace

CommandResult runInfo(const CommandLine& line) {
    auto session = newSession(line);
    std::filesystem::path descriptor = operandPath(line, 0);
    if (Status opened = openScenario(*session, descriptor); !opened)
        return opened.error();
    auto names = raceNames(*session);
    if (!names)
        return names.error();
    // The JSON report gets the operand as it was typed, while the text summary shows the full path
    // in descriptor. The names are moved out here, so later code must read them from labels.races.
    InfoLabels labels{line.operands[0], std::move(*names), false};
    // The JSON document always lists the armies; it names their types when the data folder
    // has them.
    bool json = line.has("--json");
    if (line.has("--armies") || json) {
        std::filesystem::path unitTypes = session->dataFile(UnitTypesFileName);
        Status read = session->UnitTypes.LoadUnitTypes(unitTypes);
        // With --armies any failure to load the types is an error. With --json alone a missing
        // file is tolerated, but one that is there and cannot be read still stops the command.
        if (!read && (line.has("--armies") || !isAbsent(unitTypes)))
            return read.error();
        // This is false only for --json without --armies when the file is absent; the JSON writer
        // then gives null for the type names.
        labels.unitTypesRead = read.ok();
    }
    // JSON takes precedence over the text form. --cities changes nothing here, because the
    // document lists the cities in any case.
    if (json) {
        printInfoJson(*session, labels);
        return ExitSuccess;
    }
    const std::vector<std::string>& races = labels.races;
    printSummary(*session, descriptor, races);
    if (line.has("--cities"))
        printCities(*session, races);
    if (line.has("--armies"))
        printArmies(*session, races);
    return ExitSuccess;
}

} // namespace terravik::cli
