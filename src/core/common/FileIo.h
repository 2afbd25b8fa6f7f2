#pragma once

#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

using Bytes = std::vector<std::uint8_t>;

// The whole file, or an error that names it and gives the system's reason.
Result<Bytes> readFileBytes(const std::filesystem::path& path);

// Reads an open descriptor to its end; more than `limit` bytes is an error. `name` names it in
// errors.
Result<Bytes> readAll(int fd, const std::filesystem::path& name, std::size_t limit = SIZE_MAX);

// Writes the whole of `bytes` to an open descriptor; the error is the system's reason.
Status writeAll(int fd, const Bytes& bytes);

// Writes through a temporary file in the same folder that replaces the target only once it is
// complete and flushed, so a failed save never leaves a half-written file behind.
Status writeFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// Writes in place (create or truncate), for files the program rewrites whole on every change.
Status writeFileBytes(const std::filesystem::path& path, const Bytes& bytes);

// "the file … : reason" in the words the user sees.
std::string describeFile(const std::filesystem::path& path);
std::string systemReason(int errorNumber);

} // namespace terravik
