#include "core/recovery/RecoverySnapshot.h"

namespace terravik {

RecoverySnapshot takeRecoverySnapshot(const ScenarioDocument& document, std::int64_t now,
                                      std::int64_t processId) {
    return {std::make_unique<ScenarioDocument>(document), manifestOf(document.Scn, now, processId)};
}

} // namespace terravik
