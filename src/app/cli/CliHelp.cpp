/*
 * Builds the help texts as HelpPage values and prints nothing itself. The tool's short help and
 * its manual page come from one builder that differs only in whether each command's options are
 * listed, and a separate function makes the page of a single command. Commands and options are
 * read from their descriptors, so a command added to commands() appears in both tool pages without
 * a change here. Headings and descriptions go through the interface text lookup when a page is
 * built.
 */
#include "app/cli/CliHelp.h"

#include "core/common/InterfaceText.h"

#include <string>
#include <vector>

namespace terravik::cli {

namespace {

// An option that takes a value shows the value's name after its own, as in "--data DIR". Passing
// data() drops the length, so the descriptor's texts must end in a null character, as string
// literals do.
HelpEntry optionEntry(const OptionDescriptor& option) {
    std::string term(option.name);
    if (option.takesValue())
        term += " " + interfaceText("cli", option.valueName.data());
    return {term, interfaceText("cli", option.help.data()), {}};
}

// The tool pages and the command pages both take the common options from this list, so an option
// added here shows up in all of them.
std::vector<HelpEntry> commonOptionEntries() {
    return {optionEntry(DataOption), optionEntry(HelpOption), optionEntry(VersionOption)};
}

// The command list and the usage line of a command's own page share this form, so the operands
// read the same in both.
std::string commandTerm(const Command& command) {
    return std::string(command.name) + " " + std::string(command.operands);
}

HelpPage toolPage(bool withCommandOptions) {
    HelpPage page;
    page.program = CliToolName;
    page.summary = INTERFACE_TEXT("cli", "работа со сценариями Terravik без окна");
    page.usage = {std::string(CliToolName) +
                      INTERFACE_TEXT("cli", " КОМАНДА ОПЕРАНДЫ [параметры] [--data DIR]"),
                  std::string(CliToolName) + INTERFACE_TEXT("cli", " [КОМАНДА] --help | -h"),
                  std::string(CliToolName) + " --version"};
    page.description = {
        INTERFACE_TEXT(
            "cli",
            "Работа со сценариями без окна, теми же правилами, что и редактор: сведения о "
            "сценарии и его проверка, рендеринг и разнообразие всей карты, рисунки карты в PNG, "
            "новые сценарии."),
        INTERFACE_TEXT(
            "cli",
            "Параметры стоят до или после операндов, как --имя значение или --имя=значение; "
            "значение, которое начинается с --, даётся во втором виде. Перед операндом, который "
            "начинается с дефиса, ставится --. Пути берутся относительно текущей папки. \"-\" "
            "вместо рисунка - стандартный ввод (import) или вывод (export-png, thumbnail).")};
    HelpSection commandSection{INTERFACE_TEXT("cli", "Команды"), {}, {}};
    for (const Command& command : commands()) {
        HelpEntry entry{commandTerm(command), interfaceText("cli", command.summary.data()), {}};
        // The options become details of their command's entry, not entries of their own, which
        // keeps them grouped under the command they belong to.
        if (withCommandOptions)
            for (const OptionDescriptor& option : command.options)
                entry.details.push_back(optionEntry(option));
        commandSection.entries.push_back(entry);
    }
    page.sections.push_back(commandSection);
    page.sections.push_back({INTERFACE_TEXT("cli", "Общие параметры"), {}, commonOptionEntries()});
    // The codes are written out as text and not taken from the exit constants, so a change to
    // those constants has to be repeated here.
    page.sections.push_back(
        {INTERFACE_TEXT("cli", "Коды выхода"),
         {},
         {{"0", INTERFACE_TEXT("cli", "успех"), {}},
          {"1", INTERFACE_TEXT("cli", "check нашёл проблемы"), {}},
          {"2",
           INTERFACE_TEXT(
               "cli",
               "неверный ввод: нет файла или он испорчен, неизвестная команда или параметр, "
               "неверное значение, не удалась запись в файл или в стандартный вывод; одна строка в "
               "стандартный поток ошибок называет файл или параметр"),
           {}}}});
    // This section holds only a paragraph: the second member takes running text and the third,
    // empty here, takes entries.
    page.sections.push_back(
        {INTERFACE_TEXT("cli", "Подробнее"),
         {std::string(CliToolName) +
          INTERFACE_TEXT("cli", " КОМАНДА --help - справка по команде. Все команды, схемы "
                                "JSON и коды проблем описаны в docs/cli.md "
                                "(/usr/share/doc/terravik/cli.html).")},
         {}});
    page.seeAlso = {"terravik(1)"};
    return page;
}

} // namespace

HelpPage commandHelpPage(const Command& command) {
    HelpPage page;
    page.program = CliToolName;
    page.usage = {std::string(CliToolName) + " " + commandTerm(command) +
                  INTERFACE_TEXT("cli", " [параметры]")};
    page.description = {interfaceText("cli", command.summary.data())};
    HelpSection options{INTERFACE_TEXT("cli", "Параметры"), {}, {}};
    for (const OptionDescriptor& option : command.options)
        options.entries.push_back(optionEntry(option));
    // The common options follow the command's own, so what is particular to the command is read
    // first.
    for (const HelpEntry& common : commonOptionEntries())
        options.entries.push_back(common);
    page.sections.push_back(options);
    return page;
}

HelpPage toolHelpPage() {
    // Command options are left out here, and the last section of the page points to each command's
    // --help for them.
    return toolPage(false);
}

HelpPage cliManualPage() {
    // The manual page lists each command's options in place, so it can be read without running the
    // tool.
    return toolPage(true);
}

} // namespace terravik::cli
