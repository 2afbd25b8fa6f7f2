#pragma once

#include "core/map/CellCodes.h"
#include "core/map/MapFile.h"
#include "core/map/MapGrid.h"
#include "core/scenario/ArmyRecord.h"
#include "core/scenario/CityFile.h"
#include "core/scenario/CityTable.h"
#include "core/text/Cp1251.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace terravik::test {

inline const std::filesystem::path CliProgram = TERRAVIK_CLI_PROGRAM;
inline const std::filesystem::path DataFolder = TERRAVIK_CLI_DATA_DIR;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The shell command that runs the tool with `args`, with the shipped data folder unless the
// arguments name another, in `locale` (C keeps the tool's texts Russian, whatever the machine's).
inline std::string cliCommand(const std::vector<std::string>& args, bool withData = true,
                              const std::string& locale = "C.UTF-8") {
    std::string command = "LC_ALL=" + quoted(locale) + " " + quoted(CliProgram.string());
    // A blank and the word apart: GCC 12 takes `" " + quoted(arg)` inlined here for a copy
    // beyond any object's size and warns.
    for (const std::string& arg : args) {
        command += ' ';
        command += quoted(arg);
    }
    if (withData)
        command += " --data " + quoted(DataFolder.string());
    return command;
}

inline std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the tool in `folder`; `input`, when given, comes through a pipe on standard input.
inline CliRun runCliIn(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       bool withData = true, const std::optional<std::string>& input = {},
                       const std::string& locale = "C.UTF-8") {
    std::string command = "cd " + quoted(folder.string()) + " && ";
    if (input) {
        std::ofstream(folder / ".cli-in", std::ios::binary) << *input;
        command += "cat .cli-in | ";
    }
    command += cliCommand(args, withData, locale) + " >.cli-out 2>.cli-err";
    CliRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readWhole(folder / ".cli-out");
    run.err = readWhole(folder / ".cli-err");
    for (const char* name : {".cli-in", ".cli-out", ".cli-err"})
        std::filesystem::remove(folder / name);
    return run;
}

inline CliRun runCli(const TempFolder& folder, const std::vector<std::string>& args,
                     bool withData = true) {
    return runCliIn(folder.path(), args, withData);
}

// An import of `picture` into `target` with the five colours given: blue water, grey mountains.
inline std::vector<std::string> importArgs(const std::string& picture, const std::string& target) {
    return {"import",   picture,  target,      "--water", "0000FF",    "--mountains", "808080",
            "--rivers", "00FFFF", "--deserts", "FFFF00",  "--forests", "008000"};
}

inline int lineCount(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\n'));
}

// A small scenario written straight into its four files, so that a test can give it faults
// that the editor would never save.
struct ScenarioFixture {
    int width = 10;
    int height = 8;
    int descriptorWidth = 10;
    int descriptorHeight = 8;
    std::unique_ptr<TMapGrid> map = std::make_unique<TMapGrid>();
    std::unique_ptr<TCityTable> cities = std::make_unique<TCityTable>();
    std::vector<TArmyRec> armies;
    std::string mapName = "s.map";
    std::string citiesName = "s.cts";
    std::string armiesName = "s.uts";
    std::string settings; // more lines of the [Files] section, in UTF-8

    // Land with one city at (2, 2) and one army at (3, 3): nothing to find.
    ScenarioFixture() {
        map->NewMap(width, height, codes::Land, {width, height});
        map->SetCell(2, 2, codes::City);
        cities->AddCity(2, 2, "Северск", 2, 40, 0);
        armies.push_back(army(1, 3, 3));
    }

    static TArmyRec army(std::int32_t id, int x, int y) {
        TArmyRec rec;
        rec.setId(id);
        rec.setName("Дружина " + std::to_string(id));
        rec.setOwner(1);
        rec.setLevel(1);
        rec.setUnitType(2);
        rec.setX(x);
        rec.setY(y);
        return rec;
    }

    void write(const TempFolder& folder, const std::string& scnName = "s.scn") const {
        writeTo(folder.path(), scnName);
    }

    void writeTo(const std::filesystem::path& dir, const std::string& scnName = "s.scn") const {
        auto put = [&](const std::string& name, const std::string& bytes) {
            std::ofstream(dir / name, std::ios::binary) << bytes;
        };
        put(scnName, "[Files]\r\nMap=" + mapName + "\r\nCities=" + citiesName +
                         "\r\nUnits=" + armiesName + "\r\n" + encodeCp1251(settings) +
                         "[MapSize]\r\nX=" + std::to_string(descriptorWidth) +
                         "\r\nY=" + std::to_string(descriptorHeight) + "\r\n");
        Bytes mapBytes = encodeMap(*map, {width, height});
        if (!mapName.empty())
            put(mapName, std::string(mapBytes.begin(), mapBytes.end()));
        Bytes cityBytes = packCities(*cities);
        put(citiesName, std::string(cityBytes.begin(), cityBytes.end()));
        std::string armyBytes;
        for (const TArmyRec& rec : armies)
            armyBytes.append(rec.Bytes.begin(), rec.Bytes.end());
        put(armiesName, armyBytes);
    }
};

// The files of the folder, for showing that a failed command left nothing behind.
inline std::vector<std::string> filesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace terravik::test
