#include "core/dialogs/RaceNameFile.h"

#include "core/common/FileIo.h"
#include "core/common/Paths.h"
#include "core/scenario/CityNameBook.h"
#include "core/text/Cp1251.h"
#include "core/text/TextLines.h"

namespace terravik {

std::filesystem::path raceNameFilePath() {
    return findIgnoringCase(std::filesystem::current_path(), RaceNameFileName);
}

Result<std::vector<std::string>> readRaceNameFile() {
    auto bytes = readFileBytes(raceNameFilePath());
    if (!bytes)
        return bytes.error();
    std::string text(bytes->begin(), bytes->end());
    std::vector<std::string> names;
    for (const std::string& line : splitLines(text))
        names.push_back(decodeCp1251(line));
    return names;
}

std::vector<std::string> raceListItems(std::vector<std::string> lines) {
    if (lines.size() > std::size_t(RaceCount))
        lines.resize(std::size_t(RaceCount));
    return lines;
}

Status writeRaceNameFile(const std::vector<std::string>& names) {
    std::string text = encodeCp1251(joinLinesCrLf(names));
    return writeFileBytes(raceNameFilePath(), Bytes(text.begin(), text.end()));
}

} // namespace terravik
