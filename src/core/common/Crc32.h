#pragma once

#include <cstddef>
#include <cstdint>

namespace terravik {

// The CRC-32 that PNG chunks and zip files carry (polynomial 0xEDB88320).
std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

} // namespace terravik
