/*
 * Copies the document and records its names in one call, so both describe the same moment.
 */
#include "core/recovery/RecoverySnapshot.h"

namespace terravik {

void takeRecoverySnapshot(RecoverySnapshot& snapshot, const ScenarioDocument& document,
                          std::int64_t now, std::int64_t processId) {
    if (snapshot.document)
        *snapshot.document = document;
    else
        snapshot.document = std::make_unique<ScenarioDocument>(document);
    // Taken from the source document, since RecoverySlot::write later changes the names in the
    // copy but needs the original ones here.
    snapshot.manifest = manifestOf(document.Scn, now, processId);
}

RecoverySnapshot takeRecoverySnapshot(const ScenarioDocument& document, std::int64_t now,
                                      std::int64_t processId) {
    RecoverySnapshot snapshot;
    takeRecoverySnapshot(snapshot, document, now, processId);
    return snapshot;
}

} // namespace terravik
