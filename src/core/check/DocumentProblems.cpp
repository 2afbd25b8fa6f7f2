/*
 * Copies army records 1 to Count into the vector the check expects, but lends it the document's
 * own map and cities without copying them.
 */
#include "core/check/DocumentProblems.h"

namespace terravik {

std::vector<ScenarioProblem> findDocumentProblems(const ScenarioDocument& document) {
    std::vector<TArmyRec> armies;
    armies.reserve(std::size_t(document.Armies.Count));
    for (int p = 1; p <= document.Armies.Count; ++p)
        armies.push_back(document.Armies.at(p));
    ScenarioContents contents{document.Scn, &document.Map, &document.Cities, &armies};
    return findScenarioProblems(contents);
}

} // namespace terravik
