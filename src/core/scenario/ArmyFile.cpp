#include "core/scenario/ArmyFile.h"

#include "core/common/InterfaceText.h"
#include "core/common/SafeFileSet.h"

#include <algorithm>
#include <vector>

namespace terravik {

namespace {

// The check reports more armies than the table holds instead of refusing them, but a file
// beyond one record for every army number holds nothing worth reading.
constexpr std::size_t MaxArmyRecordsRead = std::size_t(MaxArmyId);

Error recordError(const std::filesystem::path& path, std::uint64_t record,
                  const std::string& what) {
    return Error(describeFile(path) + INTERFACE_TEXT("core", ": запись ") + std::to_string(record) +
                 ": " + what);
}

// Judged from the length alone, so that a file of too many records is refused unread.
Status checkArmyFileLength(std::uint64_t size, const std::filesystem::path& path,
                           std::size_t maxRecords) {
    if (size < ArmyRecordSize)
        return {};
    std::uint64_t whole = size / ArmyRecordSize;
    if (size % ArmyRecordSize != 0)
        return recordError(path, whole + 1,
                           INTERFACE_TEXT("core", "обрезана: длина файла ") + std::to_string(size) +
                               INTERFACE_TEXT("core", " байт не кратна ") +
                               std::to_string(ArmyRecordSize));
    if (whole > maxRecords)
        return recordError(path, maxRecords + 1,
                           INTERFACE_TEXT("core", "в файле больше ") + std::to_string(maxRecords) +
                               INTERFACE_TEXT("core", " войск (") + std::to_string(whole) + ")");
    return {};
}

std::vector<TArmyRec> decodeArmyRecords(const Bytes& bytes) {
    if (bytes.size() < ArmyRecordSize)
        return {};
    std::vector<TArmyRec> armies(bytes.size() / ArmyRecordSize);
    for (std::size_t i = 0; i < armies.size(); ++i) {
        auto from = bytes.begin() + std::ptrdiff_t(i * ArmyRecordSize);
        std::copy(from, from + ArmyRecordSize, armies[i].Bytes.begin());
    }
    return armies;
}

} // namespace

Result<std::vector<TArmyRec>> readArmyRecords(const std::filesystem::path& path) {
    if (isAbsent(path))
        return std::vector<TArmyRec>();
    auto head = readFileHead(path, MaxArmyRecordsRead * ArmyRecordSize);
    if (!head)
        return head.error();
    if (Status length = checkArmyFileLength(head->size, path, MaxArmyRecordsRead); !length)
        return length.error();
    return decodeArmyRecords(head->bytes);
}

Status unpackArmies(TArmyTable& table, const Bytes& bytes, const std::filesystem::path& path) {
    if (Status length = checkArmyFileLength(bytes.size(), path, MaxArmies); !length)
        return length;
    std::vector<TArmyRec> armies = decodeArmyRecords(bytes);
    for (std::size_t i = 0; i < armies.size(); ++i) {
        std::int32_t id = armies[i].Id();
        if (id < 1 || id > MaxArmyId)
            return recordError(path, i + 1,
                               INTERFACE_TEXT("core", "номер войска ") + std::to_string(id) +
                                   INTERFACE_TEXT("core", " вне пределов 1..") +
                                   std::to_string(MaxArmyId));
    }
    table.assign(armies);
    return {};
}

Status ReadArmies(TArmyTable& table, const std::filesystem::path& path) {
    // Only a file that is not there at all reads as no armies: one behind a link to a drive
    // not mounted, or one that may not be read, would lose the scenario's armies at the next
    // save.
    if (isAbsent(path)) {
        table.ClearArmies();
        return {};
    }
    auto head = readFileHead(path, std::size_t(MaxArmies) * ArmyRecordSize);
    if (!head)
        return head.error();
    if (Status length = checkArmyFileLength(head->size, path, MaxArmies); !length)
        return length;
    return unpackArmies(table, head->bytes, path);
}

Bytes packArmies(const TArmyTable& table) {
    Bytes bytes;
    bytes.reserve(std::size_t(table.Count) * ArmyRecordSize);
    for (int p = 1; p <= table.Count; ++p)
        bytes.insert(bytes.end(), table.at(p).Bytes.begin(), table.at(p).Bytes.end());
    return bytes;
}

Status WriteArmies(const TArmyTable& table, const std::filesystem::path& path) {
    return saveFileSafely(path, packArmies(table));
}

} // namespace terravik
