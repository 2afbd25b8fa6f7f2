/*
 * Continues a running CRC-32 through zlib, whose crc32_z takes a size_t length.
 */
#include "core/common/FileChecksum.h"

#include <zlib.h>

namespace terravik {

std::uint32_t extendChecksum(std::uint32_t checksum, ByteSpan bytes) {
    return std::uint32_t(::crc32_z(checksum, bytes.data(), bytes.size()));
}

} // namespace terravik
