/*
 * Loads and saves the city table as a run of fixed-size records. Reading checks the file length
 * first, then unpackCities decodes the records into a separate vector and hands it to the table in
 * one step. Writing packs the records in table order into one buffer before saveFileSafely is
 * called, so position in the table is position in the file.
 */
#include "core/scenario/CityFile.h"

#include "core/common/InterfaceText.h"
#include "core/common/SafeFileSet.h"

#include <vector>

namespace terravik {

namespace {

// Judged from the length alone, so that a file of too many records is refused unread.
Status checkCityFileLength(std::uint64_t size, const std::filesystem::path& path) {
    // For 100 bytes whole is 2 with 28 left over, so the error names record 3 as cut. The count is
    // tested before the remainder, so a file that fails both is reported as holding too many
    // cities.
    std::uint64_t whole = size / CityRecordSize;
    if (whole > std::uint64_t(MaxCities))
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": запись ") +
                     std::to_string(MaxCities + 1) + INTERFACE_TEXT("core", ": в файле больше ") +
                     std::to_string(MaxCities) + INTERFACE_TEXT("core", " городов (") +
                     std::to_string(whole) + ")");
    if (size % CityRecordSize != 0)
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": запись ") +
                     std::to_string(whole + 1) + INTERFACE_TEXT("core", " обрезана: длина файла ") +
                     std::to_string(size) + INTERFACE_TEXT("core", " байт не кратна ") +
                     std::to_string(CityRecordSize));
    // An empty file passes both tests and gives an empty table.
    return {};
}

} // namespace

Status ReadCities(TCityTable& table, const std::filesystem::path& path) {
    // The limit is the size of a full table. The check below uses head->size rather than the
    // number of bytes held, so a longer file is still recognised as too long.
    auto head = readFileHead(path, std::size_t(MaxCities) * CityRecordSize);
    if (!head)
        return head.error();
    if (Status length = checkCityFileLength(head->size, path); !length)
        return length;
    return unpackCities(table, head->bytes, path);
}

Status unpackCities(TCityTable& table, const Bytes& bytes, const std::filesystem::path& path) {
    // Repeated here because this function can also be called directly with bytes that ReadCities
    // has not checked.
    if (Status length = checkCityFileLength(bytes.size(), path); !length)
        return length;
    std::size_t whole = bytes.size() / CityRecordSize;
    // The table is touched only by assign, after the length check and the decoding, so a refused
    // file leaves it as it was.
    std::vector<TCityRec> cities;
    cities.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i)
        cities.push_back(unpackCity(bytes.data() + i * CityRecordSize));
    table.assign(cities);
    return {};
}

Bytes packCities(const TCityTable& table) {
    Bytes bytes;
    bytes.reserve(std::size_t(table.Count) * CityRecordSize);
    for (int p = 1; p <= table.Count; ++p) {
        CityRecordImage image = packCity(table.at(p));
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

Status WriteCities(const TCityTable& table, const std::filesystem::path& path) {
    return saveFileSafely(path, packCities(table));
}

} // namespace terravik
