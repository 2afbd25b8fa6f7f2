/*
 * Reads option values from the command line and turns them into checked numbers, sizes, offsets,
 * colours and list positions. Nearly every reader follows the same path: fetch the text, settle
 * what an absent option means, parse through wholeNumber, check the range, and report a bad value
 * through badValue with the option and its text quoted. The size and colour readers treat absence
 * as an error, while the others return a default or nothing. operandPath stands apart and resolves
 * file operands.
 */
#include "app/cli/OptionValues.h"

#include "core/common/InterfaceText.h"
#include "core/dialogs/NewScenarioForm.h"
#include "core/map/MapGrid.h"

#include <array>
#include <charconv>
#include <system_error>

namespace terravik::cli {

namespace {

// The words for the items of FillerItems, in that order.
constexpr std::array<std::string_view, 6> FillWords = {"water",  "land",   "forest",
                                                       "desert", "arctic", "mountains"};

template <typename Number> std::optional<Number> wholeNumber(std::string_view text, int base) {
    Number number{};
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // The whole text must be used up, so "12x" is refused, and so is a number too large for the
    // type. from_chars skips no spaces and takes no leading plus sign, and it takes a minus only
    // for signed types.
    if (failure != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

Error badValue(std::string_view option, std::string_view value, std::string_view what) {
    return Error(std::string(option) + " \"" + std::string(value) + "\": " + std::string(what));
}

} // namespace

Result<MapSize> mapSizeOption(const CommandLine& line, std::string_view option) {
    auto text = line.value(option);
    if (!text)
        return Error(INTERFACE_TEXT("cli", "не указан ") + std::string(option) + " WxH");
    const std::string sizeWanted = INTERFACE_TEXT("cli", "нужен размер вида 120x80");
    // For "120x80" the letter is at 3, so the parts are "120" and "80". With a second letter, as
    // in "120x80x2", the right part "80x2" fails to parse.
    std::size_t x = text->find_first_of("xX");
    if (x == std::string::npos)
        return badValue(option, *text, sizeWanted);
    auto width = wholeNumber<int>(std::string_view(*text).substr(0, x), 10);
    auto height = wholeNumber<int>(std::string_view(*text).substr(x + 1), 10);
    if (!width || !height)
        return badValue(option, *text, sizeWanted);
    // Both limits are inclusive. They are checked here so that callers may rely on a size that
    // fits the grid.
    if (*width < 1 || *height < 1 || *width > GridColumns || *height > GridRows)
        return badValue(option, *text,
                        INTERFACE_TEXT("cli", "размер карты от 1x1 до ") +
                            std::to_string(GridColumns) + "x" + std::to_string(GridRows));
    return MapSize{*width, *height};
}

Result<CellOffset> offsetOption(const CommandLine& line, std::string_view option) {
    auto text = line.value(option);
    if (!text)
        return CellOffset{};
    std::size_t comma = text->find(',');
    // Without a comma both halves stay empty and share the error below. "3,-2" gives 3 and -2,
    // while "3, -2" is refused because of the space.
    auto x = comma == std::string::npos
                 ? std::nullopt
                 : wholeNumber<int>(std::string_view(*text).substr(0, comma), 10);
    auto y = comma == std::string::npos
                 ? std::nullopt
                 : wholeNumber<int>(std::string_view(*text).substr(comma + 1), 10);
    if (!x || !y)
        return badValue(option, *text, INTERFACE_TEXT("cli", "нужен сдвиг в клетках вида 3,-2"));
    return CellOffset{*x, *y};
}

Result<std::optional<std::uint64_t>> seedOption(const CommandLine& line, std::string_view option) {
    auto text = line.value(option);
    if (!text)
        return std::optional<std::uint64_t>();
    // Parsed as unsigned, so a minus sign is refused and the full 64-bit range is open.
    auto seed = wholeNumber<std::uint64_t>(*text, 10);
    if (!seed)
        return badValue(option, *text, INTERFACE_TEXT("cli", "нужно целое неотрицательное число"));
    return std::optional<std::uint64_t>(*seed);
}

Result<int> numberOption(const CommandLine& line, std::string_view option, int least, int most,
                         int otherwise, std::string_view expected) {
    auto text = line.value(option);
    if (!text)
        return otherwise;
    auto number = wholeNumber<int>(*text, 10);
    // Both ends of the range are allowed. The default returned above is not checked against them,
    // so a caller may pass one outside the range to recognise an absent option.
    if (!number || *number < least || *number > most)
        return badValue(option, *text, std::string(expected));
    return *number;
}

Result<int> compressionOption(const CommandLine& line, std::string_view option, int otherwise) {
    return numberOption(
        line, option, 0, 9, otherwise,
        INTERFACE_TEXT("cli", "нужна степень сжатия от 0 (без сжатия) до 9 (сильнее всего)"));
}

Result<ColourValue> colourOption(const CommandLine& line, std::string_view option) {
    auto text = line.value(option);
    if (!text)
        return Error(INTERFACE_TEXT("cli", "не указан цвет ") + std::string(option) + " RRGGBB");
    std::string_view digits = *text;
    // Takes off one "#" at most; a second one would remain and fail as a digit.
    if (!digits.empty() && digits.front() == '#')
        digits.remove_prefix(1);
    // The length is checked apart because the parser would also accept shorter numbers such as
    // "FFF". A "0x" prefix fails too: in "0x1234" parsing stops at the x.
    auto value = digits.size() == 6 ? wholeNumber<std::uint32_t>(digits, 16) : std::nullopt;
    if (!value)
        return badValue(option, *text,
                        INTERFACE_TEXT("cli", "нужен цвет RRGGBB, шесть шестнадцатеричных цифр"));
    // Each cast keeps the low eight bits. FF8000 shifted by 16 gives FF, shifted by 8 gives FF80,
    // cut to 80, and unshifted ends in 00.
    return colourValue(std::uint8_t(*value >> 16), std::uint8_t(*value >> 8), std::uint8_t(*value));
}

Result<int> fillOption(const CommandLine& line, std::string_view option) {
    auto text = line.value(option);
    if (!text)
        return 0;
    // Words are matched exactly, in lower case, and the result is a position in the list, not a
    // map code. Callers look the code up in FillerCodes, so both lists must keep the same order.
    for (std::size_t i = 0; i < FillWords.size(); ++i)
        if (FillWords[i] == *text)
            return int(i);
    // A script that already holds the map's codes may name the filling by its plain code.
    if (auto code = wholeNumber<int>(*text, 10))
        for (std::size_t i = 0; i < FillerCodes.size(); ++i)
            if (FillerCodes[i] == *code)
                return int(i);
    // The message spells out the words and codes by hand, so it must be changed together with
    // FillWords and FillerCodes.
    return badValue(option, *text,
                    INTERFACE_TEXT("cli", "нужно water, land, forest, desert, arctic или "
                                          "mountains, или код 0, 1, 68, 46, 85 или 104"));
}

std::filesystem::path operandPath(const CommandLine& line, std::size_t index) {
    // The index must be below the number of operands, as it is not checked here. An operand that
    // is already absolute replaces workingDir in the join.
    return line.workingDir / line.operands[index];
}

} // namespace terravik::cli
