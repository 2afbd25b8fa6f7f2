<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>cli</name>
    <message>
        <source>Проблем не найдено
</source>
        <translation>No problems found
</translation>
    </message>
    <message>
        <source>Найдено проблем: </source>
        <translation>Problems found: </translation>
    </message>
    <message>
        <source>Проверено сценариев: </source>
        <translation>Scenarios checked: </translation>
    </message>
    <message>
        <source>; без проблем: </source>
        <translation>; without problems: </translation>
    </message>
    <message>
        <source>, с проблемами: </source>
        <translation>, with problems: </translation>
    </message>
    <message>
        <source>, не прочитано: </source>
        <translation>, unreadable: </translation>
    </message>
    <message>
        <source>; проблем всего: </source>
        <translation>; problems in all: </translation>
    </message>
    <message>
        <source>работа со сценариями Terravik без окна</source>
        <translation>work with Terravik scenarios without a window</translation>
    </message>
    <message>
        <source> КОМАНДА ОПЕРАНДЫ [параметры] [--data DIR]</source>
        <translation> COMMAND OPERANDS [options] [--data DIR]</translation>
    </message>
    <message>
        <source> [КОМАНДА] --help | -h</source>
        <translation> [COMMAND] --help | -h</translation>
    </message>
    <message>
        <source>Работа со сценариями без окна, теми же правилами, что и редактор: сведения о сценарии и его проверка, рендеринг и разнообразие всей карты, рисунки карты в PNG, новые сценарии.</source>
        <translation>Works with scenarios without a window, by the same rules as the editor: a scenario&apos;s details and its check, rendering and diversifying the whole map, pictures of the map in PNG, new scenarios.</translation>
    </message>
    <message>
        <source>Параметры стоят до или после операндов, как --имя значение или --имя=значение; значение, которое начинается с --, даётся во втором виде. Перед операндом, который начинается с дефиса, ставится --. Пути берутся относительно текущей папки. &quot;-&quot; вместо рисунка - стандартный ввод (import) или вывод (export-png, thumbnail).</source>
        <translation>Options stand before or after the operands, as --name value or --name=value; a value that begins with -- is given in the second form. An operand that begins with a dash is preceded by --. Paths are taken relative to the current folder. &quot;-&quot; in place of a picture is the standard input (import) or output (export-png, thumbnail).</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Общие параметры</source>
        <translation>Common options</translation>
    </message>
    <message>
        <source>Коды выхода</source>
        <translation>Exit status</translation>
    </message>
    <message>
        <source>успех</source>
        <translation>success</translation>
    </message>
    <message>
        <source>check нашёл проблемы</source>
        <translation>check found problems</translation>
    </message>
    <message>
        <source>неверный ввод: нет файла или он испорчен, неизвестная команда или параметр, неверное значение, не удалась запись в файл или в стандартный вывод; одна строка в стандартный поток ошибок называет файл или параметр</source>
        <translation>bad input: a file is missing or damaged, an unknown command or option, a wrong value, a write to a file or to the standard output failed; one line on the standard error names the file or the option</translation>
    </message>
    <message>
        <source>Подробнее</source>
        <translation>More</translation>
    </message>
    <message>
        <source> КОМАНДА --help - справка по команде. Все команды, схемы JSON и коды проблем описаны в docs/cli.md (/usr/share/doc/terravik/cli.html).</source>
        <translation> COMMAND --help - the help of a command. All commands, the JSON schemas and the problem codes are described in docs/cli.md (/usr/share/doc/terravik/cli.html).</translation>
    </message>
    <message>
        <source> [параметры]</source>
        <translation> [options]</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>не меньше %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>команда %1: </source>
        <translation>command %1: </translation>
    </message>
    <message>
        <source>неизвестный параметр &quot;%1&quot; (см. --help)</source>
        <translation>unknown option &quot;%1&quot; (see --help)</translation>
    </message>
    <message>
        <source>параметру %1 нужно значение %2</source>
        <translation>option %1 needs a value %2</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>параметр %1 указан дважды</source>
        <translation>option %1 is given twice</translation>
    </message>
    <message>
        <source>папка данных &quot;%1&quot; не найдена (параметр --data)</source>
        <translation>data folder &quot;%1&quot; not found (option --data)</translation>
    </message>
    <message>
        <source>ожидается имён файлов: %1, дано: %2 (см. --help)</source>
        <translation>file names expected: %1, given: %2 (see --help)</translation>
    </message>
    <message>
        <source>папка общих файлов данных; без него - текущая, если в ней есть mapkraft.ini, а у установленной программы - папка данных пользователя перед установленной</source>
        <translation>the folder of the shared data files; without it the current one if it holds mapkraft.ini, and for an installed program the user&apos;s data folder in front of the installed one</translation>
    </message>
    <message>
        <source>эта справка (или -h)</source>
        <translation>this help (or -h)</translation>
    </message>
    <message>
        <source>версия программы</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>перечислить города: номер, имя, владелец, уровень, клетка</source>
        <translation>list the cities: number, name, owner, level, cell</translation>
    </message>
    <message>
        <source>перечислить войска: номер, имя, владелец, тип, уровень, клетка</source>
        <translation>list the armies: number, name, owner, type, level, cell</translation>
    </message>
    <message>
        <source>один документ JSON вместо текста (схема в docs/cli.md)</source>
        <translation>one JSON document in place of text (the schema is in docs/cli.md)</translation>
    </message>
    <message>
        <source>записать поверх существующего файла</source>
        <translation>write over an existing file</translation>
    </message>
    <message>
        <source>дороги тоже</source>
        <translation>roads too</translation>
    </message>
    <message>
        <source>начальное число случайных изгибов рек, для повторяемого результата</source>
        <translation>the seed of the rivers&apos; random bends, for a repeatable result</translation>
    </message>
    <message>
        <source>начальное число случайного выбора, для повторяемого результата</source>
        <translation>the seed of the random choice, for a repeatable result</translation>
    </message>
    <message>
        <source>одна точка на клетку в цветах мини-карты</source>
        <translation>one pixel a cell in the minimap&apos;s colours</translation>
    </message>
    <message>
        <source>с линиями сетки, как вид с включённой сеткой</source>
        <translation>with grid lines, as the view with the grid on</translation>
    </message>
    <message>
        <source>степень сжатия zlib: 0 без сжатия, 9 сильнее всего и дольше всего (по умолчанию 1)</source>
        <translation>zlib compression level: 0 none, 9 strongest and slowest (default 1)</translation>
    </message>
    <message>
        <source>цвет воды (точное совпадение)</source>
        <translation>the colour of water (exact match)</translation>
    </message>
    <message>
        <source>цвет гор (точное совпадение)</source>
        <translation>the colour of mountains (exact match)</translation>
    </message>
    <message>
        <source>цвет рек</source>
        <translation>the colour of rivers</translation>
    </message>
    <message>
        <source>цвет пустынь</source>
        <translation>the colour of deserts</translation>
    </message>
    <message>
        <source>цвет лесов</source>
        <translation>the colour of forests</translation>
    </message>
    <message>
        <source>записать поверх существующего сценария</source>
        <translation>write over an existing scenario</translation>
    </message>
    <message>
        <source>размер карты, не больше 402x340</source>
        <translation>the map&apos;s size, at most 402x340</translation>
    </message>
    <message>
        <source>ЗАПОЛНЕНИЕ</source>
        <translation>FILLING</translation>
    </message>
    <message>
        <source>новый размер карты, от 1x1 до 402x340</source>
        <translation>the map&apos;s new size, from 1x1 to 402x340</translation>
    </message>
    <message>
        <source>куда сдвинуть прежнюю карту: клетка (x, y) встанет на (x + X, y + Y); отрицательный сдвиг обрезает слева или сверху (по умолчанию 0,0)</source>
        <translation>where to move the old map: cell (x, y) goes to (x + X, y + Y); a negative offset crops on the left or the top (default 0,0)</translation>
    </message>
    <message>
        <source>удалить города и войска, оказавшиеся вне новой карты, и перечислить их</source>
        <translation>remove the cities and armies that fall outside the new map, and list them</translation>
    </message>
    <message>
        <source>длина длинной стороны рисунка в точках, от 1 до 1024 (по умолчанию 128)</source>
        <translation>the length of the picture&apos;s long side in pixels, from 1 to 1024 (default 128)</translation>
    </message>
    <message>
        <source>начальное число генератора, для повторяемого результата</source>
        <translation>the generator&apos;s seed, for a repeatable result</translation>
    </message>
    <message>
        <source>Настройки сценария, размер карты, имена файлов, число городов и войск, участвующие расы.</source>
        <translation>The scenario&apos;s settings, the map&apos;s size, the file names, the numbers of cities and armies, the races taking part.</translation>
    </message>
    <message>
        <source>Всё, обо что споткнётся игрок или игра, по строке на проблему, и итог. Код выхода 1, если проблемы найдены, 2, если сценарий не прочитан.</source>
        <translation>Everything a player or the game would stumble over, a line a problem, and a summary. Exit status 1 when problems are found, 2 when the scenario cannot be read.</translation>
    </message>
    <message>
        <source>Сохранить как: новое описание и файлы данных, названные по новому имени.</source>
        <translation>Save as: a new descriptor and data files named after the new name.</translation>
    </message>
    <message>
        <source>Рендеринг всей карты (местность и реки; с --roads и дороги), затем сохранение на месте.</source>
        <translation>Renders the whole map (terrain and rivers; with --roads roads too), then saves in place.</translation>
    </message>
    <message>
        <source>Разнообразить местность случайными вариантами плиток, затем сохранить на месте.</source>
        <translation>Diversifies the terrain with random variants of the tiles, then saves in place.</translation>
    </message>
    <message>
        <source>Размер карты, как его меняет &quot;Размер карты…&quot;: карта обрезается или дополняется и сдвигается вместе с городами и войсками, края рендерятся, и сценарий сохраняется как OUT.scn. Города и войска вне новой карты удаляются только с --drop-outside.</source>
        <translation>The map&apos;s size, as &quot;Map size…&quot; changes it: the map is cropped or extended and shifted together with its cities and armies, the edges are rendered, and the scenario is saved as OUT.scn. Cities and armies outside the new map are removed only with --drop-outside.</translation>
    </message>
    <message>
        <source>Вся карта плитками, как её рисует вид (29 точек на клетку, города, войска и флаги), или с --preview одна точка на клетку.</source>
        <translation>The whole map in tiles, as the view draws it (29 pixels a cell, cities, armies and flags), or with --preview one pixel a cell.</translation>
    </message>
    <message>
        <source>Маленький рисунок карты для файловых менеджеров: одна точка на клетку в цветах мини-карты, увеличенная или уменьшенная до --size точек по длинной стороне. Данные не нужны.</source>
        <translation>A small picture of the map for file managers: one pixel a cell in the minimap&apos;s colours, scaled up or down to --size pixels along the long side. No data folder is needed.</translation>
    </message>
    <message>
        <source>Новый сценарий из рисунка (BMP, PNG, GIF, JPEG и другие), как его делает импорт: остальные цвета становятся землёй. Прежнее имя команды: import-bmp.</source>
        <translation>A new scenario from a picture (BMP, PNG, GIF, JPEG and others), as the import makes it: the other colours become land. The command&apos;s former name: import-bmp.</translation>
    </message>
    <message>
        <source>Пустой сценарий, как его создаёт команда &quot;Создать новый&quot;.</source>
        <translation>An empty scenario, as the command &quot;New&quot; creates it.</translation>
    </message>
    <message>
        <source>Сценарий от генератора карт.</source>
        <translation>A scenario from the map generator.</translation>
    </message>
    <message>
        <source>неизвестный параметр &quot;%1&quot; (см. %2 --help)</source>
        <translation>unknown option &quot;%1&quot; (see %2 --help)</translation>
    </message>
    <message>
        <source>не указана команда (см. %1 --help)</source>
        <translation>no command given (see %1 --help)</translation>
    </message>
    <message>
        <source>неизвестная команда &quot;%1&quot; (см. %2 --help)</source>
        <translation>unknown command &quot;%1&quot; (see %2 --help)</translation>
    </message>
    <message>
        <source>стандартный вывод: ошибка записи: </source>
        <translation>standard output: write error: </translation>
    </message>
    <message>
        <source>не удалось записать</source>
        <translation>could not write</translation>
    </message>
    <message>
        <source>: ошибка записи: </source>
        <translation>: write error: </translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Сценарий: </source>
        <translation>Scenario: </translation>
    </message>
    <message>
        <source>Автор: </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>Описание: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Деньги: </source>
        <translation>Money: </translation>
    </message>
    <message>
        <source>Размер карты: </source>
        <translation>Map size: </translation>
    </message>
    <message>
        <source>Файл карты: </source>
        <translation>Map file: </translation>
    </message>
    <message>
        <source>Файл городов: </source>
        <translation>Cities file: </translation>
    </message>
    <message>
        <source>Файл войск: </source>
        <translation>Armies file: </translation>
    </message>
    <message>
        <source>Городов: </source>
        <translation>Cities: </translation>
    </message>
    <message>
        <source>Войск: </source>
        <translation>Armies: </translation>
    </message>
    <message>
        <source>Участвуют расы:</source>
        <translation>Races taking part:</translation>
    </message>
    <message>
        <source> нет</source>
        <translation> none</translation>
    </message>
    <message>
        <source>
