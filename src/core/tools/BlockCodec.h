#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/tools/MapBlock.h"

#include <cstddef>
#include <cstdint>

namespace terravik {

// A block on the clipboard, under a MIME type of this program's own, so that it travels between
// two scenarios of one run and between two editors. Little-endian:
//
//   offset  size  field
//        0     8  "TRVKBLCK"
//        8     2  version, 1
//       10     2  width in cells, 1..402
//       12     2  height in cells, 1..340
//       14     2  cities, 0..400
//       16     2  armies, 0..500
//       18     2  0
//       20     4  CRC-32 of all that follows
//       24  W × H the ground codes, column by column, then the rivers, then the roads
//             36  a city record each, its place counted from the block's top-left cell (1, 1)
//             84  an army record each, placed the same way
inline constexpr char BlockMimeType[] = "application/x-terravik-block";
inline constexpr std::size_t BlockHeaderSize = 24;
inline constexpr std::uint16_t BlockVersion = 1;

Bytes encodeBlock(const MapBlock& block);

// The block the bytes hold, or why they hold none: another program's data, a later version,
// damaged or cut bytes, sizes or counts out of range, a city or an army off the block, a city
// off a city's cell, or a city's cell without its city. The layers and the records' other
// fields are taken as a map file and the tables take them.
Result<MapBlock> decodeBlock(const Bytes& bytes);

} // namespace terravik
