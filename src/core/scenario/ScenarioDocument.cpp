/*
 * Resolves file names through the scenario state, which holds the folder.
 */
#include "core/scenario/ScenarioDocument.h"

namespace terravik {

std::filesystem::path ScenarioDocument::scenarioFile(const std::string& name) const {
    return Scn.filePath(name);
}

} // namespace terravik
