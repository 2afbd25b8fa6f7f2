/*
 * Holds the table of commands and carries one run of the tool from its arguments to its exit
 * status. runCli sets the language and puts its own buffer behind std::cout, then runCommand finds
 * the command word, looks up its row, has CommandLine::parse check the rest against that row and
 * calls the row's handler. Errors from parsing and from handlers come back as values and end in
 * fail(), which prints one line and gives status 2. Help and version requests are answered before
 * a handler is called.
 */
#include "app/cli/Commands.h"

#include "app/cli/CliHelp.h"
#include "app/cli/CommandHandlers.h"
#include "app/cli/DescriptorOutput.h"
#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "translations/InterfaceTranslation.h"

#include <array>
#include <csignal>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace terravik::cli {

namespace {

// An empty second field makes a flag; any other text names the value and makes parse() demand one.
// MARKED_TEXT leaves the text as written in these constant tables, and it is looked up in the
// interface language when used, as parse() does with interfaceText().
constexpr OptionDescriptor InfoOptions[] = {
    {"--cities", "",
     MARKED_TEXT("cli", "перечислить города: номер, имя, владелец, уровень, клетка")},
    {"--armies", "",
     MARKED_TEXT("cli", "перечислить войска: номер, имя, владелец, тип, уровень, клетка")},
    {"--json", "", MARKED_TEXT("cli", "один документ JSON вместо текста (схема в docs/cli.md)")},
};
constexpr OptionDescriptor CheckOptions[] = {
    {"--json", "", MARKED_TEXT("cli", "один документ JSON вместо текста (схема в docs/cli.md)")},
};
// Other tables repeat this row instead of sharing it, since a command's options are one span over
// one contiguous array.
constexpr OptionDescriptor ForceOption[] = {
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего файла")},
};
constexpr OptionDescriptor RenderOptions[] = {
    {"--roads", "", MARKED_TEXT("cli", "дороги тоже")},
    {"--seed", "N",
     MARKED_TEXT("cli", "начальное число случайных изгибов рек, для повторяемого результата")},
};
constexpr OptionDescriptor SeedOption[] = {
    {"--seed", "N",
     MARKED_TEXT("cli", "начальное число случайного выбора, для повторяемого результата")},
};
// Without --compression, runExportPng passes FastPngCompression as the default, so the default
// named in the help must be kept in step with that constant.
constexpr OptionDescriptor ExportOptions[] = {
    {"--preview", "", MARKED_TEXT("cli", "одна точка на клетку в цветах мини-карты")},
    {"--grid", "", MARKED_TEXT("cli", "с линиями сетки, как вид с включённой сеткой")},
    {"--compression", "0-9",
     MARKED_TEXT(
         "cli",
         "степень сжатия zlib: 0 без сжатия, 9 сильнее всего и дольше всего (по умолчанию 1)")},
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего файла")},
};
constexpr OptionDescriptor ImportOptions[] = {
    {"--water", "RRGGBB", MARKED_TEXT("cli", "цвет воды (точное совпадение)")},
    {"--mountains", "RRGGBB", MARKED_TEXT("cli", "цвет гор (точное совпадение)")},
    {"--rivers", "RRGGBB", MARKED_TEXT("cli", "цвет рек")},
    {"--deserts", "RRGGBB", MARKED_TEXT("cli", "цвет пустынь")},
    {"--forests", "RRGGBB", MARKED_TEXT("cli", "цвет лесов")},
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего сценария")},
};
constexpr OptionDescriptor NewOptions[] = {
    {"--size", "WxH", MARKED_TEXT("cli", "размер карты, не больше 402x340")},
    {"--fill", MARKED_TEXT("cli", "ЗАПОЛНЕНИЕ"),
     MARKED_TEXT("cli", "water, land, forest, desert, arctic или mountains, или код местности "
                        "(0, 1, 68, 46, 85, 104; по умолчанию water)")},
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего сценария")},
};
// A negative offset may stand as a separate argument, "--offset -3,0", because parse() refuses
// only values that begin with two dashes.
constexpr OptionDescriptor ResizeOptions[] = {
    {"--size", "WxH", MARKED_TEXT("cli", "новый размер карты, от 1x1 до 402x340")},
    {"--offset", "X,Y",
     MARKED_TEXT(
         "cli",
         "куда сдвинуть прежнюю карту: клетка (x, y) встанет на (x + X, y + Y); отрицательный "
         "сдвиг обрезает слева или сверху (по умолчанию 0,0)")},
    {"--fill", MARKED_TEXT("cli", "ЗАПОЛНЕНИЕ"),
     MARKED_TEXT(
         "cli",
         "местность новых клеток: water, land, forest, desert, arctic или mountains, или её код "
         "(0, 1, 68, 46, 85, 104; по умолчанию water)")},
    {"--drop-outside", "",
     MARKED_TEXT("cli", "удалить города и войска, оказавшиеся вне новой карты, и перечислить их")},
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего сценария")},
};
constexpr OptionDescriptor ThumbnailOptions[] = {
    {"--size", "N",
     MARKED_TEXT("cli", "длина длинной стороны рисунка в точках, от 1 до 1024 (по умолчанию 128)")},
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего файла")},
};
// There is no --fill here: runGenerate starts from a map made with filler 0.
constexpr OptionDescriptor GenerateOptions[] = {
    {"--size", "WxH", MARKED_TEXT("cli", "размер карты, не больше 402x340")},
    {"--seed", "N", MARKED_TEXT("cli", "начальное число генератора, для повторяемого результата")},
    {"--force", "", MARKED_TEXT("cli", "записать поверх существующего сценария")},
};

// A new command needs a row here, a handler in CommandHandlers.h and a larger array size. Too
// small a size does not compile, but too large a one leaves rows with an empty name and a null
// handler. The operand count is what lets handlers index their operands unchecked: with
// exactly(2), operands 0 and 1 exist once parse() has succeeded and no help or version was asked
// for.
constexpr std::array<Command, 11> Commands = {{
    {"info", "SCN", exactly(1), InfoOptions,
     MARKED_TEXT("cli", "Настройки сценария, размер карты, имена файлов, число городов и войск, "
                        "участвующие расы."),
     runInfo},
    {"check", "SCN...", atLeast(1), CheckOptions,
     MARKED_TEXT("cli", "Всё, обо что споткнётся игрок или игра, по строке на проблему, и итог. "
                        "Код выхода 1, если "
                        "проблемы найдены, 2, если сценарий не прочитан."),
     runCheck},
    {"save-as", "SCN NEW.scn", exactly(2), ForceOption,
     MARKED_TEXT("cli", "Сохранить как: новое описание и файлы данных, названные по новому имени."),
     runSaveAs},
    {"render", "SCN", exactly(1), RenderOptions,
     MARKED_TEXT(
         "cli",
         "Рендеринг всей карты (местность и реки; с --roads и дороги), затем сохранение на месте."),
     runRender},
    {"diversify", "SCN", exactly(1), SeedOption,
     MARKED_TEXT("cli",
                 "Разнообразить местность случайными вариантами плиток, затем сохранить на месте."),
     runDiversify},
    {"resize", "SCN OUT.scn", exactly(2), ResizeOptions,
     MARKED_TEXT(
         "cli",
         "Размер карты, как его меняет \"Размер карты…\": карта обрезается или дополняется и "
         "сдвигается вместе с городами и войсками, края рендерятся, и сценарий сохраняется как "
         "OUT.scn. Города и войска вне новой карты удаляются только с --drop-outside."),
     runResize},
    {"export-png", "SCN OUT.png|-", exactly(2), ExportOptions,
     MARKED_TEXT(
         "cli",
         "Вся карта плитками, как её рисует вид (29 точек на клетку, города, войска и флаги), или "
         "с --preview одна точка на клетку."),
     runExportPng},
    {"thumbnail", "SCN OUT.png|-", exactly(2), ThumbnailOptions,
     MARKED_TEXT(
         "cli",
         "Маленький рисунок карты для файловых менеджеров: одна точка на клетку в цветах "
         "мини-карты, увеличенная или уменьшенная до --size точек по длинной стороне. Данные не "
         "нужны."),
     runThumbnail},
    {"import", "PICTURE|- OUT.scn", exactly(2), ImportOptions,
     MARKED_TEXT("cli",
                 "Новый сценарий из рисунка (BMP, PNG, GIF, JPEG и другие), как его делает импорт: "
                 "остальные цвета становятся землёй. Прежнее имя команды: import-bmp."),
     runImportBmp},
    {"new", "OUT.scn", exactly(1), NewOptions,
     MARKED_TEXT("cli", "Пустой сценарий, как его создаёт команда \"Создать новый\"."), runNew},
    {"generate", "OUT.scn", exactly(1), GenerateOptions,
     MARKED_TEXT("cli", "Сценарий от генератора карт."), runGenerate},
}};

// Names kept for scripts written before a command was renamed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> Aliases = {{
    {"import-bmp", "import"},
}};

