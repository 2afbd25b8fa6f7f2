#pragma once

#include "core/recovery/RecoveryManifest.h"
#include "core/scenario/ScenarioDocument.h"

#include <cstdint>
#include <memory>

namespace terravik {

// The open scenario as an autosave writes it: a copy of the document taken between two events
// of the window, so that the copy can be encoded and written on another thread while editing
// goes on, and the manifest of what it is a copy of.
struct RecoverySnapshot {
    std::unique_ptr<ScenarioDocument> document;
    RecoveryManifest manifest;
};

// The window's whole part of an autosave: a copy of about a megabyte.
RecoverySnapshot takeRecoverySnapshot(const ScenarioDocument& document, std::int64_t now,
                                      std::int64_t processId);

} // namespace terravik
