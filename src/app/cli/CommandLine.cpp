/*
 * Turns the arguments of one command into a CommandLine, or into an error that names what does not
 * fit. parse() walks the arguments once, filing operands in order and options by name, and only
 * then settles the data folders and counts the operands. Handlers read the result through has()
 * and value(), so a repeated, unknown or incomplete option has been refused before a handler runs.
 */
#include "app/cli/CommandLine.h"

#include "core/session/DataFolder.h"

#include <algorithm>
#include <system_error>

namespace terravik::cli {

namespace {

// The common options are searched first, so a row of the same name in a command's own table would
// not be reached. Returns null for an unknown name.
const OptionDescriptor* findOption(std::span<const OptionDescriptor> options,
                                   std::string_view name) {
    for (const OptionDescriptor* spec : {&DataOption, &HelpOption, &VersionOption})
        if (spec->name == name)
            return spec;
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const OptionDescriptor& spec) { return spec.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// Two counts are told apart: an exact one, and a lower bound whose upper end is not mentioned, as
// atLeast() makes it.
std::string operandCountText(OperandCount count) {
    if (count.least == count.most)
        return std::to_string(count.least);
    return fillText(INTERFACE_TEXT("cli", "не меньше %1"), {std::to_string(count.least)});
}

} // namespace

bool looksLikeOption(std::string_view arg) {
    return arg.size() >= 2 && arg.front() == '-';
}

// A flag that was given yields an empty string, an option not given yields nullopt.
std::optional<std::string> CommandLine::value(std::string_view option) const {
    auto found = m_options.find(option);
    if (found == m_options.end())
        return std::nullopt;
    return found->second;
}

Result<CommandLine> CommandLine::parse(std::span<const std::string> args,
                                       std::span<const OptionDescriptor> options,
                                       OperandCount count, std::string_view command) {
    CommandLine line;
    const std::string where =
        fillText(INTERFACE_TEXT("cli", "команда %1: "), {std::string(command)});
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !looksLikeOption(arg)) {
            line.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::size_t equals = arg.find('=');
        // Only the part before "=" is looked up: "--seed=7" gives "--seed", and with no "="
        // substr() keeps the whole argument. "-h" becomes "--help" here, so giving both counts as
        // a repeat below.
        std::string name =
            arg == ShortHelpOption ? std::string(HelpOption.name) : arg.substr(0, equals);
        const OptionDescriptor* spec = findOption(options, name);
        if (!spec)
            return Error(where +
                         fillText(INTERFACE_TEXT("cli", "неизвестный параметр \"%1\" (см. --help)"),
                                  {name}));
        std::string value;
        // The next argument serves as the value unless it begins with "--": "--offset -3,0" works,
        // "--seed --force" is a missing value. The ++i keeps the value from being read again as an
        // operand.
        if (spec->takesValue()) {
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0)
                value = args[++i];
            else
                return Error(where +
                             fillText(INTERFACE_TEXT("cli", "параметру %1 нужно значение %2"),
                                      {name, interfaceText("cli", spec->valueName.data())}));
        } else if (equals != std::string::npos) {
            return Error(
                where +
                fillText(INTERFACE_TEXT("cli", "параметр %1 не принимает значения"), {name}));
        }
        if (line.m_options.contains(name))
            return Error(where +
                         fillText(INTERFACE_TEXT("cli", "параметр %1 указан дважды"), {name}));
        line.m_options.emplace(name, value);
    }
    line.help = line.has(HelpOption.name);
    line.version = line.has(VersionOption.name);
    std::error_code ignored;
    line.workingDir = std::filesystem::current_path(ignored);
    std::optional<std::string> dataOption = line.value(DataOption.name);
    if (dataOption) {
        // Made absolute now, because the flows move the working directory later.
        line.dataDir = std::filesystem::absolute(*dataOption, ignored);
        if (!std::filesystem::is_directory(line.dataDir, ignored))
            return Error(
                fillText(INTERFACE_TEXT("cli", "папка данных \"%1\" не найдена (параметр --data)"),
                         {*dataOption}));
    } else {
        DataFolders folders = toolDataFolders(currentDataFolderPlaces());
        // An empty folder stays empty and is not resolved against the working directory.
        line.dataDir =
            folders.own.empty() ? folders.own : std::filesystem::absolute(folders.own, ignored);
        line.installedDataDir = folders.installed;
    }
    std::size_t given = line.operands.size();
    if (!line.help && !line.version && (given < count.least || given > count.most))
        return Error(
            where +
            fillText(INTERFACE_TEXT("cli", "ожидается имён файлов: %1, дано: %2 (см. --help)"),
                     {operandCountText(count), std::to_string(given)}));
    return line;
}

} // namespace terravik::cli
