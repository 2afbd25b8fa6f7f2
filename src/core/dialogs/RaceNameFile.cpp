/*
 * Finds, reads and writes race.nm, decoding its bytes into lines on the way in and encoding names
 * as Windows-1251 on the way out; the path is looked up anew for each read or write, never
 * remembered.
 */
#include "core/dialogs/RaceNameFile.h"

#include "core/common/FileIo.h"
#include "core/common/Paths.h"
#include "core/flows/Startup.h"
#include "core/scenario/CityNameBook.h"
#include "core/text/Cp1251.h"
#include "core/text/TextLines.h"

namespace terravik {

std::filesystem::path raceNameFilePath() {
    return findIgnoringCase(std::filesystem::current_path(), RaceNameFileName);
}

RaceNameLines readRaceNameFile() {
    auto bytes = readFileBytes(raceNameFilePath(), MaxTextFileSize);
    if (!bytes)
        return bytes.error();
    return decodeTextLines(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::vector<std::string> raceListItems(std::vector<std::string> lines) {
    // The test keeps resize from padding a shorter list with empty names.
    if (lines.size() > std::size_t(RaceCount))
        lines.resize(std::size_t(RaceCount));
    return lines;
}

Status writeRaceNameFile(const std::vector<std::string>& names) {
    std::string text = encodeCp1251(joinLinesCrLf(names));
    return writeFileBytes(raceNameFilePath(), Bytes(text.begin(), text.end()));
}

} // namespace terravik
