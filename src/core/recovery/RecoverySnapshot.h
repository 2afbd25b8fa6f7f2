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

// The window's whole part of an autosave: a copy of a few megabytes, into the memory of the
// snapshot before it when there is one, which has long been touched: a fresh allocation would
// cost more in page faults than the copy itself.
void takeRecoverySnapshot(RecoverySnapshot& snapshot, const ScenarioDocument& document,
                          std::int64_t now, std::int64_t processId);
RecoverySnapshot takeRecoverySnapshot(const ScenarioDocument& document, std::int64_t now,
                                      std::int64_t processId);

} // namespace terravik
