#pragma once

#include "core/common/FileIo.h"

#include <cstdint>

namespace terravik {

// The CRC-32 of `bytes` following those `checksum` was taken of (0 before the first).
std::uint32_t extendChecksum(std::uint32_t checksum, ByteSpan bytes);

} // namespace terravik