// An alias is replaced by the current name before the search, so "import-bmp" finds the "import"
// row, and later errors name the command "import". Returns null when no row matches.
const Command* findCommand(std::string_view name) {
    for (auto [alias, command] : Aliases)
        if (name == alias)
            name = command;
    for (const Command& command : Commands)
        if (command.name == name)
            return &command;
    return nullptr;
}

void printVersion() {
    std::cout << CliToolName << " " << TERRAVIK_VERSION << "\n";
}

// Prints the message and returns the status, so a caller can report and leave in one statement.
int fail(const std::string& message) {
    reportError(message);
    return ExitBadInput;
}

// The command is the first argument that is no option; a --data given before it counts too.
std::size_t commandPosition(const std::vector<std::string>& args) {
    // The folder after a bare --data is stepped over, or it would pass for the command: in "--data
    // maps info" the result is 2, not 1. "--data=maps" is one argument and needs no such step. The
    // size of the list means that no command was found.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == DataOption.name)
            ++i;
        else if (!looksLikeOption(args[i]))
            return i;
    }
    return args.size();
}

// No command: only the options of the tool itself may stand there.
int runWithoutCommand(const std::vector<std::string>& args) {
    // Help and version are noted and answered after the loop, so an unknown option further along
    // is still an error. The folder given with --data is skipped without being looked at.
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == HelpOption.name || arg == ShortHelpOption)
            help = true;
        else if (arg == VersionOption.name)
            version = true;
        else if (arg == DataOption.name)
            ++i;
        else if (!arg.starts_with(std::string(DataOption.name) + "="))
            return fail(
                fillText(INTERFACE_TEXT("cli", "неизвестный параметр \"%1\" (см. %2 --help)"),
                         {std::string(arg.substr(0, arg.find('='))), std::string(CliToolName)}));
    }
    // Help wins when both are asked for, as in runCommand.
    if (help)
        std::cout << plainHelp(toolHelpPage());
    else if (version)
        printVersion();
    else
        return fail(fillText(INTERFACE_TEXT("cli", "не указана команда (см. %1 --help)"),
                             {std::string(CliToolName)}));
    return ExitSuccess;
}

