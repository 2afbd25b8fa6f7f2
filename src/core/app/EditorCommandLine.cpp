/*
 * Maps the argument list to one request and supplies the texts for the two requests that only
 * print.
 */
#include "core/app/EditorCommandLine.h"

#include <algorithm>

namespace terravik {

EditorRequest editorRequest(const std::vector<std::string>& arguments) {
    auto given = [&arguments](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    // Help is tested first, so `--version -h` gives Help wherever the two stand. Arguments must
    // match exactly, and an unknown option falls through to Start like a folder name.
    if (given("--help") || given("-h"))
        return EditorRequest::Help;
    if (given("--version"))
        return EditorRequest::Version;
    return EditorRequest::Start;
}

std::string editorUsage() {
    return "Использование: terravik [ПАПКА]\n"
           "\n"
           "Редактор сценариев Terravik. ПАПКА - папка данных: в ней лежат общие файлы\n"
           "(mapkraft.ini, terrain.bmp, units.bmp, flags.bmp, Roads.bmp, Icons.how, armies.dat,\n"
           "Army.nm, ...), их имена ищутся без учёта регистра букв. Без аргумента редактор\n"
           "запускается в текущей папке, как если бы его запустили в ПАПКЕ.\n"
           "\n"
           "Папку данных пишет генератор: terravik-datagen ПАПКА.\n"
           "\n"
           "  -h, --help     эта справка\n"
           "  --version      версия редактора\n";
}

std::string editorVersionLine() {
    // The first literal is made a std::string because two character arrays cannot be joined with
    // +. The line reads "Terravik 1.1".
    return std::string("Terravik ") + EditorVersion + "\n";
}

} // namespace terravik
