#include "app/cli/Commands.h"

#include "app/cli/CommandHandlers.h"

#include <array>
#include <iostream>
#include <string>
#include <vector>

namespace terravik::cli {

namespace {

constexpr char ToolName[] = "terravik-cli";

constexpr OptionSpec InfoOptions[] = {
    {"--cities", "", "перечислить города: номер, имя, владелец, уровень, клетка"},
    {"--armies", "", "перечислить войска: номер, имя, владелец, тип, уровень, клетка"},
};
constexpr OptionSpec ForceOption[] = {
    {"--force", "", "записать поверх существующего файла"},
};
constexpr OptionSpec RenderOptions[] = {
    {"--roads", "", "дороги тоже"},
    {"--seed", "N", "начальное число случайных изгибов рек, для повторяемого результата"},
};
constexpr OptionSpec SeedOption[] = {
    {"--seed", "N", "начальное число случайного выбора, для повторяемого результата"},
};
constexpr OptionSpec ExportOptions[] = {
    {"--preview", "", "одна точка на клетку в цветах мини-карты"},
    {"--grid", "", "с линиями сетки, как вид с включённой сеткой"},
    {"--compression", "0-9",
     "степень сжатия zlib: 0 без сжатия, 9 сильнее всего и дольше всего (по умолчанию 1)"},
    {"--force", "", "записать поверх существующего файла"},
};
constexpr OptionSpec ImportOptions[] = {
    {"--water", "RRGGBB", "цвет воды (точное совпадение)"},
    {"--mountains", "RRGGBB", "цвет гор (точное совпадение)"},
    {"--rivers", "RRGGBB", "цвет рек"},
    {"--deserts", "RRGGBB", "цвет пустынь"},
    {"--forests", "RRGGBB", "цвет лесов"},
    {"--force", "", "записать поверх существующего сценария"},
};
constexpr OptionSpec NewOptions[] = {
    {"--size", "WxH", "размер карты, не больше 402x340"},
    {"--fill", "ЗАПОЛНЕНИЕ",
     "water, land, forest, desert, arctic или mountains (по умолчанию water)"},
    {"--force", "", "записать поверх существующего сценария"},
};
constexpr OptionSpec GenerateOptions[] = {
    {"--size", "WxH", "размер карты, не больше 402x340"},
    {"--seed", "N", "начальное число генератора, для повторяемого результата"},
    {"--force", "", "записать поверх существующего сценария"},
};

constexpr std::array<Command, 9> Commands = {{
    {"info", "SCN", 1, InfoOptions,
     "Настройки сценария, размер карты, имена файлов, число городов и войск, участвующие расы.",
     runInfo},
    {"check",
     "SCN",
     1,
     {},
     "Всё, обо что споткнётся игрок или игра, по строке на проблему. Код выхода 1, если проблемы "
     "найдены.",
     runCheck},
    {"save-as", "SCN NEW.scn", 2, ForceOption,
     "Сохранить как: новое описание и файлы данных, названные по новому имени.", runSaveAs},
    {"render", "SCN", 1, RenderOptions,
     "Рендеринг всей карты (местность и реки; с --roads и дороги), затем сохранение на месте.",
     runRender},
    {"diversify", "SCN", 1, SeedOption,
     "Разнообразить местность случайными вариантами плиток, затем сохранить на месте.",
     runDiversify},
    {"export-png", "SCN OUT.png", 2, ExportOptions,
     "Вся карта плитками, как её рисует вид (29 точек на клетку, города, войска и флаги), или "
     "с --preview одна точка на клетку.",
     runExportPng},
    {"import-bmp", "PICTURE OUT.scn", 2, ImportOptions,
     "Новый сценарий из рисунка BMP, как его делает импорт: остальные цвета становятся землёй.",
     runImportBmp},
    {"new", "OUT.scn", 1, NewOptions, "Пустой сценарий, как его создаёт команда \"Создать новый\".",
     runNew},
    {"generate", "OUT.scn", 1, GenerateOptions, "Сценарий от генератора карт.", runGenerate},
}};

const Command* findCommand(std::string_view name) {
    for (const Command& command : Commands)
        if (command.name == name)
            return &command;
    return nullptr;
}

void printOption(const OptionSpec& option) {
    std::string left = "  " + std::string(option.name);
    if (option.takesValue())
        left += " " + std::string(option.valueName);
    std::cout << left << "\n      " << option.help << "\n";
}

void printToolHelp() {
    std::cout << "Использование: " << ToolName << " КОМАНДА [параметры] [--data DIR]\n\n"
              << "Работа со сценариями без окна, теми же правилами, что и редактор.\n\n"
              << "Команды:\n";
    for (const Command& command : Commands)
        std::cout << "  " << command.name << " " << command.operands << "\n      "
                  << command.summary << "\n";
    std::cout << "\nОбщие параметры:\n";
    printOption(DataOption);
    printOption(HelpOption);
    std::cout << "\nКоды выхода: 0 успех, 1 check нашёл проблемы, 2 неверный ввод.\n"
              << ToolName << " КОМАНДА --help: справка по команде.\n";
}

void printCommandHelp(const Command& command) {
    std::cout << "Использование: " << ToolName << " " << command.name << " " << command.operands
              << " [параметры]\n\n"
              << command.summary << "\n\nПараметры:\n";
    for (const OptionSpec& option : command.options)
        printOption(option);
    printOption(DataOption);
    printOption(HelpOption);
}

int fail(const std::string& message) {
    std::cerr << ToolName << ": " << message << "\n";
    return ExitBadInput;
}

// The command is the first argument that is no option; a --data given before it counts too.
std::size_t commandPosition(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == DataOption.name)
            ++i;
        else if (args[i].compare(0, 2, "--") != 0)
            return i;
    }
    return args.size();
}

} // namespace

std::span<const Command> commands() {
    return Commands;
}

int runCli(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t at = commandPosition(args);
    if (at == args.size()) {
        bool help = false;
        for (const std::string& arg : args)
            help = help || arg == HelpOption.name;
        if (help) {
            printToolHelp();
            return ExitSuccess;
        }
        return fail("не указана команда (см. " + std::string(ToolName) + " --help)");
    }
    const Command* command = findCommand(args[at]);
    if (!command)
        return fail("неизвестная команда \"" + args[at] + "\" (см. " + std::string(ToolName) +
                    " --help)");
    args.erase(args.begin() + std::ptrdiff_t(at));
    auto line = CommandLine::parse(args, command->options, command->operandCount, command->name);
    if (!line)
        return fail(line.message());
    if (line->help) {
        printCommandHelp(*command);
        return ExitSuccess;
    }
    CommandResult result = command->run(*line);
    std::cout.flush();
    if (!result)
        return fail(result.message());
    return *result;
}

} // namespace terravik::cli