int runCommand(std::vector<std::string> args) {
    std::size_t at = commandPosition(args);
    if (at == args.size())
        return runWithoutCommand(args);
    const Command* command = findCommand(args[at]);
    if (!command)
        return fail(fillText(INTERFACE_TEXT("cli", "неизвестная команда \"%1\" (см. %2 --help)"),
                             {args[at], std::string(CliToolName)}));
    // Only the command word is removed, so options before it reach parse() with those after it:
    // "--data maps info a.scn" becomes "--data maps a.scn". The row found above lies in the
    // constant table and does not depend on the erased string.
    args.erase(args.begin() + std::ptrdiff_t(at));
    auto line = CommandLine::parse(args, command->options, command->operandCount, command->name);
    if (!line)
        return fail(line.message());
    // Has to come before the handler is called, because parse() does not count operands when help
    // or version is given.
    if (line->help) {
        std::cout << plainHelp(commandHelpPage(*command));
        return ExitSuccess;
    }
    if (line->version) {
        printVersion();
        return ExitSuccess;
    }
    // A handler that ran to its end may still return a status other than 0, such as ExitProblems,
    // and that is passed on without a message.
    CommandResult result = command->run(*line);
    if (!result)
        return fail(result.message());
    return *result;
}

} // namespace

// One line whatever the message holds: a path may carry a line break.
void reportError(const std::string& message) {
    std::cerr << CliToolName << ": " << printableText(message) << "\n";
}

// The span refers to a constant table and stays valid for the whole run.
std::span<const Command> commands() {
    return Commands;
}

int runCli(int argc, char** argv) {
    // Comes first so that the help and errors composed below are in the user's language.
    useInterfaceLanguage(languageOfLocale(processLocale()));
    // A reader that closed its pipe makes a write fail with EPIPE, reported like any other
    // failed write, instead of ending the tool without a word.
    std::signal(SIGPIPE, SIG_IGN);
    // The buffer is a local object, so std::cout must be given its previous one back before this
    // function returns.
    DescriptorOutput output(STDOUT_FILENO);
    std::streambuf* previous = std::cout.rdbuf(&output);
    int status = runCommand(std::vector<std::string>(argv + 1, argv + argc));
    // Flushed while the buffer is still attached: up to 16 KB may be waiting in it, its destructor
    // writes nothing, and failure() below would miss an error in that last write.
    std::cout.flush();
    std::cout.rdbuf(previous);
    // Status 2 already has its message and is left alone. Otherwise a lost write turns 0 or 1 into
    // 2: a check that found problems but could not print them ends with 2. The message goes to
    // standard error, which does not pass through the failed buffer.
    if (output.failure() && status != ExitBadInput)
        return fail(INTERFACE_TEXT("cli", "стандартный вывод: ошибка записи: ") +
                    systemReason(output.failure()));
    return status;
}

} // namespace terravik::cli
