/*
 * Turns the name and unit tables below into four data files: unit types, race names, city names
 * and army name parts. Each writer checks its names first, then fills the class that knows the
 * file's layout or joins plain lines, and saves only at the end, so a failed check leaves that
 * writer's file untouched. The tables hold UTF-8 text, while the checks make sure that it can be
 * stored as Windows-1251. Table position carries meaning throughout: it becomes the record number,
 * line number, section name or group number. The writers run one after another, and the first
 * error ends the run.
 */
#include "ScenarioDataFiles.h"

#include "core/common/FileIo.h"
#include "core/scenario/CityNameBook.h"
#include "core/scenario/NameParts.h"
#include "core/scenario/UnitTypes.h"
#include "core/text/Cp1251.h"
#include "core/text/IniDocument.h"
#include "core/text/TextLines.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace terravik::datagen {

namespace {

// One row of the table below. Row k fills record k of the written table, so reordering rows
// changes which army kind gets which numbers.
struct UnitType {
    const char* name;
    std::uint8_t stat8;   // moves a turn
    std::uint16_t stat16; // price
};

// In the order of the army kinds of "Army.nm".
const UnitType UnitTypes[UnitTypeCount] = {
    {"Пехота", 1, 100},          {"Артиллерия", 1, 250},  {"ПВО", 1, 200},
    {"Танки", 2, 400},           {"Истребитель", 8, 600}, {"Бомбардировщик", 6, 800},
    {"Подводная лодка", 4, 700}, {"Транспорт", 4, 350},   {"Плавбаза", 3, 500},
    {"Тральщик", 4, 300},        {"Эсминец", 5, 550},     {"Крейсер", 5, 900},
    {"Линкор", 4, 1500},         {"Сапёры", 1, 150},      {"Десантники", 2, 200},
};

// The index is the race number, shared with the city lists: name k here belongs to the city list
// k, which is written as section k of the city book.
const char* const RaceNames[RaceCount] = {
    "Вольные города", "Северяне", "Южане",    "Горцы",      "Степняки",  "Островитяне",
    "Лесовики",       "Поморы",   "Заречане", "Пустынники", "Кочевники",
};

// Names separated by ';', one string per race.
const char* const CityNames[RaceCount] = {
    "Вольск;Торжище;Мирград;Славин;Добринск;Светлогорье;Красноярье;Тихомир;Вольноград;"
    "Ярославник;Белозерье;Старица;Новоторг;Среднеград;Перекрёсток;Развилье;Ладомир;Свободин;"
    "Торговище;Вечевск;Посадск;Мостовое;Ярмарково;Гостинец;Купцово;Рядовск;Слободск;Вольница;"
    "Межгорье;Полянск;Дубравник;Ручейск;Калиновск;Медовар;Серебрянск;Ясногорье;Перевоз;"
    "Подворье;Пристань;Сторожевск",

    "Снежногорск;Ледовск;Инеевск;Морозовск;Полярск;Вьюжин;Хладоград;Северинск;Студенец;"
    "Белоярье;Пургин;Стужевск;Заиндевье;Ледоград;Снегирёв;Торосово;Мерзлотск;Зимогорье;"
    "Холмоснежье;Сиянск;Оленеград;Песцово;Моржовец;Тундрино;Нордвик;Стылый Брег;Вьюговей;"
    "Метелица;Изморозь;Снеговеж;Кристаллин;Ледянка;Белоснежье;Хрустальск;Зимовье;Полночь;"
    "Северный Форт;Ледокольск;Инейград;Сугробин",

    "Солнцедар;Жаркогорск;Виноградов;Лазурск;Теплодар;Абрикосово;Зноевск;Полуденск;Благодар;"
    "Инжирово;Светломорье;Кипарисов;Южноград;Персиково;Лавровск;Миндальск;Горячий Ключ;"
    "Оливин;Шелковица;Гранатов;Медоград;Златобрег;Тёплый Стан;Лозовск;Садовск;Бахчевск;"
    "Дыневка;Жарынь;Розовар;Цветоград;Лимонск;Каштаново;Ореховск;Зелёный Мыс;Тюльпанов;"
    "Бархатск;Шафраново;Суховей;Знойный Дол;Полдень",

    "Камнеград;Скалистск;Утёсов;Орлиное Гнездо;Высокогорье;Кремнёв;Гранитск;Перевальск;"
    "Вершинин;Ущельск;Базальтов;Каменный Пояс;Грозовой Пик;Обрывск;Седловина;Кручин;Валунск;"
    "Пещерск;Скалоград;Орлов Камень;Туманный Перевал;Горнозорск;Сланцево;Кряжск;Ледниковск;"
    "Серпантин;Камнепад;Стремнина;Хребтовск;Горноключ;Твердыня;Крутогор;Высь;Каменец;"
    "Скальник;Уступ;Кварцево;Железнокряж;Тесный Дол;Рудогорье",

    "Ковыльск;Полынь;Степноград;Табунск;Курганск;Ветрогон;Сайгачин;Ордынск;Кочевье;Суходол;"
    "Ковыльный Шлях;Типчаково;Жаворонков;Конеград;Седлов;Арканск;Буранск;Простор;Чистое Поле;"
    "Курганово;Беркутск;Вольный Стан;Рыжий Холм;Тырса;Полынск;Бугров;Шатровск;Становище;"
    "Пастбищное;Ветряк;Кумысово;Сухостой;Скакуново;Подковск;Уздечкин;Стременск;Ясная Степь;"
    "Гривенск;Раздолье;Зарница",

    "Приливск;Рифов;Коралловый Мыс;Лагунск;Бухтоград;Маячный;Соленск;Отмель;Песчаный Мыс;"
    "Прибойск;Чайкин Остров;Якорск;Штормов;Янтарный Берег;Ракушечник;Корабельск;Мореград;"
    "Волноград;Гавань;Пристанск;Тихая Бухта;Затонск;Косоморье;Лоцманск;Паруснов;Китобойск;"
    "Жемчужный;Дельфинов Мыс;Бризово;Мореходск;Лазурный Риф;Краболов;Морская Звезда;Штилев;"
    "Береговой;Островец;Сельдёвск;Нерпино;Пальмовый Мыс;Рифоград",

    "Дубравин;Сосноград;Берёзовец;Еловица;Лиственск;Кедровск;Грибово;Моховск;Чащоба;"
    "Медвежий Угол;Дремучин;Опушкин;Боровин;Рябиновка;Хвойск;Смолянск;Дуплово;Совиный Лог;"
    "Папоротник;Лешачье;Глухомань;Зеленолесье;Желудёв;Ягодное;Шишкин Бор;Берестов;Ольховец;"
    "Осинник;Валежин;Лосиный Брод;Бобровск;Дятлово;Тетеревск;Кленовск;Брусничное;Лыковск;"
    "Смолокур;Дегтярин;Бортник;Лесоград",

    "Поморск;Рыбачин;Сельдяной Мыс;Неводск;Карбасов;Солеварск;Зверобойск;Тресковец;"
    "Белая Губа;Ветрогорье;Прибрежин;Сетевой Волок;Лодейск;Кочмарь;Лоймоград;Палтусов;"
    "Семужье;Мореварь;Зуйково;Кедровый Наволок;Наволоцк;Ледостав;Приливье;Северный Взвоз;"
    "Шторминск;Беломорин;Солнопёк;Сиговец;Угорье;Отливск;Побережье;Гагарье;Нерпичье;Порожье;"
    "Корга;Мезенец;Чаичье;Рыбный Стан;Тюленья Губа;Китовый Мыс",

    "Заречье;Речица;Броды;Перевозск;Мостище;Излучина;Протоков;Омутов;Заводь;Плёсов;"
    "Камышовск;Ивняк;Устьеград;Двуречье;Приозёрье;Стремнинск;Порожск;Быстроток;Тихоречье;"
    "Запрудин;Мельничок;Водоград;Лодочник;Паромск;Заливной Луг;Осокино;Кувшинка;Лиманск;"
    "Ракитное;Бережки;Островок;Пойменск;Разливск;Ключевец;Родниково;Ручьевск;Истоков;"
    "Верховье;Низовье;Перекат",

    "Барханск;Оазис;Песчаноград;Караван;Миражин;Колодцевск;Солончак;Дюнск;Саксаулов;"
    "Верблюжий Брод;Зыбучин;Суховейск;Жаровня;Суховье;Финиково;Песчаный Вал;Самумск;Знойск;"
    "Пылеград;Каменная Чаша;Такырск;Сухое Русло;Звездочёт;Хамсинов;Кочевой Колодец;Глиноград;"
    "Сыпучин;Палящая Даль;Соляной Бугор;Ветробой;Пересыпь;Зыбь;Жаркий Ключ;Тамариск;Гребнёв;"
    "Безводье;Золотой Песок;Миражный;Пескокоп;Ярый Зной",

    "Юртовск;Аилово;Становик;Шатёрин;Перекочёвка;Табунщик;Стоянка;Ковров Стан;Бродяжин;"
    "Тропинск;Дорожник;Путевой;Обозов;Кибиткино;Кочевой Стан;Ветрогонск;Странник;Полевище;"
    "Костровск;Войлочин;Седельник;Караванск;Волокуша;Перепутье;Дальний Путь;Бродово;"
    "Тележин;Сбруйск;Зимник;Летовье;Осенник;Весновье;Ночлег;Привалов;Дымков;Очаговск;"
    "Кумысный Стан;Пастуший Лог;Кочевница;Ордовск",
};

// The groups of the army name parts: nouns of the three genders (0 masculine, 1 feminine,
// 2 neuter), then the adjectives that agree with them (3, 4, 5), so that every pairing the
// names use reads as Russian.
const char* const NamePartGroups[NamePartGroupCount] = {
    "Легион;Батальон;Полк;Отряд;Корпус;Дозор;Кулак;Щит;Меч;Молот;Сокол;Волк;Медведь;Ястреб;"
    "Гром;Вихрь;Шторм;Клинок;Таран;Рубеж;Авангард;Гарнизон;Эскадрон;Дивизион;Заслон",
    "Гвардия;Дружина;Бригада;Рота;Армия;Стая;Звезда;Стрела;Сталь;Буря;Лавина;Застава;Когорта;"
    "Сотня;Вьюга;Колонна;Эскадра;Флотилия;Батарея;Волна;Дивизия;Фаланга;Секира;Молния;Рать",
    "Крыло;Братство;Войско;Ополчение;Знамя;Копьё;Око;Воинство;Соединение;Сердце;Пламя;Жало;"
    "Остриё;Звено;Кольцо;Ядро;Орудие;Зарево;Лезвие;Товарищество",
    "Северный;Южный;Железный;Стальной;Гвардейский;Красный;Чёрный;Быстрый;Грозный;Верный;"
    "Ударный;Летучий;Вольный;Горный;Морской;Степной;Ночной;Первый;Особый;Сводный;Лихой;"
    "Бесстрашный;Огненный;Серебряный;Громовой",
    "Северная;Южная;Железная;Стальная;Гвардейская;Красная;Чёрная;Быстрая;Грозная;Верная;"
    "Ударная;Летучая;Вольная;Горная;Морская;Степная;Ночная;Первая;Особая;Сводная;Лихая;"
    "Бесстрашная;Огненная;Серебряная;Громовая",
    "Северное;Южное;Железное;Стальное;Гвардейское;Красное;Чёрное;Быстрое;Грозное;Верное;"
    "Ударное;Летучее;Вольное;Горное;Морское;Степное;Ночное;Первое;Особое;Сводное;Лихое;"
    "Бесстрашное;Огненное;Серебряное;Громовое",
};

// The first race's list holds exactly this many names, so removing one from it makes
// writeCityNames fail until another takes its place.
constexpr std::size_t MinCityNamesPerRace = 40;

// A ';' at the very end adds no name, but two in a row yield an empty one, which checkNames
// refuses. The compiler joins adjacent literals before this runs, so a line of a table that lacks
// its closing ';' fuses two names into one: "Полк" followed by "Отряд" would become "ПолкОтряд".
std::vector<std::string> splitNames(const char* list) {
    std::vector<std::string> names;
    std::stringstream stream(list);
    for (std::string name; std::getline(stream, name, ';');)
        names.push_back(name);
    return names;
}

// The lists above are checked here rather than trusted: a name that the readers would cut or
// a duplicate would ship a broken book.
Status checkNames(const std::vector<std::string>& names, std::size_t maxLength,
                  std::size_t minCount, std::size_t maxCount, const std::string& what) {
    // Both limits are inclusive, and the message gives the count found, so a city list of 39 names
    // is reported as "39 names".
    if (names.size() < minCount || names.size() > maxCount)
        return Error(what + ": " + std::to_string(names.size()) + " names");
    // The set lives for one call, so a name may appear in the lists of two races but not twice in
    // the same list.
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // Length is taken with utf8Length and not size(), because a Cyrillic letter is two bytes
        // in UTF-8 but one in Windows-1251: "Полк" has a size() of 8 yet needs 4 bytes in the
        // file.
        if (name.empty() || utf8Length(name) > maxLength)
            return Error(what + ": name \"" + name + "\" does not fit");
        // A '?' in the encoded text is taken as the mark of a character that Windows-1251 lacks,
        // so a name with a real question mark is refused as well.
        if (encodeCp1251(name).find('?') != std::string::npos)
            return Error(what + ": name \"" + name + "\" is not Windows-1251");
        // insert reports false when the name is already present. The comparison is exact, so names
        // that differ only in case or in "е" against "ё" count as different.
        if (!seen.insert(name).second)
            return Error(what + ": name \"" + name + "\" twice");
    }
    return {};
}

