#pragma once

#include "core/scenario/ScenarioDocument.h"

#include <optional>
#include <string>

namespace terravik {

// Where two documents first differ, in what a step of the history records of them: the three
// layers of the grid's whole room, both previews, the map's size, the descriptor's values a step
// keeps, and every record of both tables with their counts ("Base, клетка (12, 7): было 1, стало
// 68"). Nothing when they agree in all of it; the Modified mark and the scenario's folder and
// file names are not compared, as no step keeps them.
std::optional<std::string> firstDifference(const ScenarioDocument& was, const ScenarioDocument& is);

} // namespace terravik
