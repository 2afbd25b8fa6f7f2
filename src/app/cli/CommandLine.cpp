#include "app/cli/CommandLine.h"

#include "core/session/DataFolder.h"

#include <algorithm>
#include <system_error>

namespace terravik::cli {

namespace {

const OptionDescriptor* findOption(std::span<const OptionDescriptor> options,
                                   std::string_view name) {
    for (const OptionDescriptor* spec : {&DataOption, &HelpOption, &VersionOption})
        if (spec->name == name)
            return spec;
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const OptionDescriptor& spec) { return spec.name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::string operandCountText(OperandCount count) {
    if (count.least == count.most)
        return std::to_string(count.least);
    return "не меньше " + std::to_string(count.least);
}

} // namespace

bool looksLikeOption(std::string_view arg) {
    return arg.size() >= 2 && arg.front() == '-';
}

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
    const std::string where = "команда " + std::string(command) + ": ";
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
        std::string name =
            arg == ShortHelpOption ? std::string(HelpOption.name) : arg.substr(0, equals);
        const OptionDescriptor* spec = findOption(options, name);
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
    line.version = line.has(VersionOption.name);
    std::error_code ignored;
    line.workingDir = std::filesystem::current_path(ignored);
    std::optional<std::string> dataOption = line.value(DataOption.name);
    if (dataOption) {
        line.dataDir = std::filesystem::absolute(*dataOption, ignored);
        if (!std::filesystem::is_directory(line.dataDir, ignored))
            return Error("папка данных \"" + *dataOption + "\" не найдена (параметр --data)");
    } else {
        DataFolders folders = toolDataFolders(currentDataFolderPlaces());
        line.dataDir =
            folders.own.empty() ? folders.own : std::filesystem::absolute(folders.own, ignored);
        line.installedDataDir = folders.installed;
    }
    std::size_t given = line.operands.size();
    if (!line.help && !line.version && (given < count.least || given > count.most))
        return Error(where + "ожидается имён файлов: " + operandCountText(count) +
                     ", дано: " + std::to_string(given) + " (см. --help)");
    return line;
}

} // namespace terravik::cli