// Expects text that is already encoded and writes its bytes unchanged, adding no line end or
// terminator.
Status writeText(const std::filesystem::path& path, const std::string& cp1251) {
    return writeFileBytes(path, Bytes(cp1251.begin(), cp1251.end()));
}

// Fills the table record by record and writes it whole at the end, so a bad name means that no
// file is written.
Status writeUnitTypes(const std::filesystem::path& folder) {
    TUnitTypeTable table;
    for (int k = 0; k < UnitTypeCount; ++k) {
        const UnitType& type = UnitTypes[k];
        // Each name is passed as a list of one, so what counts here is its length and encoding;
        // types are not compared with each other.
        if (Status fits = checkNames({type.name}, UnitTypeNameLength, 1, 1, UnitTypesFileName);
            !fits)
            return fits;
        table.at(k).setName(type.name);
        table.at(k).setStat8(type.stat8);
        table.at(k).setStat16(type.stat16);
    }
    return writeText(folder / UnitTypesFileName, table.image());
}

// Writes one race a line, in table order, so the line's position is what ties a name to its race.
Status writeRaceNames(const std::filesystem::path& folder) {
    std::vector<std::string> names(std::begin(RaceNames), std::end(RaceNames));
    // The count always matches because the array itself has RaceCount entries; the length,
    // encoding and duplicate checks are the ones that can fail.
    if (Status fits = checkNames(names, 255, RaceCount, RaceCount, "race.nm"); !fits)
        return fits;
    // Lines are joined while still UTF-8 and encoded once as a whole.
    return writeText(folder / "race.nm", encodeCp1251(joinLinesCrLf(names)));
}

