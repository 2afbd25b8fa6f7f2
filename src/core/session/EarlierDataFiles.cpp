#include "core/session/EarlierDataFiles.h"

#include <algorithm>
#include <string_view>

namespace terravik {

namespace {

struct EarlierFile {
    std::string_view relative;
    CopiedFile file;
};

// The data folder of 1.1 as the generator wrote it (the same bytes on every build), the last
// release whose first start copied the whole folder without a record. Every copy made since is
// recorded, so the list is complete; a line removed would leave that file of 1.1's users
// behind every update.
constexpr EarlierFile EarlierFiles[] = {
    {"Army.nm", {155, 0x608dce31}},
    {"Icons.how", {12688, 0xd91dc827}},
    {"Roads.bmp", {606374, 0xe6661a0c}},
    {"armies.dat", {3600, 0x2ef0e6b6}},
    {"citnames.dat", {5868, 0x00674747}},
    {"flags.bmp", {2154, 0x56f69cf0}},
    {"mapkraft.ini", {116, 0x8638b932}},
    {"race.nm", {114, 0xb7146c13}},
    {"rnames.dat", {15612, 0xfc4926fa}},
    {"terrain.bmp", {680574, 0xbf09d9b6}},
    {"units.bmp", {81222, 0x8d3202ec}},
    {"Scenario/continent.cts", {2160, 0x28def2fa}},
    {"Scenario/continent.map", {410052, 0x7bf0bb64}},
    {"Scenario/continent.scn", {377, 0xa7b15480}},
    {"Scenario/continent.uts", {10080, 0x49d0e2bf}},
    {"Scenario/islands.cts", {576, 0x00babe9b}},
    {"Scenario/islands.map", {34572, 0x4c7a1d4f}},
    {"Scenario/islands.scn", {359, 0xdb791e3a}},
    {"Scenario/islands.uts", {2352, 0x743723d3}},
};

} // namespace

bool installedByEarlierRelease(const std::string& relative, const CopiedFile& file) {
    return std::any_of(std::begin(EarlierFiles), std::end(EarlierFiles),
                       [&](const EarlierFile& earlier) {
                           return earlier.relative == relative && earlier.file == file;
                       });
}

} // namespace terravik
