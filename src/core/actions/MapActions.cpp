/*
 * Wraps each whole-map operation in a StepScope on the actions' history, opened before the
 * operation touches the session. The scope is a local, so it closes only once the operation has
 * finished and importMap's returned Status has been built.
 */
#include "core/actions/MapActions.h"

#include "core/operations/DiversifyMap.h"
#include "core/operations/RenderMap.h"

namespace terravik {

void renderMap(EditActions& actions, const MapPasses& passes) {
    StepScope step(actions.history(), StepKind::Rendering);
    RenderMap(actions.session(), passes);
}

void diversifyMap(EditActions& actions, const ProgressReport& progress) {
    StepScope step(actions.history(), StepKind::Diversify);
    DiversifyMap(actions.session(), progress);
}

Status importMap(EditActions& actions, const ImportColours& colours,
                 const std::optional<PicturePixels>& picture, ImportWindow& window) {
    StepScope step(actions.history(), StepKind::Import);
    return ImportMap(actions.session(), colours, picture, window);
}

} // namespace terravik