// Builds an INI file with one section per race, named by its number, so the lists need no race
// names in the file.
Status writeCityNames(const std::filesystem::path& folder) {
    IniDocument book;
    for (int race = 0; race < RaceCount; ++race) {
        std::vector<std::string> names = splitNames(CityNames[race]);
        // The section number goes into the message, so an error points to the race whose list
        // needs correcting.
        if (Status fits =
                checkNames(names, BookCityNameLength, MinCityNamesPerRace, MaxNamesPerRace,
                           std::string(CityNamesFileName) + " [" + std::to_string(race) + "]");
            !fits)
            return fits;
        // Keys count from 1 while the list counts from 0: the first race's "Вольск" becomes key 1
        // of section 0, and "Торжище" key 2.
        for (std::size_t k = 0; k < names.size(); ++k)
            book.writeString(std::to_string(race), std::to_string(k + 1), names[k]);
    }
    return writeText(folder / CityNamesFileName, book.serialize());
}

// Keeps the table's group order, which matters because an adjective group stands three places
// after its noun group: masculine nouns are group 0, and the adjectives that agree with them are
// group 3.
Status writeNameParts(const std::filesystem::path& folder) {
    TNameParts parts;
    for (int group = 0; group < NamePartGroupCount; ++group) {
        std::vector<std::string> names = splitNames(NamePartGroups[group]);
        // The upper limit is the number of slots in a group, so the loop below cannot go past the
        // group's last slot.
        if (Status fits =
                checkNames(names, NamePartLength, 1, NamePartsPerGroup,
                           std::string(NamePartsFileName) + " group " + std::to_string(group));
            !fits)
            return fits;
        for (std::size_t i = 0; i < names.size(); ++i)
            parts.setPart(group, static_cast<int>(i), names[i]);
        // Groups differ in size, so each stores its own count: the masculine nouns fill 25 slots,
        // the neuter ones only 20. A part added without its count would not be covered by the
        // stored number.
        parts.setCount(group, static_cast<std::uint16_t>(names.size()));
    }
    // The image is written byte for byte, with no text encoding or line joining at this stage.
    return writeFileBytes(folder / NamePartsFileName,
                          Bytes(parts.image().begin(), parts.image().end()));
}

} // namespace

// Files written before a failure stay in the folder, so an error can leave a partial set behind; a
// later run starts again from the first file.
Status writeScenarioDataFiles(const std::filesystem::path& folder) {
    // The braced list gives the loop variable a single function pointer type, so a new writer must
    // have the same signature as the others.
    for (auto write : {writeUnitTypes, writeRaceNames, writeCityNames, writeNameParts})
        if (Status written = write(folder); !written)
            return written;
    return {};
}

} // namespace terravik::datagen
