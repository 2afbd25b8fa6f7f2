/*
 * Builds the display texts for unit types and armies; a type number is range-checked before the
 * table is read.
 */
#include "core/dialogs/ArmyTexts.h"

#include "core/common/Paths.h"
#include "core/flows/Startup.h"

namespace terravik {

std::string unitTypeName(const TUnitTypeTable& types, int type) {
    if (type < 0 || type > LastUnitType)
        return {};
    return types.at(type).Name();
}

std::string armyEntryText(const std::string& name, const std::string& typeName) {
    return name + "[" + typeName + "]";
}

} // namespace terravik
