#pragma once

#include "core/common/Result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace terravik::cli {

// One option a command takes: a flag when it has no value name.
struct OptionSpec {
    std::string_view name; // with its dashes: "--seed"
    std::string_view valueName;
    std::string_view help;

    bool takesValue() const { return !valueName.empty(); }
};

// The arguments of one command once they are known to fit it.
class CommandLine {
public:
    std::vector<std::string> operands;
    std::filesystem::path dataDir; // --data, the working directory when not given
    bool help = false;

    bool has(std::string_view option) const { return m_options.contains(option); }
    std::optional<std::string> value(std::string_view option) const;

    // Splits `args` (what follows the command's name) into operands and options, allowing
    // "--name value" and "--name=value" anywhere (a value that begins with "--" only in the
    // second form), and "--" before operands that begin with a dash. An option the command does
    // not take, a missing value or a wrong number of operands is an error naming it. With
    // --help the operands are not counted.
    static Result<CommandLine> parse(std::span<const std::string> args,
                                     std::span<const OptionSpec> options, std::size_t operandCount,
                                     std::string_view command);

private:
    std::map<std::string, std::string, std::less<>> m_options;
};

// The options every command takes besides its own.
inline constexpr OptionSpec DataOption = {
    "--data", "DIR",
    "папка общих файлов данных (по умолчанию текущая, у установленной программы — её данные)"};
inline constexpr OptionSpec HelpOption = {"--help", "", "эта справка"};

} // namespace terravik::cli
