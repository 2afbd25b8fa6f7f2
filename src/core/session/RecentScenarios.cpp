/*
 * Keeps a bounded list with the newest path first by removing an equal path before inserting at
 * the front.
 */
#include "core/session/RecentScenarios.h"

#include <algorithm>

namespace terravik {

RecentScenarios::RecentScenarios(const std::vector<std::string>& paths) {
    // Added from last to first, so that the first path given ends at the front.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        add(*path);
}

void RecentScenarios::add(const std::string& path) {
    if (path.empty())
        return;
    remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > RecentScenarioCount)
        m_paths.resize(RecentScenarioCount);
}

void RecentScenarios::remove(const std::string& path) {
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}

} // namespace terravik
