#include "core/session/Session.h"

#include "core/common/Paths.h"

namespace terravik {

std::filesystem::path SharedData::dataFile(const std::string& name) const {
    return findIgnoringCase(HomeDir, name);
}

std::filesystem::path ScenarioDocument::scenarioFile(const std::string& name) const {
    return Scn.filePath(name);
}

} // namespace terravik
