#pragma once

#include "core/actions/EditActions.h"
#include "core/common/Result.h"
#include "core/editing/Diversify.h"
#include "core/editing/MapPasses.h"
#include "core/operations/ImportMap.h"

#include <optional>

namespace terravik {

// The actions over the whole map, each one step.

// "Рендеринг", and the command-line tool's render: the chosen passes over the chosen cells.
void renderMap(EditActions& actions, const MapPasses& passes);

// "Разнообразить" with the session's random source, which the caller seeds.
void diversifyMap(
    EditActions& actions, const ProgressReport& progress = [](int) {});

// "Импортировать": the map made from a picture (ImportMap). A refusal changes nothing and
// leaves no step.
Status importMap(EditActions& actions, const ImportColours& colours,
                 const std::optional<PicturePixels>& picture, ImportWindow& window);

} // namespace terravik
