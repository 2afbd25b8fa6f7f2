/*
 * Turns two saves, held as lists of named byte strings, into a test verdict. sameFiles asks
 * firstFileDifference, which walks both lists by position and compares names before bytes, so the
 * same files in another order count as different. For a pair with unequal bytes, fileDifference
 * finds the first unequal offset and passes it to the reader for that extension. The readers rely
 * on the bytes being unequal: their last returns are worded for that case. In the messages the
 * value from `was` stands left of the one from `is`.
 */
#pragma once

// The files a save writes, compared so that a failure says where they first differ: the file,
// then the line of a descriptor, the layer and cell of a map, the record and field of a city or
// army table.

#include "core/common/LittleEndian.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyRecord.h"
#include "core/scenario/CityRecord.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace terravik::test {

struct SavedFile {
    std::string name;
    std::string bytes;
};
using SavedFiles = std::vector<SavedFile>;

namespace saved_files {

inline std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// Both arguments must deduce to one type that std::to_string takes; callers cast narrow fields to
// int.
template <class Value> std::string against(const Value& was, const Value& is) {
    return std::to_string(was) + " against " + std::to_string(is);
}

// Text after the last newline counts as a line even when empty: "a\r\nb" gives "a" and "b", while
// "a\n" gives "a" and "". A missing final newline therefore shows up as a missing line.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Dropping the carriage return lets a changed word be reported before a mere change of
        // line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(line);
        start = end + 1;
    }
    return result;
}

inline std::string descriptorDifference(const std::string& was, const std::string& is) {
    std::vector<std::string> a = lines(was), b = lines(is);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        std::string left = i < a.size() ? a[i] : "(no line)";
        std::string right = i < b.size() ? b[i] : "(no line)";
        if (left != right)
            return "line " + std::to_string(i + 1) + ": " + inQuotes(left) + " against " +
                   inQuotes(right);
    }
    // Since the texts of the lines match but the bytes do not, only carriage returns at line ends
    // can differ.
    return "the same lines, other line ends";
}

