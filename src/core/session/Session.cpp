/*
 * Builds the folder pair afresh on each call from the current members.
 */
#include "core/session/Session.h"

#include "core/session/DataFolder.h"

namespace terravik {

std::filesystem::path SharedData::dataFile(const std::string& name) const {
    return findDataFile({HomeDir, InstalledDir}, name);
}

} // namespace terravik
