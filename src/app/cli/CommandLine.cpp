#include "app/cli/CommandLine.h"

#include "core/app/DataFolder.h"

#include <algorithm>
#include <system_error>

namespace terravik::cli {

namespace {

const OptionSpec* findOption(std::span<const OptionSpec> options, std::string_view name) {
    for (const OptionSpec* spec : {&DataOption, &HelpOption})
        if (spec->name == name)
            return spec;
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const OptionSpec& spec) { return spec.name == name; });
    return found == options.end() ? nullptr : &*found;
}

} // namespace

std::optional<std::string> CommandLine::value(std::string_view option) const {
    auto found = m_options.find(option);
    if (found == m_options.end())
        return std::nullopt;
    return found->second;
}

Result<CommandLine> CommandLine::parse(std::span<const std::string> args,
                                       std::span<const OptionSpec> options,
                                       std::size_t operandCount, std::string_view command) {
    CommandLine line;
    const std::string where = "команда " + std::string(command) + ": ";
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            line.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::size_t equals = arg.find('=');
        std::string name = arg.substr(0, equals);
        const OptionSpec* spec = findOption(options, name);
        if (!spec)
            return Error(where + "неизвестный параметр \"" + name + "\" (см. --help)");
        std::string value;
        if (spec->takesValue()) {
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0)
                value = args[++i];
            else
                return Error(where + "параметру " + name + " нужно значение " +
                             std::string(spec->valueName));
        } else if (equals != std::string::npos) {
            return Error(where + "параметр " + name + " не принимает значения");
        }
        if (line.m_options.contains(name))
            return Error(where + "параметр " + name + " указан дважды");
        line.m_options.emplace(name, value);
    }
    line.help = line.has(HelpOption.name);
    std::error_code ignored;
    std::optional<std::string> dataOption = line.value(DataOption.name);
    line.dataDir = std::filesystem::absolute(dataOption ? std::filesystem::path(*dataOption)
                                                        : toolDataFolder(currentDataFolderPlaces()),
                                             ignored);
    if (!line.help && line.operands.size() != operandCount)
        return Error(where + "ожидается имён файлов: " + std::to_string(operandCount) +
                     ", дано: " + std::to_string(line.operands.size()) + " (см. --help)");
    return line;
}

} // namespace terravik::cli
