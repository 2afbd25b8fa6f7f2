#pragma once

#include "core/history/EditHistory.h"

#include <gtest/gtest.h>

namespace terravik::test {

// A change of the document that no step recorded fails the test that made it, naming the
// step before it and the one after. The test programs call this before any test runs.
inline void failTestsOnStrayChanges() {
    setDefaultStrayChangeReport([](const std::string& message) { ADD_FAILURE() << message; });
}

} // namespace terravik::test
