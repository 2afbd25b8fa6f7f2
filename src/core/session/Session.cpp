#include "core/session/Session.h"

#include "core/common/Paths.h"

namespace terravik {

std::filesystem::path SharedData::dataFile(const std::string& name) const {
    return findIgnoringCase(HomeDir, name);
}

} // namespace terravik