Города
номер	имя	владелец	имя владельца	уровень	x	y
</source>
        <translation>
Cities
number	name	owner	owner&apos;s name	level	x	y
</translation>
    </message>
    <message>
        <source>
Войска
номер	имя	владелец	имя владельца	тип	название типа	уровень	x	y
</source>
        <translation>
Armies
number	name	owner	owner&apos;s name	type	type&apos;s name	level	x	y
</translation>
    </message>
    <message>
        <source>не указан </source>
        <translation>missing </translation>
    </message>
    <message>
        <source>нужен размер вида 120x80</source>
        <translation>a size such as 120x80 is needed</translation>
    </message>
    <message>
        <source>размер карты от 1x1 до </source>
        <translation>a map size from 1x1 to </translation>
    </message>
    <message>
        <source>нужен сдвиг в клетках вида 3,-2</source>
        <translation>an offset in cells such as 3,-2 is needed</translation>
    </message>
    <message>
        <source>нужно целое неотрицательное число</source>
        <translation>a whole number not below zero is needed</translation>
    </message>
    <message>
        <source>нужна степень сжатия от 0 (без сжатия) до 9 (сильнее всего)</source>
        <translation>a compression level from 0 (none) to 9 (strongest) is needed</translation>
    </message>
    <message>
        <source>не указан цвет </source>
        <translation>missing colour </translation>
    </message>
    <message>
        <source>нужен цвет RRGGBB, шесть шестнадцатеричных цифр</source>
        <translation>a colour RRGGBB is needed, six hexadecimal digits</translation>
    </message>
    <message>
        <source> и ещё </source>
        <translation> and </translation>
    </message>
    <message>
        <source>: вне новой карты окажутся городов: </source>
        <translation>: outside the new map would fall cities: </translation>
    </message>
    <message>
        <source>, войск: </source>
        <translation>, armies: </translation>
    </message>
    <message>
        <source>); чтобы удалить их, добавьте --drop-outside</source>
        <translation>); to remove them, add --drop-outside</translation>
    </message>
    <message>
        <source>удалено: </source>
        <translation>removed: </translation>
    </message>
    <message>
        <source>: уже существует; чтобы записать поверх, добавьте --force</source>
        <translation>: exists already; to write over it, add --force</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>стандартный вывод</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>нужна длина стороны от 1 до 1024 точек</source>
        <translation>a side length from 1 to 1024 pixels is needed</translation>
    </message>
    <message>
        <source>water, land, forest, desert, arctic или mountains, или код местности (0, 1, 68, 46, 85, 104; по умолчанию water)</source>
        <translation>water, land, forest, desert, arctic or mountains, or the terrain&apos;s code (0, 1, 68, 46, 85, 104; water by default)</translation>
    </message>
    <message>
        <source>местность новых клеток: water, land, forest, desert, arctic или mountains, или её код (0, 1, 68, 46, 85, 104; по умолчанию water)</source>
        <translation>the terrain of the new cells: water, land, forest, desert, arctic or mountains, or its code (0, 1, 68, 46, 85, 104; water by default)</translation>
    </message>
    <message>
        <source>нужно water, land, forest, desert, arctic или mountains, или код 0, 1, 68, 46, 85 или 104</source>
        <translation>water, land, forest, desert, arctic or mountains is needed, or the code 0, 1, 68, 46, 85 or 104</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>файл &quot;</source>
        <translation>file &quot;</translation>
    </message>
    <message>
        <source>&quot; назван с папкой; допускаются только имена файлов без папок, и он не проверен</source>
        <translation>&quot; is named with a folder; only file names without folders are allowed, and it was not checked</translation>
    </message>
    <message>
        <source>не назван файл карты</source>
        <translation>no map file is named</translation>
    </message>
    <message>
        <source>клетка </source>
        <translation>cell </translation>
    </message>
    <message>
        <source> вне карты </source>
        <translation> outside the map </translation>
    </message>
    <message>
        <source>размер карты </source>
        <translation>map size </translation>
    </message>
    <message>
        <source>, а в файле </source>
        <translation>, but in the file </translation>
    </message>
    <message>
        <source> с кодом города, но города на ней нет</source>
        <translation> with a city&apos;s code, but no city on it</translation>
    </message>
    <message>
        <source>на клетке </source>
        <translation>on cell </translation>
    </message>
    <message>
        <source> нет кода города</source>
        <translation> there is no city code</translation>
    </message>
    <message>
        <source>владелец </source>
        <translation>owner </translation>
    </message>
    <message>
        <source> вне пределов 1..</source>
        <translation> outside 1..</translation>
    </message>
    <message>
        <source>уровень </source>
        <translation>level </translation>
    </message>
    <message>
        <source> больше </source>
        <translation> above </translation>
    </message>
    <message>
        <source>то же имя, что у записи </source>
        <translation>the same name as record </translation>
    </message>
    <message>
        <source> войск, больше </source>
        <translation> armies, more than </translation>
    </message>
    <message>
        <source>номер вне пределов 1..</source>
        <translation>number outside 1..</translation>
    </message>
    <message>
        <source>тот же номер, что у записи </source>
        <translation>the same number as record </translation>
    </message>
    <message>
        <source> вне пределов 0..</source>
        <translation> outside 0..</translation>
    </message>
    <message>
        <source>тип войск </source>
        <translation>unit type </translation>
    </message>
    <message>
        <source>запись </source>
        <translation>record </translation>
    </message>
    <message>
        <source>город </source>
        <translation>city </translation>
    </message>
    <message>
        <source>войско </source>
        <translation>army </translation>
    </message>
    <message>
        <source>Файл &quot;</source>
        <translation>File &quot;</translation>
    </message>
    <message>
        <source>Папка &quot;</source>
        <translation>Folder &quot;</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>нет места на диске</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>диск только для чтения</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>читающая сторона канала закрыта</source>
        <translation>the reading end of the pipe is closed</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>ссылки образуют петлю или их слишком много</source>
        <translation>the links make a loop or there are too many of them</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>file busy</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>устройство недоступно</source>
        <translation>device not available</translation>
    </message>
    <message>
        <source>файлы на разных дисках</source>
        <translation>files on different disks</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>file exists already</translation>
    </message>
    <message>
        <source>файл временно недоступен</source>
        <translation>file temporarily unavailable</translation>
    </message>
    <message>
        <source>файловая система не поддерживает эту операцию</source>
        <translation>the file system does not support this operation</translation>
    </message>
    <message>
        <source>системная ошибка </source>
        <translation>system error </translation>
    </message>
    <message>
        <source>это именованный канал, а не файл</source>
        <translation>this is a named pipe, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>: файл слишком велик (</source>
        <translation>: file too large (</translation>
    </message>
    <message>
        <source> байт), допустимо не больше </source>
        <translation> bytes), at most </translation>
    </message>
    <message>
        <source> байт</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>: не удалось открыть: это ссылка на отсутствующий файл &quot;</source>
        <translation>: could not open: this is a link to a missing file &quot;</translation>
    </message>
    <message>
        <source>не удалось открыть</source>
        <translation>could not open</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>: не удалось открыть: </source>
        <translation>: could not open: </translation>
    </message>
    <message>
        <source>: слишком велик, допустимо не больше </source>
        <translation>: too large, at most </translation>
    </message>
    <message>
        <source>не удалось записать</source>
        <translation>could not write</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>: ошибка записи: </source>
        <translation>: write error: </translation>
    </message>
    <message>
        <source> (ссылка на &quot;</source>
        <translation> (a link to &quot;</translation>
    </message>
    <message>
        <source>: не обычный файл (устройство, канал или сокет), записать в него нельзя</source>
        <translation>: not a regular file (a device, a pipe or a socket), it cannot be written</translation>
    </message>
    <message>
        <source>: файл только для чтения, записать нельзя</source>
        <translation>: read-only file, it cannot be written</translation>
    </message>
    <message>
        <source>: не удалось записать: </source>
        <translation>: could not write: </translation>
    </message>
    <message>
        <source>; ни один файл не заменён</source>
        <translation>; no file was replaced</translation>
    </message>
    <message>
        <source>; сохранение не закончено, его завершит или отменит следующее открытие сценария</source>
        <translation>; the save is not finished; the next opening of the scenario will complete or undo it</translation>
    </message>
    <message>
        <source>: один и тот же файл записывается дважды</source>
        <translation>: the same file is written twice</translation>
    </message>
    <message>
        <source>: ошибка записи на диск: </source>
        <translation>: disk write error: </translation>
    </message>
    <message>
        <source>: не удалось записать</source>
        <translation>: could not write</translation>
    </message>
    <message>
        <source>: ошибка записи на диск</source>
        <translation>: disk write error</translation>
    </message>
    <message>
        <source>Показаны первые </source>
        <translation>Shown are the first </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source> войск клетки</source>
        <translation> armies of the cell</translation>
    </message>
    <message>
        <source>Удалить </source>
        <translation>Remove </translation>
    </message>
    <message>
        <source>Войско не вставлено: в сценарии уже </source>
        <translation>Army not inserted: the scenario holds </translation>
    </message>
    <message>
        <source> войск, больше не помещается</source>
        <translation> armies already, no more fit</translation>
    </message>
    <message>
        <source>Войско не вставлено: номер нового войска превысил бы </source>
        <translation>Army not inserted: the new army&apos;s number would exceed </translation>
    </message>
    <message>
        <source>Войско не вставлено: на этой клетке уже </source>
        <translation>Army not inserted: this cell holds </translation>
    </message>
    <message>
        <source> войск</source>
        <translation> armies</translation>
    </message>
    <message>
        <source>Войско вставлено</source>
        <translation>Army inserted</translation>
    </message>
    <message>
        <source>городов: </source>
        <translation>cities: </translation>
    </message>
    <message>
        <source>, войск: </source>
        <translation>, armies: </translation>
    </message>
    <message>
        <source>В выделении — </source>
        <translation>The selection holds </translation>
    </message>
    <message>
        <source>Вырезать их, не копируя?</source>
        <translation>Cut them without copying?</translation>
    </message>
    <message>
        <source>Удалить их вместе с клетками?</source>
        <translation>Delete them with the cells?</translation>
    </message>
    <message>
        <source>В буфере обмена нет блока карты: скопируйте выделение (Ctrl+Insert) в этом или другом окне редактора</source>
        <translation>The clipboard holds no block of the map: copy a selection (Ctrl+Insert) in this or another editor window</translation>
    </message>
    <message>
        <source>Блок </source>
        <translation>Block </translation>
    </message>
    <message>
        <source> больше карты </source>
        <translation> larger than the map </translation>
    </message>
    <message>
        <source>Вода</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Земля</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Пустыня</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>Леса</source>
        <translation>Forests</translation>
    </message>
    <message>
        <source>Арктика</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>Горы</source>
        <translation>Mountains</translation>
    </message>
    <message>
        <source>Рельеф</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Реки</source>
        <translation>Rivers</translation>
    </message>
    <message>
        <source>Дороги</source>
        <translation>Roads</translation>
    </message>
    <message>
        <source>С</source>
        <translation>N</translation>
    </message>
    <message>
        <source>СВ</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>В</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ЮВ</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>Ю</source>
        <translation>S</translation>
    </message>
    <message>
        <source>ЮЗ</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>З</source>
        <translation>W</translation>
    </message>
    <message>
        <source>СЗ</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>код без класса</source>
        <translation>code without a class</translation>
    </message>
    <message>
        <source>недопустимый код, не подходит ни классу, ни его отрицанию</source>
        <translation>invalid code, fits neither a class nor its negation</translation>
    </message>
    <message>
        <source>, код кисти</source>
        <translation>, brush code</translation>
    </message>
    <message>
        <source>, плитка правила </source>
        <translation>, tile of rule </translation>
    </message>
    <message>
        <source>, плитка без правила</source>
        <translation>, tile without a rule</translation>
    </message>
    <message>
        <source>нет реки</source>
        <translation>no river</translation>
    </message>
    <message>
        <source>не код реки</source>
        <translation>not a river code</translation>
    </message>
    <message>
        <source>кусок реки, которого не даёт ни одно правило</source>
        <translation>a piece of river that no rule gives</translation>
    </message>
    <message>
        <source>река, правило </source>
        <translation>river, rule </translation>
    </message>
    <message>
        <source>: к </source>
        <translation>: to </translation>
    </message>
    <message>
        <source>никуда</source>
        <translation>nowhere</translation>
    </message>
    <message>
        <source>; устье: </source>
        <translation>; mouth: </translation>
    </message>
    <message>
        <source>нет дороги</source>
        <translation>no road</translation>
    </message>
    <message>
        <source>дорога, правило </source>
        <translation>road, rule </translation>
    </message>
    <message>
        <source>дорога, ещё не отрендеренная</source>
        <translation>road, not yet rendered</translation>
    </message>
    <message>
        <source>кусок дороги, которого не даёт ни одно правило</source>
        <translation>a piece of road that no rule gives</translation>
    </message>
    <message>
        <source>ни одно правило </source>
        <translation>no rule </translation>
    </message>
    <message>
        <source> не подходит
</source>
        <translation> fits
</translation>
    </message>
    <message>
        <source>правило </source>
        <translation>rule </translation>
    </message>
    <message>
        <source>, плитка </source>
        <translation>, tile </translation>
    </message>
    <message>
        <source>Клетка (</source>
        <translation>Cell (</translation>
    </message>
    <message>
        <source>: вне карты
</source>
        <translation>: outside the map
</translation>
    </message>
    <message>
        <source>Основа </source>
        <translation>Ground </translation>
    </message>
    <message>
        <source>Река </source>
        <translation>River </translation>
    </message>
    <message>
        <source>Дорога </source>
        <translation>Road </translation>
    </message>
    <message>
        <source>Город </source>
        <translation>City </translation>
    </message>
    <message>
        <source>&quot;: владелец </source>
        <translation>&quot;: owner </translation>
    </message>
    <message>
        <source>, уровень </source>
        <translation>, level </translation>
    </message>
    <message>
        <source>тип </source>
        <translation>type </translation>
    </message>
    <message>
        <source>Войско </source>
        <translation>Army </translation>
    </message>
    <message>
        <source>, владелец </source>
        <translation>, owner </translation>
    </message>
    <message>
        <source>Правила: образец слева, соседи справа
</source>
        <translation>Rules: the pattern on the left, the neighbours on the right
</translation>
    </message>
    <message>
        <source>                   Параметры города</source>
        <translation>                   City settings</translation>
    </message>
    <message>
        <source>         Ставим город</source>
        <translation>         Placing a city</translation>
    </message>
    <message>
        <source>         Редактируем город</source>
        <translation>         Editing a city</translation>
    </message>
    <message>
        <source>Имя уже существует!</source>
        <translation>The name exists already!</translation>
    </message>
    <message>
        <source>Инд.уровень не больше 100</source>
        <translation>Industrial level at most 100</translation>
    </message>
    <message>
        <source>Городов на карте не может быть больше 400</source>
        <translation>There can be no more than 400 cities on the map</translation>
    </message>
    <message>
        <source>Этого города больше нет на карте</source>
        <translation>This city is no longer on the map</translation>
    </message>
    <message>
        <source>                      Поиск города</source>
        <translation>                      Find a city</translation>
    </message>
    <message>
        <source>Номер не может быть 0,либо превышает общее кол-во городов</source>
        <translation>The number cannot be 0 or exceed the number of cities</translation>
    </message>
    <message>
        <source>Город не найден</source>
        <translation>City not found</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Пустыни</source>
        <translation>Deserts</translation>
    </message>
    <message>
        <source>Больше 200х200 нельзя</source>
        <translation>No more than 200x200</translation>
    </message>
    <message>
        <source>Карта должна быть не меньше 1х1</source>
        <translation>The map must be at least 1x1</translation>
    </message>
    <message>
        <source>Игроки участвующие в игре</source>
        <translation>Players taking part in the game</translation>
    </message>
    <message>
        <source>Имена рас не должны быть одинаковыми</source>
        <translation>The races&apos; names must not be the same</translation>
    </message>
    <message>
        <source>Нет такой версии</source>
        <translation>No such version</translation>
    </message>
    <message>
        <source>Предыдущая версия не открывается: </source>
        <translation>The earlier version does not open: </translation>
    </message>
    <message>
        <source>
Она оставлена на месте, в папке &quot;</source>
        <translation>
It is left in place, in the folder &quot;</translation>
    </message>
    <message>
        <source>Предыдущие версии</source>
        <translation>Previous versions</translation>
    </message>
    <message>
        <source>Предыдущих версий пока нет: их оставляет каждое сохранение сценария.</source>
        <translation>No previous versions yet: every save of a scenario leaves one.</translation>
    </message>
    <message>
        <source>&quot;, запись </source>
        <translation>&quot;, record </translation>
    </message>
    <message>
        <source>Не назван файл карты</source>
        <translation>No map file named</translation>
    </message>
    <message>
        <source>Имя файла с папкой</source>
        <translation>File name with a folder</translation>
    </message>
    <message>
        <source>Размер карты не совпадает</source>
        <translation>Map size does not match</translation>
    </message>
    <message>
        <source>Клетка города без города</source>
        <translation>City cell without a city</translation>
    </message>
    <message>
        <source>Город вне карты</source>
        <translation>City outside the map</translation>
    </message>
    <message>
        <source>Город не на клетке города</source>
        <translation>City not on a city cell</translation>
    </message>
    <message>
        <source>Владелец города вне пределов</source>
        <translation>City owner out of range</translation>
    </message>
    <message>
        <source>Уровень города вне пределов</source>
        <translation>City level out of range</translation>
    </message>
    <message>
        <source>Повтор имени города</source>
        <translation>City name repeated</translation>
    </message>
    <message>
        <source>Слишком много войск</source>
        <translation>Too many armies</translation>
    </message>
    <message>
        <source>Номер войска вне пределов</source>
        <translation>Army number out of range</translation>
    </message>
    <message>
        <source>Повтор номера войска</source>
        <translation>Army number repeated</translation>
    </message>
    <message>
        <source>Владелец войска вне пределов</source>
        <translation>Army owner out of range</translation>
    </message>
    <message>
        <source>Уровень войска вне пределов</source>
        <translation>Army level out of range</translation>
    </message>
    <message>
        <source>Тип войск вне пределов</source>
        <translation>Unit type out of range</translation>
    </message>
    <message>
        <source>Войско вне карты</source>
        <translation>Army outside the map</translation>
    </message>
    <message>
        <source>Слишком много войск на клетке</source>
        <translation>Too many armies on a cell</translation>
    </message>
    <message>
        <source>Проблемы сценария</source>
        <translation>Scenario problems</translation>
    </message>
    <message>
        <source>Проблем не найдено</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>город</source>
        <translation>city</translation>
    </message>
    <message>
        <source>города</source>
        <translation>cities</translation>
    </message>
    <message>
        <source>городов</source>
        <translation>cities</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>войско</source>
        <translation>army</translation>
    </message>
    <message>
        <source>войска</source>
        <translation>armies</translation>
    </message>
    <message>
        <source>войск</source>
        <translation>armies</translation>
    </message>
    <message>
        <source>Вне новой карты окажутся </source>
        <translation>Outside the new map would fall </translation>
    </message>
    <message>
        <source>, они будут удалены:
</source>
        <translation>; they will be removed:
</translation>
    </message>
    <message>
        <source>… и ещё </source>
        <translation>… and </translation>
    </message>
    <message>
        <source>Изменить размер карты?</source>
        <translation>Change the map&apos;s size?</translation>
    </message>
    <message>
        <source>Все города и войска остаются на карте</source>
        <translation>All cities and armies stay on the map</translation>
    </message>
    <message>
        <source>Вне новой карты окажутся: городов </source>
        <translation>Outside the new map would fall: cities </translation>
    </message>
    <message>
        <source>, войск </source>
        <translation>, armies </translation>
    </message>
    <message>
        <source>Размер карты</source>
        <translation>Map size</translation>
    </message>
    <message>
        <source>Знак &quot;</source>
        <translation>The character &quot;</translation>
    </message>
    <message>
        <source>&quot; в поле &quot;</source>
        <translation>&quot; in the field &quot;</translation>
    </message>
    <message>
        <source>&quot; нельзя сохранить в файле сценария (кодировка Windows-1251); уберите или замените его</source>
        <translation>&quot; cannot be saved in a scenario file (Windows-1251 encoding); remove or replace it</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Краткое описание</source>
        <translation>Short description</translation>
    </message>
    <message>
        <source>Вы уверены?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Сценарий был изменён,сохранить изменения</source>
        <translation>The scenario has changed; save the changes?</translation>
    </message>
    <message>
        <source>перевода строки</source>
        <translation>line feed</translation>
    </message>
    <message>
        <source>возврата каретки</source>
        <translation>carriage return</translation>
    </message>
    <message>
        <source>табуляции</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>управляющий U+00</source>
        <translation>control U+00</translation>
    </message>
    <message>
        <source>знак </source>
        <translation>character </translation>
    </message>
    <message>
        <source> нельзя сохранить в строке файла сценария</source>
        <translation> cannot be saved in a line of a scenario file</translation>
    </message>
    <message>
        <source>знак &quot;</source>
        <translation>character &quot;</translation>
    </message>
    <message>
        <source>&quot; нельзя сохранить в файле сценария (кодировка Windows-1251)</source>
        <translation>&quot; cannot be saved in a scenario file (Windows-1251 encoding)</translation>
    </message>
    <message>
        <source>перед &quot;.scn&quot; нет имени</source>
        <translation>there is no name before &quot;.scn&quot;</translation>
    </message>
    <message>
        <source>пробел в начале имени не сохраняется в файле сценария</source>
        <translation>a blank at the start of the name is not kept in a scenario file</translation>
    </message>
    <message>
        <source>Имя сценария &quot;</source>
        <translation>Scenario name &quot;</translation>
    </message>
    <message>
        <source>; выберите другое имя</source>
        <translation>; choose another name</translation>
    </message>
    <message>
        <source>В сценарии есть проблемы: </source>
        <translation>The scenario has problems: </translation>
    </message>
    <message>
        <source>. Сохранить его всё же?
(&quot;Нет&quot; - не сохранять и показать список проблем)</source>
        <translation>. Save it anyway?
(&quot;No&quot; - do not save, and show the list of problems)</translation>
    </message>
    <message>
        <source>когда новый сценарий ещё не был сохранён</source>
        <translation>when a new scenario had not been saved yet</translation>
    </message>
    <message>
        <source>когда в сценарии </source>
        <translation>when the scenario </translation>
    </message>
    <message>
        <source>) были несохранённые изменения</source>
        <translation>) had unsaved changes</translation>
    </message>
    <message>
        <source>Работа редактора прервалась, </source>
        <translation>The editor&apos;s work was interrupted </translation>
    </message>
    <message>
        <source>.
Восстановить сценарий из автосохранения от </source>
        <translation>.
Recover the scenario from the autosave of </translation>
    </message>
    <message>
        <source>нового сценария</source>
        <translation>new scenario</translation>
    </message>
    <message>
        <source>сценария </source>
        <translation>scenario </translation>
    </message>
    <message>
        <source>Удалить автосохранение </source>
        <translation>Delete the autosave </translation>
    </message>
    <message>
        <source> от </source>
        <translation> of </translation>
    </message>
    <message>
        <source>?
Пока оно не удалено, его предложат восстановить при следующем запуске.</source>
        <translation>?
Until it is deleted, it will be offered for recovery at the next start.</translation>
    </message>
    <message>
        <source>Предыдущая версия сценария не сохранена: </source>
        <translation>The earlier version of the scenario was not kept: </translation>
    </message>
    <message>
        <source>Сценарий уже существует, записать на него?</source>
        <translation>The scenario exists already; write over it?</translation>
    </message>
    <message>
        <source>Имя сценария(без расширения)</source>
        <translation>Scenario name (without extension)</translation>
    </message>
    <message>
        <source>Нужно дать имя сценарию|*.SCN</source>
        <translation>The scenario needs a name|*.SCN</translation>
    </message>
    <message>
        <source>Файлы сценария .SCN|*.scn</source>
        <translation>Scenario files .SCN|*.scn</translation>
    </message>
    <message>
        <source>рисование</source>
        <translation>painting</translation>
    </message>
    <message>
        <source>рендеринг</source>
        <translation>rendering</translation>
    </message>
    <message>
        <source>разнообразить</source>
        <translation>diversify</translation>
    </message>
    <message>
        <source>новый город</source>
        <translation>new city</translation>
    </message>
    <message>
        <source>правка города</source>
        <translation>city edit</translation>
    </message>
    <message>
        <source>удаление города</source>
        <translation>city removal</translation>
    </message>
    <message>
        <source>вставка войска</source>
        <translation>army insertion</translation>
    </message>
    <message>
        <source>тип войска</source>
        <translation>army type</translation>
    </message>
    <message>
        <source>владелец войска</source>
        <translation>army owner</translation>
    </message>
    <message>
        <source>удаление войска</source>
        <translation>army removal</translation>
    </message>
    <message>
        <source>импорт карты</source>
        <translation>map import</translation>
    </message>
    <message>
        <source>установки</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>размер карты</source>
        <translation>map size</translation>
    </message>
    <message>
        <source>игроки</source>
        <translation>players</translation>
    </message>
    <message>
        <source>заливка</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>прямоугольник</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>линия</source>
        <translation>line</translation>
    </message>
    <message>
        <source>вставка блока</source>
        <translation>block paste</translation>
    </message>
    <message>
        <source>вырезание</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>удаление блока</source>
        <translation>block removal</translation>
    </message>
    <message>
        <source>перемещение блока</source>
        <translation>block move</translation>
    </message>
    <message>
        <source>шага &quot;</source>
        <translation>step &quot;</translation>
    </message>
    <message>
        <source>шагом &quot;</source>
        <translation>step &quot;</translation>
    </message>
    <message>
        <source>, не изменившего документа</source>
        <translation>, which did not change the document</translation>
    </message>
    <message>
        <source>документ изменён вне шагов истории (</source>
        <translation>the document was changed outside the history&apos;s steps (</translation>
    </message>
    <message>
        <source>): после </source>
        <translation>): after </translation>
    </message>
    <message>
        <source>, перед </source>
        <translation>, before </translation>
    </message>
    <message>
        <source>; отмена этого изменения не вернёт</source>
        <translation>; undoing this change will not bring it back</translation>
    </message>
    <message>
        <source>отменой </source>
        <translation>the undo of </translation>
    </message>
    <message>
        <source>отмены </source>
        <translation>the undo of </translation>
    </message>
    <message>
        <source>повтором </source>
        <translation>the redo of </translation>
    </message>
    <message>
        <source>повтора </source>
        <translation>the redo of </translation>
    </message>
    <message>
        <source>открытия или создания сценария</source>
        <translation>opening or creating a scenario</translation>
    </message>
    <message>
        <source>сохранения</source>
        <translation>saving</translation>
    </message>
    <message>
        <source> не является картой: </source>
        <translation> is not a map: </translation>
    </message>
    <message>
        <source>файл короче заголовка (</source>
        <translation>the file is shorter than the header (</translation>
    </message>
    <message>
        <source> байт из 12)</source>
        <translation> bytes of 12)</translation>
    </message>
    <message>
        <source>размер </source>
        <translation>size </translation>
    </message>
    <message>
        <source> вне пределов 1 × 1 … 402 × 340</source>
        <translation> outside 1 × 1 … 402 × 340</translation>
    </message>
    <message>
        <source>файл обрезан: </source>
        <translation>file cut short: </translation>
    </message>
    <message>
        <source> байт вместо </source>
        <translation> bytes in place of </translation>
    </message>
    <message>
        <source>блок </source>
        <translation>block </translation>
    </message>
    <message>
        <source> не помещается на карту в клетке </source>
        <translation> does not fit on the map at cell </translation>
    </message>
    <message>
        <source>в клетке </source>
        <translation>cell </translation>
    </message>
    <message>
        <source> было бы </source>
        <translation> would hold </translation>
    </message>
    <message>
        <source>городов на карте стало бы </source>
        <translation>the map would hold cities: </translation>
    </message>
    <message>
        <source>, больше </source>
        <translation>, more than </translation>
    </message>
    <message>
        <source>войск на карте стало бы </source>
        <translation>the map would hold armies: </translation>
    </message>
    <message>
        <source>номера войск дошли бы до </source>
        <translation>the armies&apos; numbers would reach </translation>
    </message>
    <message>
        <source> уже стоит город «</source>
        <translation> a city stands already «</translation>
    </message>
    <message>
        <source>город «</source>
        <translation>city «</translation>
    </message>
    <message>
        <source>» попал бы в клетку </source>
        <translation>» would land on cell </translation>
    </message>
    <message>
        <source>, где уже стоит город</source>
        <translation>, where a city stands already</translation>
    </message>
    <message>
        <source>за краем карты</source>
        <translation>beyond the map&apos;s edge</translation>
    </message>
    <message>
        <source>, река</source>
        <translation>, river</translation>
    </message>
    <message>
        <source>, дорога</source>
        <translation>, road</translation>
    </message>
    <message>
        <source>ширина карты </source>
        <translation>map width </translation>
    </message>
    <message>
        <source>высота карты </source>
        <translation>map height </translation>
    </message>
    <message>
        <source>сдвиг (</source>
        <translation>offset (</translation>
    </message>
    <message>
        <source>) уводит всю прежнюю карту за края новой: сдвиг по X должен быть в пределах </source>
        <translation>) moves the whole old map beyond the new one&apos;s edges: the offset in X must be within </translation>
    </message>
    <message>
        <source>, по Y — </source>
        <translation>, in Y </translation>
    </message>
    <message>
        <source>размер карты в описании (</source>
        <translation>the map size in the descriptor (</translation>
    </message>
    <message>
        <source>) не совпадает с размером самой карты (</source>
        <translation>) does not match the size of the map itself (</translation>
    </message>
    <message>
        <source> вне пределов 1 × 1..</source>
        <translation> outside 1 × 1..</translation>
    </message>
    <message>
        <source> стоит вне карты; исправьте это (&quot;Проверить сценарий…&quot;), прежде чем менять размер</source>
        <translation> stands outside the map; mend that (&quot;Check scenario…&quot;) before changing the size</translation>
    </message>
    <message>
        <source>вне новой карты окажутся городов: </source>
        <translation>outside the new map would fall cities: </translation>
    </message>
    <message>
        <source>; размер не изменён, пока не разрешено их удалить</source>
        <translation>; the size is not changed until their removal is allowed</translation>
    </message>
    <message>
        <source>Файл правил &quot;</source>
        <translation>Rules file &quot;</translation>
    </message>
    <message>
        <source>&quot;, правило </source>
        <translation>&quot;, rule </translation>
    </message>
    <message>
        <source>, строка </source>
        <translation>, line </translation>
    </message>
    <message>
        <source>&quot; не является целым числом</source>
        <translation>&quot; is not a whole number</translation>
    </message>
    <message>
        <source>: запись </source>
        <translation>: record </translation>
    </message>
    <message>
        <source>обрезана: длина файла </source>
        <translation>cut short: the file&apos;s length </translation>
    </message>
    <message>
        <source> байт не кратна </source>
        <translation> bytes is not a multiple of </translation>
    </message>
    <message>
        <source>в файле больше </source>
        <translation>the file holds more than </translation>
    </message>
    <message>
        <source> войск (</source>
        <translation> armies (</translation>
    </message>
    <message>
        <source>номер войска </source>
        <translation>army number </translation>
    </message>
    <message>
        <source>: в файле больше </source>
        <translation>: the file holds more than </translation>
    </message>
    <message>
        <source> городов (</source>
        <translation> cities (</translation>
    </message>
    <message>
        <source> обрезана: длина файла </source>
        <translation> cut short: the file&apos;s length </translation>
    </message>
    <message>
        <source>в файле &quot;</source>
        <translation>in the file &quot;</translation>
    </message>
    <message>
        <source>: размер карты </source>
        <translation>: map size </translation>
    </message>
    <message>
        <source>, а </source>
        <translation>, but </translation>
    </message>
    <message>
        <source> карта </source>
        <translation> the map is </translation>
    </message>
    <message>
        <source>; сценарий не открыт, чтобы сохранение не обрезало карту</source>
        <translation>; the scenario was not opened, so that a save would not crop the map</translation>
    </message>
    <message>
        <source>: размер карты не указан, а длина файла &quot;</source>
        <translation>: the map size is not given, and the length of the file &quot;</translation>
    </message>
    <message>
        <source>&quot; не сходится с его заголовком </source>
        <translation>&quot; does not agree with its header </translation>
    </message>
    <message>
        <source>; сценарий не открыт</source>
        <translation>; the scenario was not opened</translation>
    </message>
    <message>
        <source>Сценарий &quot;</source>
        <translation>Scenario &quot;</translation>
    </message>
    <message>
        <source>&quot; называет файл &quot;</source>
        <translation>&quot; names the file &quot;</translation>
    </message>
    <message>
        <source>&quot; вне папки сценария; допускаются только имена файлов без папок</source>
        <translation>&quot; outside the scenario&apos;s folder; only file names without folders are allowed</translation>
    </message>
    <message>
        <source>: карта </source>
        <translation>: map </translation>
    </message>
    <message>
        <source>, а в сценарии </source>
        <translation>, but in the scenario </translation>
    </message>
    <message>
        <source>; сохранение остановлено</source>
        <translation>; the save was stopped</translation>
    </message>
    <message>
        <source> (см. terravik --help)</source>
        <translation> (see terravik --help)</translation>
    </message>
    <message>
        <source>неизвестный параметр &quot;</source>
        <translation>unknown option &quot;</translation>
    </message>
    <message>
        <source>лишний аргумент &quot;</source>
        <translation>extra argument &quot;</translation>
    </message>
    <message>
        <source>&quot;: можно указать одну папку или один сценарий</source>
        <translation>&quot;: one folder or one scenario may be given</translation>
    </message>
    <message>
        <source>нет такой папки или файла</source>
        <translation>no such folder or file</translation>
    </message>
    <message>
        <source>&quot;: не папка и не файл сценария</source>
        <translation>&quot;: neither a folder nor a scenario file</translation>
    </message>
    <message>
        <source>нет дисплея: не заданы ни DISPLAY, ни WAYLAND_DISPLAY (без экрана: QT_QPA_PLATFORM=offscreen)</source>
        <translation>no display: neither DISPLAY nor WAYLAND_DISPLAY is set (without a screen: QT_QPA_PLATFORM=offscreen)</translation>
    </message>
    <message>
        <source>редактор сценариев пошаговой военной игры</source>
        <translation>scenario editor for a turn-based wargame</translation>
    </message>
    <message>
        <source>terravik [ПАПКА | СЦЕНАРИЙ.scn]</source>
        <translation>terravik [FOLDER | SCENARIO.scn]</translation>
    </message>
    <message>
        <source>Редактор сценариев Terravik: местность, реки и дороги карты, города и войска на ней и установки сценария, в файлах, которые читает игра (.scn, .map, .cts, .uts).</source>
        <translation>Terravik&apos;s scenario editor: the map&apos;s terrain, rivers and roads, the cities and armies on it and the scenario&apos;s settings, in the files the game reads (.scn, .map, .cts, .uts).</translation>
    </message>
    <message>
        <source>ПАПКА - папка данных: в ней лежат общие файлы (mapkraft.ini, terrain.bmp, units.bmp, flags.bmp, Roads.bmp, Icons.how, armies.dat, Army.nm, race.nm, ...), их имена ищутся без учёта регистра букв. Редактор запускается так, как если бы его запустили в ПАПКЕ. СЦЕНАРИЙ.scn - описание сценария: редактор открывает его, как команда &quot;Загрузить&quot;, в той папке данных, которую выбрал бы без аргумента.</source>
        <translation>FOLDER - the data folder: it holds the shared files (mapkraft.ini, terrain.bmp, units.bmp, flags.bmp, Roads.bmp, Icons.how, armies.dat, Army.nm, race.nm, ...), whose names are looked up regardless of letter case. The editor starts as if it had been started in FOLDER. SCENARIO.scn - a scenario&apos;s descriptor: the editor opens it, as the command &quot;Open&quot; does, in the data folder it would choose without an argument.</translation>
    </message>
    <message>
        <source>Без аргумента редактор работает в текущей папке, если в ней есть mapkraft.ini. Установленный редактор иначе работает в папке данных пользователя ($XDG_DATA_HOME/terravik, обычно ~/.local/share/terravik). В ней лежит только то, что пользователь создал или изменил, остальные общие файлы берутся из установленной папки данных, так что обновление программы доходит до пользователя сразу. Файлы, которые редактор записывает на месте, race.nm и примеры сценариев в папке Scenario, копируются в папку пользователя при первом запуске; обновление заменяет копию, которую пользователь не менял, и никогда - изменённую.</source>
        <translation>Without an argument the editor works in the current folder if it holds mapkraft.ini. Otherwise the installed editor works in the user&apos;s data folder ($XDG_DATA_HOME/terravik, usually ~/.local/share/terravik). It holds only what the user made or changed; the other shared files come from the installed data folder, so that an update of the program reaches the user at once. The files the editor writes in place, race.nm and the sample scenarios in the folder Scenario, are copied into the user&apos;s folder at the first start; an update replaces a copy the user has not changed, and never a changed one.</translation>
    </message>
    <message>
        <source>Папку данных пишет генератор: terravik-datagen ПАПКА.</source>
        <translation>The data folder is written by the generator: terravik-datagen FOLDER.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>эта справка</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>версия редактора</source>
        <translation>the editor&apos;s version</translation>
    </message>
    <message>
        <source>Коды выхода</source>
        <translation>Exit status</translation>
    </message>
    <message>
        <source>окно редактора закрыто</source>
        <translation>the editor&apos;s window was closed</translation>
    </message>
    <message>
        <source>запуск не удался (например, в папке данных нет нужных файлов)</source>
        <translation>the start failed (for example, the data folder lacks files it needs)</translation>
    </message>
    <message>
        <source>неверные аргументы или нет дисплея: одна строка в стандартный поток ошибок, окно не открывается</source>
        <translation>wrong arguments or no display: one line on the standard error, no window opens</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>установленная папка данных (../share/terravik рядом с папкой bin программы)</source>
        <translation>the installed data folder (../share/terravik beside the program&apos;s bin folder)</translation>
    </message>
    <message>
        <source>папка данных пользователя; .installed-copies в ней перечисляет скопированные файлы такими, какими они были установлены</source>
        <translation>the user&apos;s data folder; .installed-copies in it lists the copied files as they were installed</translation>
    </message>
    <message>
        <source>размер, место и масштаб окна</source>
        <translation>the window&apos;s size, place and zoom</translation>
    </message>
    <message>
        <source>последние открытые сценарии (меню &quot;Сценарий&quot;, &quot;Недавние&quot;)</source>
        <translation>the scenarios opened last (menu &quot;Scenario&quot;, &quot;Recent&quot;)</translation>
    </message>
    <message>
        <source>список городов последнего открытого сценария</source>
        <translation>the list of cities of the scenario opened last</translation>
    </message>
    <message>
        <source>Окружение</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>папка данных пользователей, по умолчанию ~/.local/share</source>
        <translation>the users&apos; data folder, by default ~/.local/share</translation>
    </message>
    <message>
        <source>папка настроек, по умолчанию ~/.config</source>
        <translation>the settings folder, by default ~/.config</translation>
    </message>
    <message>
        <source>платформа окон Qt; offscreen - работа без экрана</source>
        <translation>Qt&apos;s window platform; offscreen - work without a screen</translation>
    </message>
    <message>
        <source>не удалось создать папку</source>
        <translation>could not create the folder</translation>
    </message>
    <message>
        <source>В папке &quot;</source>
        <translation>The folder &quot;</translation>
    </message>
    <message>
        <source>&quot; нет общих файлов данных: </source>
        <translation>&quot; holds no shared data files: </translation>
    </message>
    <message>
        <source>.

Папку данных пишет генератор: terravik-datagen ПАПКА, затем редактор запускается в ней: terravik ПАПКА.
В исходниках Terravik то и другое делает ./setup editor (папка build/data).</source>
        <translation>.

The data folder is written by the generator: terravik-datagen FOLDER, then the editor is started in it: terravik FOLDER.
In Terravik&apos;s sources ./setup editor does both (the folder build/data).</translation>
    </message>
    <message>
        <source>Использование: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>.SH ИМЯ
</source>
        <translation>.SH NAME
</translation>
    </message>
    <message>
        <source>.SH ОБЗОР
.nf
</source>
        <translation>.SH SYNOPSIS
.nf
</translation>
    </message>
    <message>
        <source>.fi
.SH ОПИСАНИЕ
</source>
        <translation>.fi
.SH DESCRIPTION
</translation>
    </message>
    <message>
        <source>.SH СМ. ТАКЖЕ
</source>
        <translation>.SH SEE ALSO
</translation>
    </message>
    <message>
        <source>Буфер обмена не содержит блока карты: </source>
        <translation>The clipboard holds no block of the map: </translation>
    </message>
    <message>
        <source> стоит вне блока, в клетке </source>
        <translation> stands outside the block, at cell </translation>
    </message>
    <message>
        <source> стоит не на клетке города </source>
        <translation> stands off a city&apos;s cell </translation>
    </message>
    <message>
        <source>два города в клетке </source>
        <translation>two cities on cell </translation>
    </message>
    <message>
        <source>в клетке города </source>
        <translation>on the city cell </translation>
    </message>
    <message>
        <source> нет города</source>
        <translation> there is no city</translation>
    </message>
    <message>
        <source>данные другой программы</source>
        <translation>another program&apos;s data</translation>
    </message>
    <message>
        <source>длина </source>
        <translation>length </translation>
    </message>
    <message>
        <source> байт, короче заголовка в </source>
        <translation> bytes, shorter than the header of </translation>
    </message>
    <message>
        <source>версия </source>
        <translation>version </translation>
    </message>
    <message>
        <source> не поддерживается (известна </source>
        <translation> is not supported (known </translation>
    </message>
    <message>
        <source> городов, больше </source>
        <translation> cities, more than </translation>
    </message>
    <message>
        <source>данные повреждены (контрольная сумма не сходится)</source>
        <translation>the data are damaged (the checksum does not agree)</translation>
    </message>
    <message>
        <source>Кисть</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Закрашенный прямоугольник</source>
        <translation>Filled rectangle</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>вода</source>
        <translation>water</translation>
    </message>
    <message>
        <source>земля</source>
        <translation>land</translation>
    </message>
    <message>
        <source>пустыня</source>
        <translation>desert</translation>
    </message>
    <message>
        <source>лес</source>
        <translation>forest</translation>
    </message>
    <message>
        <source>арктика</source>
        <translation>arctic</translation>
    </message>
    <message>
        <source>горы</source>
        <translation>mountains</translation>
    </message>
    <message>
        <source>Вода           W</source>
        <translation>Water          W</translation>
    </message>
    <message>
        <source>Земля         L </source>
        <translation>Land            L</translation>
    </message>
    <message>
        <source>Пустыня     D</source>
        <translation>Desert         D</translation>
    </message>
    <message>
        <source>Леса           F</source>
        <translation>Forests        F</translation>
    </message>
    <message>
        <source>Арктика      A</source>
        <translation>Arctic          A</translation>
    </message>
    <message>
        <source>Город          C</source>
        <translation>City             C</translation>
    </message>
    <message>
        <source>Горы           M</source>
        <translation>Mountains    M</translation>
    </message>
    <message>
        <source>Реки           R</source>
        <translation>Rivers          R</translation>
    </message>
    <message>
        <source>Дороги       T</source>
        <translation>Roads          T</translation>
    </message>
    <message>
        <source>: сохранение файлов </source>
        <translation>: the save of the files </translation>
    </message>
    <message>
        <source> было прервано</source>
        <translation> was interrupted</translation>
    </message>
    <message>
        <source>, и его нельзя ни завершить, ни отменить: часть файлов пропала, и файлы сценария могут быть из разных сохранений</source>
        <translation>, and it can be neither completed nor undone: some of the files are gone, and the scenario&apos;s files may come from different saves</translation>
    </message>
    <message>
        <source>; его не удалось </source>
        <translation>; it could not be </translation>
    </message>
    <message>
        <source>завершить</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>отменить</source>
        <translation>undone</translation>
    </message>
    <message>
        <source> и теперь завершено</source>
        <translation> and is now completed</translation>
    </message>
    <message>
        <source> и отменено; файлы остались прежними</source>
        <translation> and was undone; the files are as they were</translation>
    </message>
    <message>
        <source>Гос-во </source>
        <translation>State </translation>
    </message>
    <message>
        <source>: рисунок размером </source>
        <translation>: a picture of </translation>
    </message>
    <message>
        <source> не помещается в карту, наибольшая </source>
        <translation> does not fit a map, the largest is </translation>
    </message>
    <message>
        <source>: рисунок прочитан не полностью</source>
        <translation>: the picture was not read whole</translation>
    </message>
    <message>
        <source>кисть не выбрана</source>
        <translation>no brush is chosen</translation>
    </message>
    <message>
        <source>кистью «Город» ставят города по одному, щелчком в клетку</source>
        <translation>the brush &quot;City&quot; places cities one at a time, by a click on a cell</translation>
    </message>
    <message>
        <source>: поля записи не читаются</source>
        <translation>: the record&apos;s fields cannot be read</translation>
    </message>
    <message>
        <source>: не удалось создать: </source>
        <translation>: could not create: </translation>
    </message>
    <message>
        <source>не удалось заблокировать</source>
        <translation>could not lock</translation>
    </message>
    <message>
        <source>нет поля &quot;</source>
        <translation>no field &quot;</translation>
    </message>
    <message>
        <source>имя файла &quot;</source>
        <translation>file name &quot;</translation>
    </message>
    <message>
        <source>&quot; вне папки сценария</source>
        <translation>&quot; outside the scenario&apos;s folder</translation>
    </message>
    <message>
        <source>папка сценария задана не полным путём</source>
        <translation>the scenario&apos;s folder is not given as a full path</translation>
    </message>
    <message>
        <source>поле &quot;races&quot; не читается</source>
        <translation>the field &quot;races&quot; cannot be read</translation>
    </message>
    <message>
        <source>время или процесс не читаются</source>
        <translation>the time or the process cannot be read</translation>
    </message>
    <message>
        <source>не удалось удалить</source>
        <translation>could not remove</translation>
    </message>
    <message>
        <source>: не удалось удалить: </source>
        <translation>: could not remove: </translation>
    </message>
    <message>
        <source>Автосохранённая копия в папке &quot;</source>
        <translation>The autosaved copy in the folder &quot;</translation>
    </message>
    <message>
        <source>&quot; не восстановлена: </source>
        <translation>&quot; was not recovered: </translation>
    </message>
    <message>
        <source>. Копия оставлена на месте.</source>
        <translation>. The copy is left in place.</translation>
    </message>
    <message>
        <source>Не найдена папка для автосохранений: не заданы ни XDG_STATE_HOME, ни HOME</source>
        <translation>No folder for autosaves: neither XDG_STATE_HOME nor HOME is set</translation>
    </message>
    <message>
        <source>: занята другим процессом</source>
        <translation>: taken by another process</translation>
    </message>
    <message>
        <source>: не читается: </source>
        <translation>: cannot be read: </translation>
    </message>
    <message>
        <source>: файл обрезан: </source>
        <translation>: file cut short: </translation>
    </message>
    <message>
        <source> вне пределов 1 × 1 … </source>
        <translation> outside 1 × 1 … </translation>
    </message>
    <message>
        <source>: тип войск </source>
        <translation>: unit type </translation>
    </message>
    <message>
        <source> обрезан: в файле </source>
        <translation> cut short: the file holds </translation>
    </message>
    <message>
        <source>Не найдена папка данных пользователя: не заданы ни XDG_DATA_HOME, ни HOME</source>
        <translation>No user data folder: neither XDG_DATA_HOME nor HOME is set</translation>
    </message>
    <message>
        <source>маски цветов обрезаны</source>
        <translation>the colour masks are cut short</translation>
    </message>
    <message>
        <source>рисунок не читается</source>
        <translation>the picture cannot be read</translation>
    </message>
    <message>
        <source> не является рисунком BMP: </source>
        <translation> is not a BMP picture: </translation>
    </message>
    <message>
        <source>нет заголовка BMP</source>
        <translation>no BMP header</translation>
    </message>
    <message>
        <source>неизвестный заголовок</source>
        <translation>unknown header</translation>
    </message>
    <message>
        <source>недопустимый размер </source>
        <translation>invalid size </translation>
    </message>
    <message>
        <source>недопустимая глубина цвета </source>
        <translation>invalid colour depth </translation>
    </message>
    <message>
        <source>сжатие RLE</source>
        <translation>compression RLE</translation>
    </message>
    <message>
        <source> при глубине цвета </source>
        <translation> at the colour depth </translation>
    </message>
    <message>
        <source>сжатый рисунок записан сверху вниз</source>
        <translation>a compressed picture is stored top down</translation>
    </message>
    <message>
        <source>файл короче, чем требует заголовок</source>
        <translation>the file is shorter than its header requires</translation>
    </message>
    <message>
        <source>неизвестное сжатие </source>
        <translation>unknown compression </translation>
    </message>
    <message>
        <source>: рисунок </source>
        <translation>: picture </translation>
    </message>
    <message>
        <source> меньше нужного </source>
        <translation> smaller than the needed </translation>
    </message>
    <message>
        <source> не является рисунком</source>
        <translation> is not a picture</translation>
    </message>
    <message>
        <source>формат не распознан</source>
        <translation>the format is not recognised</translation>
    </message>
    <message>
        <source>файл обрезан или повреждён</source>
        <translation>the file is cut short or damaged</translation>
    </message>
    <message>
        <source>заголовок не читается</source>
        <translation>the header cannot be read</translation>
    </message>
    <message>
        <source>рисунок повреждён и не читается</source>
        <translation>the picture is damaged and cannot be read</translation>
    </message>
    <message>
        <source>рисунок </source>
        <translation>picture </translation>
    </message>
    <message>
        <source> нельзя записать в PNG</source>
        <translation> cannot be written as PNG</translation>
    </message>
    <message>
        <source>zlib не смог сжать строки рисунка</source>
        <translation>zlib could not compress the picture&apos;s rows</translation>
    </message>
    <message>
        <source>таблица цветов обрезана</source>
        <translation>the colour table is cut short</translation>
    </message>
    <message>
        <source>это не запись Terravik &quot;%1&quot;</source>
        <translation>not a Terravik &quot;%1&quot; record</translation>
    </message>
    <message>
        <source>запись оборвана на строке %1</source>
        <translation>the record breaks off at line %1</translation>
    </message>
    <message>
        <source>строка %1 не читается</source>
        <translation>line %1 cannot be read</translation>
    </message>
    <message>
        <source>файл кончается раньше конца сжатого рисунка</source>
        <translation>the file ends before the end of the compressed picture</translation>
    </message>
    <message>
        <source>серия выходит за край рисунка</source>
        <translation>a run goes past the edge of the picture</translation>
    </message>
    <message>
        <source>переход за край рисунка</source>
        <translation>a jump past the edge of the picture</translation>
    </message>
    <message>
        <source>plural-rule:ru</source>
        <extracomment>The plural rule of the language: &quot;plural-rule:ru&quot; for Russian&apos;s three forms, &quot;plural-rule:en&quot; for a singular for 1 alone and a plural for every other count.</extracomment>
        <translation>plural-rule:en</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Terravik не может запуститься.</source>
        <translation>Terravik cannot start.</translation>
    </message>
    <message>
        <source>не удалось подключиться к дисплею%1 (без экрана: QT_QPA_PLATFORM=offscreen)</source>
        <translation>could not connect to the display%1 (without a screen: QT_QPA_PLATFORM=offscreen)</translation>
    </message>
    <message>
        <source>папка &quot;%1&quot; недоступна: %2</source>
        <translation>folder &quot;%1&quot; is not accessible: %2</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; недоступна</source>
        <translation>Folder &quot;%1&quot; is not accessible</translation>
    </message>
    <message>
        <source>автосохранение выключено: </source>
        <translation>autosave is off: </translation>
    </message>
    <message>
        <source>: не удалось записать</source>
        <translation>: could not write</translation>
    </message>
</context>
<context>
    <name>terravik::EditorAutosave</name>
    <message>
        <source>Автосохранение не удалось: %1
Пока оно не удаётся, изменения сохраняет только «Сохранить».</source>
        <translation>The autosave failed: %1
While it fails, only &quot;Save&quot; keeps the changes.</translation>
    </message>
    <message>
        <source>автосохранение не удалось: </source>
        <translation>the autosave failed: </translation>
    </message>
</context>
<context>
    <name>terravik::QtPrompts</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::TAboutBox</name>
    <message>
        <source>Имя продукта: Terravik</source>
        <translation>Product name: Terravik</translation>
    </message>
    <message>
        <source>Версия: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Команда Terravik</source>
        <translation>The Terravik team</translation>
    </message>
    <message>
        <source>Графика: команда Terravik</source>
        <translation>Graphics: the Terravik team</translation>
    </message>
    <message>
        <source>Программирование: команда Terravik</source>
        <translation>Programming: the Terravik team</translation>
    </message>
    <message>
        <source>Официальный сайт</source>
        <translation>Official site</translation>
    </message>
    <message>
        <source>По всем вопросам обращаться сюда...</source>
        <translation>All questions go here...</translation>
    </message>
</context>
<context>
    <name>terravik::TBrus</name>
    <message>
        <source>Параметры кисти</source>
        <translation>Brush settings</translation>
    </message>
    <message>
        <source>Размер кисьти:</source>
        <translation>Brush size:</translation>
    </message>
    <message>
        <source>Заполнение:</source>
        <translation>Filling:</translation>
    </message>
</context>
<context>
    <name>terravik::TFindCityDlg</name>
    <message>
        <source>По ID</source>
        <translation>By ID</translation>
    </message>
    <message>
        <source>По названию</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::TFormBigmap</name>
    <message>
        <source>Большая карта</source>
        <translation>Big map</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>terravik::THistoryWin</name>
    <message>
        <source>Щелчок по шагу отменяет или повторяет шаги до него</source>
        <translation>A click on a step undoes or redoes the steps up to it</translation>
    </message>
</context>
<context>
    <name>terravik::TListOCity</name>
    <message>
        <source>Названия рас</source>
        <translation>Race names</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>На карте:</source>
        <translation>On the map:</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>terravik::TMainWin</name>
    <message>
        <source>Войска</source>
        <translation>Armies</translation>
    </message>
    <message>
        <source>Ландшафт</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Кисть</source>
        <translation>&amp;Brush</translation>
    </message>
    <message>
        <source>нажатие рисует кистью, Shift+щелчок — линию от последней закрашенной клетки</source>
        <translation>a press paints with the brush, Shift+click a line from the last painted cell</translation>
    </message>
    <message>
        <source>&amp;Выделение</source>
        <translation>&amp;Selection</translation>
    </message>
    <message>
        <source>протяните прямоугольник; с Shift — добавить к выделению; выделение перетаскивается целиком; Esc снимает его</source>
        <translation>drag a rectangle; with Shift, add to the selection; the selection is dragged whole; Esc clears it</translation>
    </message>
    <message>
        <source>&amp;Заливка</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>щелчок заливает кистью область одной местности</source>
        <translation>a click fills an area of one terrain with the brush</translation>
    </message>
    <message>
        <source>&amp;Прямоугольник</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>протяните: кисть по краю прямоугольника</source>
        <translation>drag: the brush along a rectangle&apos;s edge</translation>
    </message>
    <message>
        <source>Закрашенный п&amp;рямоугольник</source>
        <translation>Filled r&amp;ectangle</translation>
    </message>
    <message>
        <source>протяните: кисть по всем клеткам прямоугольника</source>
        <translation>drag: the brush over every cell of a rectangle</translation>
    </message>
    <message>
        <source>&amp;Линия</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>протяните: линия кистью</source>
        <translation>drag: a line with the brush</translation>
    </message>
    <message>
        <source>&amp;Сценарий</source>
        <translation>&amp;Scenario</translation>
    </message>
    <message>
        <source>&amp;Создать новый</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Новый сценарий</source>
        <translation>New scenario</translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Открыть сценарий</source>
        <translation>Open a scenario</translation>
    </message>
    <message>
        <source>&amp;Недавние</source>
        <translation>&amp;Recent</translation>
    </message>
    <message>
        <source>Последние открытые и сохранённые сценарии (до 10); цифра открывает сценарий</source>
        <translation>The scenarios opened and saved last (up to 10); a digit opens one</translation>
    </message>
    <message>
        <source>Пре&amp;дыдущие версии…</source>
        <translation>Previous &amp;versions…</translation>
    </message>
    <message>
        <source>Версии сценариев, какими они были до сохранения; выбранная открывается как новый сценарий</source>
        <translation>Scenarios as they were before they were saved; the chosen one opens as a new scenario</translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить сценарий</source>
        <translation>Save the scenario</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Сохранить сценарий под новым именем</source>
        <translation>Save the scenario under a new name</translation>
    </message>
    <message>
        <source>&amp;Импорт из рисунка…</source>
        <translation>&amp;Import from picture…</translation>
    </message>
    <message>
        <source>Сделать карту из рисунка BMP</source>
        <translation>Make the map from a BMP picture</translation>
    </message>
    <message>
        <source>&amp;Проверить сценарий…</source>
        <translation>&amp;Check scenario…</translation>
    </message>
    <message>
        <source>Найти ошибки сценария</source>
        <translation>Find the scenario&apos;s faults</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Закрыть редактор</source>
        <translation>Close the editor</translation>
    </message>
    <message>
        <source>&amp;Редактирование</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Отменить последнее изменение</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>Повторить отменённое изменение</source>
        <translation>Redo the undone change</translation>
    </message>
    <message>
        <source>&amp;Разнообразить</source>
        <translation>D&amp;iversify</translation>
    </message>
    <message>
        <source>Разнообразить простые плитки карты</source>
        <translation>Diversify the map&apos;s plain tiles</translation>
    </message>
    <message>
        <source>Р&amp;ендеринг</source>
        <translation>Re&amp;ndering</translation>
    </message>
    <message>
        <source>Отрендерить рельеф и реки всей карты</source>
        <translation>Render the terrain and rivers of the whole map</translation>
    </message>
    <message>
        <source>&amp;Карта</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>Большая карта</source>
        <translation>Big map</translation>
    </message>
    <message>
        <source>Ки&amp;сть</source>
        <translation>&amp;Brush</translation>
    </message>
    <message>
        <source>Размер и заполнение кисти</source>
        <translation>The brush&apos;s size and filling</translation>
    </message>
    <message>
        <source>&amp;Установки сценария</source>
        <translation>Scenario &amp;settings</translation>
    </message>
    <message>
        <source>Автор, описание и деньги сценария</source>
        <translation>The scenario&apos;s author, description and money</translation>
    </message>
    <message>
        <source>&amp;Видео</source>
        <translation>V&amp;ideo</translation>
    </message>
    <message>
        <source>&amp;Быстрый скроллинг</source>
        <translation>&amp;Fast scrolling</translation>
    </message>
    <message>
        <source>&amp;Города</source>
        <translation>&amp;Cities</translation>
    </message>
    <message>
        <source>&amp;Найти</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Найти город по номеру или имени</source>
        <translation>Find a city by number or name</translation>
    </message>
    <message>
        <source>&amp;Список</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>Города одной расы</source>
        <translation>The cities of one race</translation>
    </message>
    <message>
        <source>Р&amp;асы</source>
        <translation>&amp;Races</translation>
    </message>
    <message>
        <source>&amp;Изменить названия</source>
        <translation>&amp;Rename races</translation>
    </message>
    <message>
        <source>Названия рас и расы, участвующие в игре</source>
        <translation>The races&apos; names and the races taking part in the game</translation>
    </message>
    <message>
        <source>&amp;Про...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Выделить &amp;всё</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Выделить всю карту (Ctrl+A)</source>
        <translation>Select the whole map (Ctrl+A)</translation>
    </message>
    <message>
        <source>Коп&amp;ировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать выделение в буфер обмена (Ctrl+Insert)</source>
        <translation>Copy the selection to the clipboard (Ctrl+Insert)</translation>
    </message>
    <message>
        <source>Выре&amp;зать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Копировать выделение и очистить его (Shift+Delete)</source>
        <translation>Copy the selection and clear it (Shift+Delete)</translation>
    </message>
    <message>
        <source>Вст&amp;авить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Блок из буфера обмена идёт за указателем; щелчок ставит его, Esc отменяет (Shift+Insert)</source>
        <translation>The block from the clipboard follows the pointer; a click places it, Esc cancels (Shift+Insert)</translation>
    </message>
    <message>
        <source>Уда&amp;лить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Очистить выделение: вода или текущая местность, без городов и войск (Delete)</source>
        <translation>Clear the selection: water or the current terrain, without cities and armies (Delete)</translation>
    </message>
    <message>
        <source>Копировать с &amp;городами и войсками</source>
        <translation>Copy &amp;with cities and armies</translation>
    </message>
    <message>
        <source>Копировать и вставлять блок вместе с городами и войсками на нём</source>
        <translation>Copy and paste a block together with the cities and armies on it</translation>
    </message>
    <message>
        <source>Очищать &amp;текущей местностью</source>
        <translation>Clear with current t&amp;errain</translation>
    </message>
    <message>
        <source>Удаление и перенос оставляют местность кисти, а не воду</source>
        <translation>Deleting and moving leave the brush&apos;s terrain, not water</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Скрол-бар собственно (лево-право)</source>
        <translation>The scroll bar itself (left-right)</translation>
    </message>
    <message>
        <source>Скролл-бар собственно (вверх-вниз)</source>
        <translation>The scroll bar itself (up-down)</translation>
    </message>
    <message>
        <source>Идет рендеринг карты....</source>
        <translation>Rendering the map....</translation>
    </message>
    <message>
        <source>Кисть - </source>
        <translation>Brush - </translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Установки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Карта     </source>
        <translation>Map       </translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Язык меню, окон и сообщений; меняется при следующем запуске редактора</source>
        <translation>The language of the menus, windows and messages; changes at the editor&apos;s next start</translation>
    </message>
    <message>
        <source>%1: не удалось записать</source>
        <translation>%1: could not write</translation>
    </message>
    <message>
        <source>&amp;Реки</source>
        <translation>&amp;Rivers</translation>
    </message>
    <message>
        <source>Показывать реки; в файлы это не попадает</source>
        <translation>Show rivers; this does not go into the files</translation>
    </message>
    <message>
        <source>&amp;Дороги</source>
        <translation>R&amp;oads</translation>
    </message>
    <message>
        <source>Показывать дороги</source>
        <translation>Show roads</translation>
    </message>
    <message>
        <source>&amp;Войска</source>
        <translation>&amp;Armies</translation>
    </message>
    <message>
        <source>Показывать войска</source>
        <translation>Show armies</translation>
    </message>
    <message>
        <source>Показывать города (скрытый город — земля)</source>
        <translation>Show cities (a hidden city shows as land)</translation>
    </message>
    <message>
        <source>&amp;Сетка	F9</source>
        <translation>&amp;Grid	F9</translation>
    </message>
    <message>
        <source>Линии сетки (F9)</source>
        <translation>Grid lines (F9)</translation>
    </message>
    <message>
        <source>&amp;История…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <source>Шаги отмены по названиям; щелчок возвращает к шагу (Ctrl+H)</source>
        <translation>The undo steps by name; a click goes back to a step (Ctrl+H)</translation>
    </message>
    <message>
        <source>Раз&amp;мер карты…</source>
        <translation>Map si&amp;ze…</translation>
    </message>
    <message>
        <source>Расширить, обрезать или сдвинуть карту вместе с городами и войсками (Ctrl+Shift+M)</source>
        <translation>Extend, crop or shift the map together with its cities and armies (Ctrl+Shift+M)</translation>
    </message>
    <message>
        <source>Вся карта; щелчок или перетаскивание переносит туда вид</source>
        <translation>The whole map; a click or a drag moves the view there</translation>
    </message>
    <message>
        <source>Столбец клетки под указателем</source>
        <translation>The column of the cell under the pointer</translation>
    </message>
    <message>
        <source>Строка клетки под указателем</source>
        <translation>The row of the cell under the pointer</translation>
    </message>
    <message>
        <source>Код основы клетки под указателем</source>
        <translation>The ground code of the cell under the pointer</translation>
    </message>
    <message>
        <source>Чем рисует нажатие на карте</source>
        <translation>What a press on the map paints with</translation>
    </message>
    <message>
        <source>Чем рисовать; клавиши W, L, D, F, A, C, M, R, T</source>
        <translation>What to paint with; keys W, L, D, F, A, C, M, R, T</translation>
    </message>
    <message>
        <source>Какое войско вставлять; клавиши 1–9, 0, ], [, P, O, I</source>
        <translation>Which army to insert; keys 1–9, 0, ], [, P, O, I</translation>
    </message>
    <message>
        <source>Переключить кисть между ландшафтом и войсками; буквы кисти выбирают ландшафт, цифры — войска</source>
        <translation>Switch the brush between terrain and armies; the brush&apos;s letters choose terrain, the digits armies</translation>
    </message>
    <message>
        <source>Щелчок открывает этот город</source>
        <translation>A click opens this city</translation>
    </message>
    <message>
        <source>Ви&amp;д</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Ctrl+щелчок по карте: кисть с клетки</source>
        <translation>Ctrl+click on the map: the brush from the cell</translation>
    </message>
    <message>
        <source>Ctrl и щелчок по клетке карты берут в кисть то, что на ней сверху: дорогу, реку или местность</source>
        <translation>Ctrl and a click on a cell of the map take into the brush what lies uppermost on it: a road, a river or the terrain</translation>
    </message>
</context>
<context>
    <name>terravik::TNewscn</name>
    <message>
        <source>Размер карты:</source>
        <translation>Map size:</translation>
    </message>
    <message>
        <source>Заполнение:</source>
        <translation>Filling:</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::TPTown</name>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Случайное</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Индустриальный уровень</source>
        <translation>Industrial level</translation>
    </message>
    <message>
        <source>Принадлежность</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>terravik::TPreviousVersions</name>
    <message>
        <source>Сохранена</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Открыть версию как новый, ещё не сохранённый сценарий</source>
        <translation>Open the version as a new scenario, not saved yet</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::TProblemsWin</name>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Клетка</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Что не так</source>
        <translation>What is wrong</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>terravik::TResizeMapDlg</name>
    <message>
        <source>Прежняя карта в левый верхний угол</source>
        <translation>The old map in the top left corner</translation>
    </message>
    <message>
        <source>Прежняя карта к верхнему краю</source>
        <translation>The old map at the top edge</translation>
    </message>
    <message>
        <source>Прежняя карта в правый верхний угол</source>
        <translation>The old map in the top right corner</translation>
    </message>
    <message>
        <source>Прежняя карта к левому краю</source>
        <translation>The old map at the left edge</translation>
    </message>
    <message>
        <source>Прежняя карта в середину</source>
        <translation>The old map in the middle</translation>
    </message>
    <message>
        <source>Прежняя карта к правому краю</source>
        <translation>The old map at the right edge</translation>
    </message>
    <message>
        <source>Прежняя карта в левый нижний угол</source>
        <translation>The old map in the bottom left corner</translation>
    </message>
    <message>
        <source>Прежняя карта к нижнему краю</source>
        <translation>The old map at the bottom edge</translation>
    </message>
    <message>
        <source>Прежняя карта в правый нижний угол</source>
        <translation>The old map in the bottom right corner</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сейчас: %1 × %2</source>
        <translation>Now: %1 × %2</translation>
    </message>
    <message>
        <source>Ширина (1–402):</source>
        <translation>Width (1–402):</translation>
    </message>
    <message>
        <source>Высота (1–340):</source>
        <translation>Height (1–340):</translation>
    </message>
    <message>
        <source>Новые клетки:</source>
        <translation>New cells:</translation>
    </message>
    <message>
        <source>Куда поставить прежнюю карту:</source>
        <translation>Where to put the old map:</translation>
    </message>
    <message>
        <source>Сдвиг, клеток:  X</source>
        <translation>Offset, cells:  X</translation>
    </message>
    <message>
        <source>Клетка (x, y) прежней карты встанет на (x + X, y + Y); отрицательный сдвиг обрезает карту слева или сверху</source>
        <translation>Cell (x, y) of the old map goes to (x + X, y + Y); a negative offset crops the map on the left or the top</translation>
    </message>
    <message>
        <source>Итог (новые клетки бледнее):</source>
        <translation>Result (new cells paler):</translation>
    </message>
</context>
<context>
    <name>terravik::TUForm</name>
    <message>
        <source>Вставка войска</source>
        <translation>Insert army</translation>
    </message>
    <message>
        <source>Тип: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Имя юнита</source>
        <translation>Unit name</translation>
    </message>
    <message>
        <source>Уров</source>
        <translation>Lvl</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::TUed</name>
    <message>
        <source>Редактирование войска</source>
        <translation>Edit armies</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>terravik::TchRaceform</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::Tf_nmap</name>
    <message>
        <source>Экспорт из BMP</source>
        <translation>Export from BMP</translation>
    </message>
    <message>
        <source>Рисунки</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Уменьшить рисунок (Ctrl+−, Ctrl и колесо мыши)</source>
        <translation>Zoom the picture out (Ctrl+−, Ctrl and the mouse wheel)</translation>
    </message>
    <message>
        <source>Увеличить рисунок (Ctrl+=, Ctrl и колесо мыши)</source>
        <translation>Zoom the picture in (Ctrl+=, Ctrl and the mouse wheel)</translation>
    </message>
</context>
<context>
    <name>terravik::Tf_us</name>
    <message>
        <source>Установки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Установки сценария</source>
        <translation>Scenario settings</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Краткое описание</source>
        <translation>Short description</translation>
    </message>
    <message>
        <source>Денег в начале:</source>
        <translation>Money at start:</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>terravik::ViewStatusBar</name>
    <message>
        <source>Клетка 402, 340</source>
        <translation>Cell 402, 340</translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation>Cell %1, %2</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Выделение %1 × %2</source>
        <translation>Selection %1 × %2</translation>
    </message>
</context>
</TS>
