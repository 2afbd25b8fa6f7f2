#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace terravik::cli {

// One option a command takes: a flag when it has no value name.
struct OptionDescriptor {
    std::string_view name; // with its dashes: "--seed"
    std::string_view valueName;
    std::string_view help;

    bool takesValue() const { return !valueName.empty(); }
};

// How many operands a command takes.
struct OperandCount {
    std::size_t least = 0;
    std::size_t most = 0;
};

inline constexpr OperandCount exactly(std::size_t count) {
    return {count, count};
}

inline constexpr OperandCount atLeast(std::size_t count) {
    return {count, SIZE_MAX};
}

// The arguments of one command once they are known to fit it.
class CommandLine {
public:
    std::vector<std::string> operands;
    // Where the tool was started: operands are relative to it, though the flows move the
    // working directory to the scenario they open or save.
    std::filesystem::path workingDir;
    std::filesystem::path dataDir; // --data, else the data folder the tool finds (DataFolder.h)
    // Behind dataDir, the installed data folder for the files the user has none of; empty with
    // --data, and when the tool runs in a data folder of its own.
    std::filesystem::path installedDataDir;
    bool help = false;
    bool version = false;

    bool has(std::string_view option) const { return m_options.contains(option); }
    std::optional<std::string> value(std::string_view option) const;

    // Splits `args` (the arguments besides the command's name) into operands and options,
    // allowing "--name value" and "--name=value" anywhere (a value that begins with "--" only
    // in the second form), "-h" for --help, and "--" before operands that begin with a dash;
    // "-" alone is an operand. An option the command does not take, a missing value or a wrong
    // number of operands is an error naming it. With --help or --version the operands are not
    // counted. A --data that names no folder is an error too.
    static Result<CommandLine> parse(std::span<const std::string> args,
                                     std::span<const OptionDescriptor> options, OperandCount count,
                                     std::string_view command);

private:
    std::map<std::string, std::string, std::less<>> m_options;
};

// The options every command takes besides its own.
inline constexpr OptionDescriptor DataOption = {
    "--data", "DIR",
    MARKED_TEXT("cli",
                "папка общих файлов данных; без него - текущая, если в ней есть mapkraft.ini, а у "
                "установленной программы - папка данных пользователя перед установленной")};
inline constexpr OptionDescriptor HelpOption = {"--help", "",
                                                MARKED_TEXT("cli", "эта справка (или -h)")};
inline constexpr OptionDescriptor VersionOption = {"--version", "",
                                                   MARKED_TEXT("cli", "версия программы")};
inline constexpr std::string_view ShortHelpOption = "-h";

// An argument that is meant as an option: it begins with a dash and is not "-" alone.
bool looksLikeOption(std::string_view arg);

} // namespace terravik::cli
