#pragma once

#include "core/common/Result.h"
#include "core/map/MapFile.h"
#include "core/scenario/ScenarioState.h"

namespace terravik {

// The size a scenario opens with. The descriptor and the map file's header must agree; a
// side the descriptor leaves out or writes unreadably is the header's, provided the file is
// exactly as long as that header says. Otherwise the scenario is refused, naming both sizes,
// as a save would crop or pad the map.
Result<PreviewSize> settleMapSize(const ScenarioState& scn, const MapImage& map);

} // namespace terravik
