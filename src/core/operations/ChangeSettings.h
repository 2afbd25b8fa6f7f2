#pragma once

#include "core/scenario/ScenarioState.h"

#include <cstdint>
#include <string>

namespace terravik {

// The values the settings dialog gives the scenario, already checked.
struct ScenarioSettings {
    std::int32_t money = DefaultMoney;
    std::string author;
    std::string description;
};

// "Установки сценария": the author, the description and the starting money.
void ChangeSettings(ScenarioState& scn, const ScenarioSettings& settings);

} // namespace terravik
