#pragma once

#include "core/actions/EditActions.h"

#include <functional>

namespace terravik {

// The city dialog on the current cell, and the rendering of the terrain in view after it, as
// one step named by what the opening did: "новый город", "правка города" or "удаление
// города". `runDialog` runs the dialog, whose model places, edits or removes the city through
// core/operations meanwhile.
void editCityInDialog(EditActions& actions, const std::function<void()>& runDialog);

} // namespace terravik
