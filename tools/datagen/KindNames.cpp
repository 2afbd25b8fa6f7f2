#include "DataWriters.h"
#include "core/common/FileIo.h"
#include "core/text/Cp1251.h"
#include "core/text/TextLines.h"

#include <string>
#include <vector>

namespace terravik::datagen {

// The army kinds in the order of the unit sheet's icons; the last two are this data set's own.
Status writeKindNames(const std::filesystem::path& folder) {
    const std::vector<std::string> names = {
        "Пехота",         "Артиллерия",      "ПВО",       "Танки",    "Истребитель",
        "Бомбардировщик", "Подводная лодка", "Транспорт", "Плавбаза", "Тральщик",
        "Эсминец",        "Крейсер",         "Линкор",    "Сапёры",   "Десантники"};
    std::string text = encodeCp1251(joinLinesCrLf(names));
    return writeFileBytes(folder / "Army.nm", Bytes(text.begin(), text.end()));
}

} // namespace terravik::datagen
