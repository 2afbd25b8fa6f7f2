#pragma once

#include "ui/NamedControl.h"

#include <gtest/gtest.h>

namespace terravik::test {

// A window's control found by its objectName, so that tests reach only the controls they name
// and the window keeps its members to itself. A missing name fails the test where it is asked.
template <typename Control> Control* control(const QObject& window, const char* name) {
    auto* found = namedControl<Control>(window, name);
    if (found == nullptr)
        ADD_FAILURE() << "the window has no control named " << name;
    return found;
}

} // namespace terravik::test
