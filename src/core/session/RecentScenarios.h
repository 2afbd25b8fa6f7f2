#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace terravik {

inline constexpr std::size_t RecentScenarioCount = 10;

// The scenarios opened or saved last, by their descriptors' paths, the latest first, each
// once and at most RecentScenarioCount of them.
class RecentScenarios {
public:
    RecentScenarios() = default;
    // A list as it was kept: empty entries and repeats are dropped, the rest cut to the count.
    explicit RecentScenarios(const std::vector<std::string>& paths);

    void add(const std::string& path);
    void remove(const std::string& path);

    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};

} // namespace terravik
