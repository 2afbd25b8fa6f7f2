#pragma once

#include "app/cli/CommandLine.h"
#include "core/common/FileIo.h"
#include "core/common/Result.h"

#include <filesystem>
#include <optional>

namespace terravik::cli {

// "-" in place of a file name: the picture read from standard input or written to standard
// output, so the tool can stand in a pipe.
inline constexpr std::string_view StandardStreamOperand = "-";

// An input picture named on the command line: a file, or standard input for "-".
struct InputSource {
    std::filesystem::path path; // the name errors give
    bool standardInput = false;
};

// An output named on the command line. Standard output ("-"), the tool's own descriptors
// (/dev/stdout, /dev/fd/N), a named pipe and a character device are written straight, as they
// stand; anything else is a new file, written safely and replaced only with --force.
struct OutputTarget {
    std::filesystem::path path;    // the name errors give
    std::optional<int> descriptor; // written to as it is, for "-" and /dev/stdout
    bool device = false;           // a named pipe or a character device, opened by its name

    bool isStream() const { return descriptor || device; }
};

InputSource inputSource(const CommandLine& line, std::size_t operand);
OutputTarget outputTarget(const CommandLine& line, std::size_t operand);

// The whole input, a file or standard input, read no further than the largest picture file
// (MaxPictureFileSize): an endless stream or a device is refused instead of filling the memory.
Result<Bytes> readInput(const InputSource& source);

// Refuses to replace an existing file without `force`; a stream is always free.
Status checkOutputFree(const OutputTarget& target, bool force);

Status writeOutput(const OutputTarget& target, const Bytes& bytes);

} // namespace terravik::cli
