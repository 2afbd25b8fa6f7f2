#include "core/scenario/ArmyFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace terravik {

namespace {

Error recordError(const std::filesystem::path& path, std::size_t record, const std::string& what) {
    return Error(describeFile(path) + ": запись " + std::to_string(record) + ": " + what);
}

} // namespace

namespace {

Result<std::vector<TArmyRec>> decodeArmyRecords(const Bytes& bytes,
                                                const std::filesystem::path& path) {
    if (bytes.size() < ArmyRecordSize)
        return std::vector<TArmyRec>();
    std::size_t whole = bytes.size() / ArmyRecordSize;
    if (bytes.size() % ArmyRecordSize != 0)
        return recordError(path, whole + 1,
                           "обрезана: длина файла " + std::to_string(bytes.size()) +
                               " байт не кратна " + std::to_string(ArmyRecordSize));
    std::vector<TArmyRec> armies(whole);
    for (std::size_t i = 0; i < whole; ++i) {
        auto from = bytes.begin() + std::ptrdiff_t(i * ArmyRecordSize);
        std::copy(from, from + ArmyRecordSize, armies[i].Bytes.begin());
    }
    return armies;
}

} // namespace

Result<std::vector<TArmyRec>> readArmyRecords(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::vector<TArmyRec>();
    auto bytes = readFileBytes(path);
    if (!bytes)
        return bytes.error();
    return decodeArmyRecords(*bytes, path);
}

Status unpackArmies(TArmyTable& table, const Bytes& bytes, const std::filesystem::path& path) {
    auto armies = decodeArmyRecords(bytes, path);
    if (!armies)
        return armies.error();
    if (armies->size() > std::size_t(MaxArmies))
        return recordError(path, MaxArmies + 1,
                           "в файле больше " + std::to_string(MaxArmies) + " войск (" +
                               std::to_string(armies->size()) + ")");
    for (std::size_t i = 0; i < armies->size(); ++i) {
        std::int32_t id = (*armies)[i].Id();
        if (id < 1 || id > MaxArmyId)
            return recordError(path, i + 1,
                               "номер войска " + std::to_string(id) + " вне пределов 1.." +
                                   std::to_string(MaxArmyId));
    }
    table.assign(*armies);
    return {};
}

Status ReadArmies(TArmyTable& table, const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        table.ClearArmies();
        return {};
    }
    auto bytes = readFileBytes(path);
    if (!bytes)
        return bytes.error();
    return unpackArmies(table, *bytes, path);
}

Bytes packArmies(const TArmyTable& table) {
    Bytes bytes;
    bytes.reserve(std::size_t(table.Count) * ArmyRecordSize);
    for (int p = 1; p <= table.Count; ++p)
        bytes.insert(bytes.end(), table.at(p).Bytes.begin(), table.at(p).Bytes.end());
    return bytes;
}

Status WriteArmies(const TArmyTable& table, const std::filesystem::path& path) {
    return writeFileAtomically(path, packArmies(table));
}

} // namespace terravik
