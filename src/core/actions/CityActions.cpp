/*
 * Runs the city dialog and the redrawing after it inside one history step, whose final name is
 * known only at the end.
 */
#include "core/actions/CityActions.h"

#include "core/operations/RenderMap.h"

namespace terravik {

void editCityInDialog(EditActions& actions, const std::function<void()>& runDialog) {
    Session& session = actions.session();
    int citiesBefore = session.Cities.Count;
    StepScope step(actions.history(), StepKind::EditCity);
    runDialog();
    MapPasses terrainInView = viewPasses(session.View);
    terrainInView.rivers = false;
    terrainInView.roads = false;
    RenderMap(session, terrainInView);
    // Opened as EditCity, the step is renamed by comparing the city counts before and after.
    step.commitAs(cityStepKind(citiesBefore, session.Cities.Count));
}

} // namespace terravik
