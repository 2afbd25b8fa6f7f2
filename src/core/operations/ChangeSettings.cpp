/*
 * Copies the checked money, author and description into the scenario; it sets no Modified mark.
 */
#include "core/operations/ChangeSettings.h"

namespace terravik {

void ChangeSettings(ScenarioState& scn, const ScenarioSettings& settings) {
    scn.ScnMoney = settings.money;
    scn.ScnAuthor = settings.author;
    scn.ScnDescription = settings.description;
}

} // namespace terravik
