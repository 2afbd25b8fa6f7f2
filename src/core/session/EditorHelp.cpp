/*
 * Builds the editor's help as structured data, which editorUsage passes to plainHelp for printing.
 * The texts are fixed and nothing derives them from the code they describe, so a change to the
 * options, the folder search or the copied files has to be repeated here by hand.
 */
#include "core/session/EditorHelp.h"

#include "core/common/InterfaceText.h"

namespace terravik {

HelpPage editorHelpPage() {
    HelpPage page;
    page.program = "terravik";
    page.summary = INTERFACE_TEXT("core", "редактор сценариев пошаговой военной игры");
    // The first form has placeholders that are words, so it goes through INTERFACE_TEXT; the
    // second consists of literal options and stays plain.
    page.usage = {INTERFACE_TEXT("core", "terravik [ПАПКА | СЦЕНАРИЙ.scn]"),
                  "terravik --help | --version"};
    // The third paragraph retells foldersInUse, findDataFile and refreshUserDataFolder: the
    // working directory comes first if it holds mapkraft.ini, then the user's folder in front of
    // the installed one. The files it names as copied are those isCopiedToUser accepts, race.nm
    // and the Scenario folder.
    page.description = {
        INTERFACE_TEXT(
            "core",
            "Редактор сценариев Terravik: местность, реки и дороги карты, города и войска на ней "
            "и установки сценария, в файлах, которые читает игра (.scn, .map, .cts, .uts)."),
        INTERFACE_TEXT(
            "core",
            "ПАПКА - папка данных: в ней лежат общие файлы (mapkraft.ini, terrain.bmp, units.bmp, "
            "flags.bmp, Roads.bmp, Icons.how, armies.dat, Army.nm, race.nm, ...), их имена ищутся "
            "без учёта регистра букв. Редактор запускается так, как если бы его запустили в ПАПКЕ. "
            "СЦЕНАРИЙ.scn - описание сценария: редактор открывает его, как команда \"Загрузить\", "
            "в той папке данных, которую выбрал бы без аргумента."),
        INTERFACE_TEXT(
            "core",
            "Без аргумента редактор работает в текущей папке, если в ней есть mapkraft.ini. "
            "Установленный редактор иначе работает в папке данных пользователя "
            "($XDG_DATA_HOME/terravik, обычно ~/.local/share/terravik). В ней лежит только то, что "
            "пользователь создал или изменил, остальные общие файлы берутся из установленной "
            "папки данных, так что обновление программы доходит до пользователя сразу. Файлы, "
            "которые редактор записывает на месте, race.nm и примеры сценариев в папке Scenario, "
            "копируются в папку пользователя при первом запуске; обновление заменяет копию, "
            "которую пользователь не менял, и никогда - изменённую."),
        INTERFACE_TEXT("core", "Папку данных пишет генератор: terravik-datagen ПАПКА."),
    };
    // The nested braces are filled by position, so the empty ones must stay to keep the later
    // values in their fields. The options must match those parseEditorArguments knows. The
    // installed folder shown is the one installedDataFolder gives for a program in /usr/bin; under
    // another prefix it differs, which is why the entry also states the relative path. The default
    // given for XDG_DATA_HOME comes from userDataHomeFrom, which also uses it when the variable
    // holds a relative path.
    page.sections = {
        {INTERFACE_TEXT("core", "Параметры"),
         {},
         {{"-h, --help", INTERFACE_TEXT("core", "эта справка"), {}},
          {"--version", INTERFACE_TEXT("core", "версия редактора"), {}}}},
        {INTERFACE_TEXT("core", "Коды выхода"),
         {},
         {{"0", INTERFACE_TEXT("core", "окно редактора закрыто"), {}},
          {"1",
           INTERFACE_TEXT("core", "запуск не удался (например, в папке данных нет нужных файлов)"),
           {}},
          {"2",
           INTERFACE_TEXT(
               "core",
               "неверные аргументы или нет дисплея: одна строка в стандартный поток ошибок, "
               "окно не открывается"),
           {}}}},
        {INTERFACE_TEXT("core", "Файлы"),
         {},
         {{"/usr/share/terravik",
           INTERFACE_TEXT(
               "core",
               "установленная папка данных (../share/terravik рядом с папкой bin программы)"),
           {}},
          {"~/.local/share/terravik",
           INTERFACE_TEXT(
               "core",
               "папка данных пользователя; .installed-copies в ней перечисляет скопированные "
               "файлы такими, какими они были установлены"),
           {}},
          {"~/.config/Terravik/window.ini",
           INTERFACE_TEXT("core", "размер, место и масштаб окна"),
           {}},
          {"~/.config/Terravik/recent.ini",
           INTERFACE_TEXT("core", "последние открытые сценарии (меню \"Сценарий\", \"Недавние\")"),
           {}},
          {"~/.cache/Terravik/cit",
           INTERFACE_TEXT("core", "список городов последнего открытого сценария"),
           {}}}},
        {INTERFACE_TEXT("core", "Окружение"),
         {},
         {{"XDG_DATA_HOME",
           INTERFACE_TEXT("core", "папка данных пользователей, по умолчанию ~/.local/share"),
           {}},
          {"XDG_CONFIG_HOME", INTERFACE_TEXT("core", "папка настроек, по умолчанию ~/.config"), {}},
          {"QT_QPA_PLATFORM",
           INTERFACE_TEXT("core", "платформа окон Qt; offscreen - работа без экрана"),
           {}}}},
    };
    // The number in parentheses is the manual section, in the usual form of a reference to a
    // manual page.
    page.seeAlso = {"terravik-cli(1)"};
    return page;
}

} // namespace terravik
