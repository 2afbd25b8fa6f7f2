#pragma once

#include "core/common/FileIo.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace terravik::fuzz {

// The name the readers put into their messages; no file of that name is ever opened.
inline constexpr char InputName[] = "fuzz-input";

inline Bytes bytesOf(const std::uint8_t* data, std::size_t size) {
    return Bytes(data, data + size);
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A broken promise of the reader is a finding like a crash: stop with the reason.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "reader broke its promise: %s\n", what);
        std::abort();
    }
}

} // namespace terravik::fuzz
