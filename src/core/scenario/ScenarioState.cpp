/*
 * Joins folder and name as plain text, so ScnDir must end in a separator.
 */
#include "core/scenario/ScenarioState.h"

#include "core/common/Paths.h"

namespace terravik {

std::filesystem::path ScenarioState::filePath(const std::string& name) const {
    return std::filesystem::path(ScnDir + withNativeSeparators(name));
}

} // namespace terravik
