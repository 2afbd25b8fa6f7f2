#pragma once

#include "core/app/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace terravik::cli {

// What `info` reports besides the open scenario itself.
struct InfoLabels {
    std::string descriptor;         // as given on the command line
    std::vector<std::string> races; // the lines of race.nm, none when it was not found
    bool unitTypesRead = false;     // armies.dat was read into the session
};

// The name of race `index`, when race.nm gives it one.
std::optional<std::string> raceName(int index, const std::vector<std::string>& races);

// The scenario as one JSON document on standard output; docs/cli.md gives its schema.
void printInfoJson(const Session& session, const InfoLabels& labels);

} // namespace terravik::cli
