#include "core/scenario/CityFile.h"

#include <vector>

namespace terravik {

Status ReadCities(TCityTable& table, const std::filesystem::path& path) {
    auto read = readFileBytes(path);
    if (!read)
        return read.error();
    return unpackCities(table, *read, path);
}

Status unpackCities(TCityTable& table, const Bytes& bytes, const std::filesystem::path& path) {
    std::size_t whole = bytes.size() / CityRecordSize;
    if (whole > std::size_t(MaxCities))
        return Error(describeFile(path) + ": запись " + std::to_string(MaxCities + 1) +
                     ": в файле больше " + std::to_string(MaxCities) + " городов (" +
                     std::to_string(whole) + ")");
    if (bytes.size() % CityRecordSize != 0)
        return Error(describeFile(path) + ": запись " + std::to_string(whole + 1) +
                     " обрезана: длина файла " + std::to_string(bytes.size()) + " байт не кратна " +
                     std::to_string(CityRecordSize));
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
    return writeFileAtomically(path, packCities(table));
}

} // namespace terravik