inline const std::uint8_t* bytesOf(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

inline std::string mapDifference(const std::string& was, const std::string& is, std::size_t at) {
    if (at < MapHeaderSize) {
        const char* fields[] = {"width", "height", "cell count"};
        // Rounds down to the start of the four-byte field: offset 6 gives field 4, the height.
        std::size_t field = at / 4 * 4;
        if (was.size() < field + 4 || is.size() < field + 4)
            return "the header";
        return "header " + std::string(fields[at / 4]) + ": " +
               against(loadI32(bytesOf(was) + field), loadI32(bytesOf(is) + field));
    }
    // The first difference lies past the header, so both files hold the same width and height, and
    // reading them from `was` serves for both.
    auto width = std::size_t(loadI32(bytesOf(was))),
         height = std::size_t(loadI32(bytesOf(was) + 4));
    // A layer is width * height bytes, one per cell, stored column after column. In a 40 by 30
    // map, 1265 bytes past the header is layer 1, Overlay, and cell 65: 65 / 30 + 1 is column 3
    // and 65 % 30 + 1 is row 6.
    std::size_t cell = (at - MapHeaderSize) % (width * height);
    std::size_t layer = (at - MapHeaderSize) / (width * height);
    const char* layers[] = {"Base", "Overlay", "Road"};
    // Going through uint8_t keeps a byte such as 200 from printing as a negative number where char
    // is signed.
    return std::string(layer < 3 ? layers[layer] : "past the layers") + ", cell (" +
           std::to_string(cell / height + 1) + ", " + std::to_string(cell % height + 1) +
           "): " + against(int(std::uint8_t(was[at])), int(std::uint8_t(is[at])));
}

// The offset picks only the record. The field named is the first unequal one in the order of the
// checks below, which need not be the one holding the byte at `at`.
inline std::string cityDifference(const std::string& was, const std::string& is, std::size_t at) {
    std::size_t record = at / CityRecordSize;
    std::size_t start = record * CityRecordSize;
    std::string where = "city record " + std::to_string(record + 1);
    // Unpacking needs a whole record in both files, so one that is absent or cut short ends here.
    if (was.size() < start + CityRecordSize || is.size() < start + CityRecordSize)
        return where + " is in one file only";
    TCityRec a = unpackCity(bytesOf(was) + start), b = unpackCity(bytesOf(is) + start);
    if (a.Id != b.Id)
        return where + ", Id: " + against(a.Id, b.Id);
    if (a.Name != b.Name)
        return where + ", Name: " + inQuotes(a.name()) + " against " + inQuotes(b.name());
    if (a.Owner != b.Owner)
        return where + ", Owner: " + against(int(a.Owner), int(b.Owner));
    if (a.Level != b.Level)
        return where + ", Level: " + against(int(a.Level), int(b.Level));
    if (a.Coastal != b.Coastal)
        return where + ", Coastal: " + against(int(a.Coastal), int(b.Coastal));
    if (a.X != b.X || a.Y != b.Y)
        return where + ", cell: (" + std::to_string(a.X) + ", " + std::to_string(a.Y) +
               ") against (" + std::to_string(b.X) + ", " + std::to_string(b.Y) + ")";
    // The fields checked above are equal, so all that can be given is the byte's offset within the
    // record, counted from 0.
    return where + ", byte " + std::to_string(at - start);
}

inline std::string armyDifference(const std::string& was, const std::string& is, std::size_t at) {
    std::size_t record = at / ArmyRecordSize;
    std::size_t start = record * ArmyRecordSize;
    std::string where = "army record " + std::to_string(record + 1);
    if (was.size() < start + ArmyRecordSize || is.size() < start + ArmyRecordSize)
        return where + " is in one file only";
    TArmyRec a, b;
    // TArmyRec keeps the raw record and its accessors read from that, so the bytes are copied in
    // without an unpacking step.
    std::copy_n(bytesOf(was) + start, ArmyRecordSize, a.Bytes.begin());
    std::copy_n(bytesOf(is) + start, ArmyRecordSize, b.Bytes.begin());
    if (a.Id() != b.Id())
        return where + ", Id: " + against(a.Id(), b.Id());
    if (a.Owner() != b.Owner())
        return where + ", Owner: " + against(int(a.Owner()), int(b.Owner()));
    if (a.Level() != b.Level())
        return where + ", Level: " + against(int(a.Level()), int(b.Level()));
    if (a.NameBytes() != b.NameBytes())
        return where + ", Name: " + inQuotes(a.Name()) + " against " + inQuotes(b.Name());
    if (a.X() != b.X() || a.Y() != b.Y())
        return where + ", cell: (" + std::to_string(a.X()) + ", " + std::to_string(a.Y()) +
               ") against (" + std::to_string(b.X()) + ", " + std::to_string(b.Y()) + ")";
    if (a.UnitType() != b.UnitType())
        return where + ", UnitType: " + against(int(a.UnitType()), int(b.UnitType()));
    return where + ", byte " + std::to_string(at - start);
}

// Where two versions of one file first differ, read by the kind its name ends in.
inline std::string fileDifference(const SavedFile& was, const SavedFile& is) {
    const std::string& a = was.bytes;
    const std::string& b = is.bytes;
    // The search is bounded by the shorter file, so neither iterator runs past its end. When one
    // file is the beginning of the other, `at` becomes the shorter length.
    auto at = std::size_t(std::mismatch(a.begin(),
                                        a.begin() + std::ptrdiff_t(std::min(a.size(), b.size())),
                                        b.begin())
                              .first -
                          a.begin());
    // Without a dot rfind gives npos, which min cuts to the name's length, leaving an empty
    // extension: "small.map" gives ".map", "small" gives "".
    std::string extension = was.name.substr(std::min(was.name.size(), was.name.rfind('.')));
    // Descriptors go before the length check because their comparison copes with unequal lengths
    // itself.
    if (extension == ".scn")
        return descriptorDifference(a, b);
    // Past this check `at` is a valid index into both files, which mapDifference needs when it
    // reads that byte from each.
    if (at == std::min(a.size(), b.size()))
        return "one ends where the other goes on: " + against(a.size(), b.size()) + " bytes";
    if (extension == ".map")
        return mapDifference(a, b, at);
    if (extension == ".cts")
        return cityDifference(a, b, at);
    if (extension == ".uts")
        return armyDifference(a, b, at);
    return "byte " + std::to_string(at);
}

} // namespace saved_files

// Where two saves first differ: nothing when they wrote the same files.
inline std::optional<std::string> firstFileDifference(const SavedFiles& was, const SavedFiles& is) {
    // Running to the longer list's end makes an extra file in either save a difference.
    for (std::size_t i = 0; i < std::max(was.size(), is.size()); ++i) {
        if (i >= was.size() || i >= is.size())
            return "file " + std::to_string(i + 1) + " is in one save only";
        if (was[i].name != is[i].name)
            return "file " + std::to_string(i + 1) + ": " + was[i].name + " against " + is[i].name;
        if (was[i].bytes != is[i].bytes)
            return was[i].name + ", " + saved_files::fileDifference(was[i], is[i]);
    }
    return std::nullopt;
}

// For EXPECT_TRUE: the same files, or a failure that says where they first differ.
inline ::testing::AssertionResult sameFiles(const SavedFiles& was, const SavedFiles& is) {
    if (auto difference = firstFileDifference(was, is))
        return ::testing::AssertionFailure() << "the saved files differ first at " << *difference;
    return ::testing::AssertionSuccess();
}

} // namespace terravik::test
