#pragma once

// The image lists the benchmarks draw with, cut from the shipped sheets.

#include "core/session/Session.h"
#include "render/ImageLists.h"

#include <cstdio>
#include <cstdlib>

namespace terravik::bench {

// A failure stops the run, as every figure after it would measure nothing.
inline ImageLists loadedImageLists(const Session& session) {
    auto lists = loadImageLists(session);
    if (!lists) {
        std::fprintf(stderr, "%s\n", lists.error().message().c_str());
        std::exit(1);
    }
    return std::move(*lists);
}

} // namespace terravik::bench
