#include "app/cli/CliHelp.h"

#include <string>
#include <vector>

namespace terravik::cli {

namespace {

HelpEntry optionEntry(const OptionDescriptor& option) {
    std::string term(option.name);
    if (option.takesValue())
        term += " " + std::string(option.valueName);
    return {term, std::string(option.help), {}};
}

std::vector<HelpEntry> commonOptionEntries() {
    return {optionEntry(DataOption), optionEntry(HelpOption), optionEntry(VersionOption)};
}

std::string commandTerm(const Command& command) {
    return std::string(command.name) + " " + std::string(command.operands);
}

HelpPage toolPage(bool withCommandOptions) {
    HelpPage page;
    page.program = CliToolName;
    page.summary = "работа со сценариями Terravik без окна";
    page.usage = {std::string(CliToolName) + " КОМАНДА ОПЕРАНДЫ [параметры] [--data DIR]",
                  std::string(CliToolName) + " [КОМАНДА] --help | -h",
                  std::string(CliToolName) + " --version"};
    page.description = {
        "Работа со сценариями без окна, теми же правилами, что и редактор: сведения о "
        "сценарии и его проверка, рендеринг и разнообразие всей карты, рисунки карты в PNG, "
        "новые сценарии.",
        "Параметры стоят до или после операндов, как --имя значение или --имя=значение; "
        "значение, которое начинается с --, даётся во втором виде. Перед операндом, который "
        "начинается с дефиса, ставится --. Пути берутся относительно текущей папки. \"-\" "
        "вместо рисунка - стандартный ввод (import) или вывод (export-png, thumbnail)."};
    HelpSection commandSection{"Команды", {}, {}};
    for (const Command& command : commands()) {
        HelpEntry entry{commandTerm(command), std::string(command.summary), {}};
        if (withCommandOptions)
            for (const OptionDescriptor& option : command.options)
                entry.details.push_back(optionEntry(option));
        commandSection.entries.push_back(entry);
    }
    page.sections.push_back(commandSection);
    page.sections.push_back({"Общие параметры", {}, commonOptionEntries()});
    page.sections.push_back(
        {"Коды выхода",
         {},
         {{"0", "успех", {}},
          {"1", "check нашёл проблемы", {}},
          {"2",
           "неверный ввод: нет файла или он испорчен, неизвестная команда или параметр, "
           "неверное значение, не удалась запись в файл или в стандартный вывод; одна строка в "
           "стандартный поток ошибок называет файл или параметр",
           {}}}});
    page.sections.push_back(
        {"Подробнее",
         {std::string(CliToolName) + " КОМАНДА --help - справка по команде. Все команды, схемы "
                                     "JSON и коды проблем описаны в docs/cli.md "
                                     "(/usr/share/doc/terravik/cli.html)."},
         {}});
    page.seeAlso = {"terravik(1)"};
    return page;
}

} // namespace

HelpPage commandHelpPage(const Command& command) {
    HelpPage page;
    page.program = CliToolName;
    page.usage = {std::string(CliToolName) + " " + commandTerm(command) + " [параметры]"};
    page.description = {std::string(command.summary)};
    HelpSection options{"Параметры", {}, {}};
    for (const OptionDescriptor& option : command.options)
        options.entries.push_back(optionEntry(option));
    for (const HelpEntry& common : commonOptionEntries())
        options.entries.push_back(common);
    page.sections.push_back(options);
    return page;
}

HelpPage toolHelpPage() {
    return toolPage(false);
}

HelpPage cliManualPage() {
    return toolPage(true);
}

} // namespace terravik::cli
