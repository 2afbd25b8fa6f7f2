#pragma once

#include "app/cli/CommandLine.h"
#include "core/common/Result.h"
#include "core/editing/ColourValue.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace terravik::cli {

struct MapSize {
    int width = 0;
    int height = 0;
};

// "WxH" within 1..402 × 1..340, the capacity of the map grid.
Result<MapSize> mapSizeOption(const CommandLine& line, std::string_view option);

// "X,Y", two whole numbers, either of them negative; (0, 0) when the option is absent. Whether
// they suit the map is the command's to say.
struct CellOffset {
    int x = 0;
    int y = 0;
};
Result<CellOffset> offsetOption(const CommandLine& line, std::string_view option);

// A seed given as a whole decimal number; nothing when the option is absent.
Result<std::optional<std::uint64_t>> seedOption(const CommandLine& line, std::string_view option);

// A whole number within least..most; `otherwise` when the option is absent. `expected` says
// what the option takes, for the error.
Result<int> numberOption(const CommandLine& line, std::string_view option, int least, int most,
                         int otherwise, std::string_view expected);

// A zlib level 0..9; `otherwise` when the option is absent.
Result<int> compressionOption(const CommandLine& line, std::string_view option, int otherwise);

// "RRGGBB" (a "#" before it is allowed) as the colour integer the import compares with.
Result<ColourValue> colourOption(const CommandLine& line, std::string_view option);

// The item of the new-scenario dialog's filling list that a word names; water when absent.
Result<int> fillOption(const CommandLine& line, std::string_view option);

// An operand as an absolute path, taken relative to the directory the tool was started in,
// wherever the flows have moved the working directory since.
std::filesystem::path operandPath(const CommandLine& line, std::size_t index);

} // namespace terravik::cli
