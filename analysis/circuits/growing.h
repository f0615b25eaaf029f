#pragma once

// The depth-first growth newness.cpp and met_circuits.cpp list records by.

#include "analysis/circuits/record_index.h"
#include "analysis/circuits/search.h"

namespace graphe::circuits {

// Depth first from head_[0..n0-1], one vertex of `avail` a step (taken out
// of it while the step lasts, so that look sees what is left): at each
// end, look(n, poly) says whether head_[0..n-1] ends where a new record is
// made, poly being the hash of those elements, and leaves in steps_from_[n]
// the vertices worth a step from there.
template <class Look>
bool Search::grow(int n0, std::uint64_t poly0, VertexSet& avail, Look look) {
    std::array<std::uint64_t, kTableSize + 2> poly;
    int n = n0;
    poly[n] = poly0;
    if (look(n, poly[n])) return true;
    for (;;) {
        if (steps_ >= next_watch_ && !watch()) return true;
        if (steps_from_[n].empty()) {
            if (n == n0) return false;
            --n;
            avail.add(head_[n]);
            continue;
        }
        const int z = steps_from_[n].take_first();
        head_[n] = static_cast<Int16>(z);
        avail.remove(z);
        poly[n + 1] = poly[n] * kBase + static_cast<std::uint64_t>(z);
        ++n;
        if (look(n, poly[n])) return true;
    }
}

}  // namespace graphe::circuits
