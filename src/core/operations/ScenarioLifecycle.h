#pragma once

#include "core/common/Result.h"
#include "core/scenario/ScenarioDocument.h"

#include <cstdint>
#include <filesystem>

namespace terravik {

// Opens the scenario whose descriptor `fresh` names (its ScnDir and ScnName): the descriptor
// and every file it names are read in full, the city listing is written when `listingFile` is
// not empty, and only then does the scenario replace the document, unmodified. A failure
// leaves the document as it was.
Status OpenScenario(ScenarioDocument& document, ScenarioState fresh,
                    const std::filesystem::path& listingFile);

// Replaces the document by a new scenario of the size its settings hold: every cell
// `fillCode`, the default money, author and description, no cities and no armies.
void CreateScenario(ScenarioDocument& document, std::uint8_t fillCode);

} // namespace terravik
