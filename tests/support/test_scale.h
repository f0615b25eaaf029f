#pragma once

#include <algorithm>
#include <cstdlib>

namespace graphe::testing {

// How many random cases a property test runs: `normal`, scaled down by the
// environment variable GRAPHE_TEST_SCALE (a fraction in (0, 1]) where a slow
// build, such as the sanitized one, would take too long. Never below one.
inline int scaled(int normal) {
    const char* text = std::getenv("GRAPHE_TEST_SCALE");
    if (!text) return normal;
    const double scale = std::atof(text);
    if (!(scale > 0) || scale >= 1) return normal;
    return std::max(1, static_cast<int>(normal * scale));
}

}  // namespace graphe::testing
