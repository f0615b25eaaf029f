#include "analysis/circuits/search.h"

#include "analysis/circuits/record_index.h"

namespace graphe::circuits {

// A vertex that keeps branches alive may already hold every circuit it
// can get in this start. A record under it is a circuit through it met
// by a path from the start, so the circuit avoids the start, the
// vertices that close and the path that led to it, hence the vertices on
// every such path (its dominators). Once it has kept branches alive
// often, and has stored something since it was last looked at, those
// circuits are listed and looked up. True when it holds them all:
// nothing under it can change anything until the next start.
bool Search::quiet_for_start(int x) {
    if (x == s_ || ++keeps_alive_[x] < kLookAfter) return false;
    keeps_alive_[x] = 0;
    if (looked_at_[x] == t_.Nb_Res_Temp[x] + 1) return false;
    looked_at_[x] = t_.Nb_Res_Temp[x] + 1;
    VertexSet within = on_circuit_.without(closers_ | dominators(x));
    within.add(x);
    if (!holds_every_circuit(x, within) || cancelled_) return false;
    quiet_.add(x);
    return true;
}

// The vertices on every path from the start to v through vertices that do
// not close, v and the start included; all of them when there is none.
const VertexSet& Search::dominators(int v) {
    if (!dominators_known_) {
        const VertexSet reached = reach(single(s_), all_.without(closers_), successors_.data());
        for (int u = 1; u <= n_; ++u) dominators_[u] = reached.has(u) ? reached : all_;
        dominators_[s_] = single(s_);
        for (bool changed = true; changed;) {
            changed = false;
            for (VertexSet todo = reached.without(single(s_)); !todo.empty();) {
                const int u = todo.take_first();
                VertexSet d = reached;
                for (VertexSet from = predecessors_[u] & reached; !from.empty();)
                    d = d & dominators_[from.take_first()];
                d.add(u);
                steps_ += kReachSteps;
                if (d.w[0] != dominators_[u].w[0] || d.w[1] != dominators_[u].w[1]) {
                    dominators_[u] = d;
                    changed = true;
                }
            }
        }
        dominators_known_ = true;
    }
    return dominators_[v];
}

// Whether x holds every elementary circuit through it inside `within`
// that the start can reach x around. Past kLookAtMost circuits it gives
// up and says no.
bool Search::holds_every_circuit(int x, const VertexSet& within) {
    const auto stored = [&](const Int16* first, int n, std::uint64_t poly) {
        const std::uint64_t k = hash_key(poly * kBase + static_cast<std::uint64_t>(x), x, n + 1);
        return find_stored(t_, x, k, first, n, static_cast<Int16>(x)).number != 0;
    };
    std::array<Int16, kTableSize> path;
    std::array<std::uint64_t, kTableSize> poly;
    std::array<VertexSet, kTableSize> children;
    path[0] = static_cast<Int16>(x);
    poly[0] = static_cast<std::uint64_t>(x);
    int circuits = 0;
    int unstored = 0;
    if (successors_[x].has(x) && (++circuits, !stored(path.data(), 1, poly[0]))) return false;
    VertexSet ends = predecessors_[x] & within;
    ends.remove(x);
    VertexSet on = single(x);
    int depth = 0;
    children[0] = successors_[x] & reach(ends, within.without(on), predecessors_.data());
    while (depth >= 0) {
        if (steps_ >= next_watch_ && !watch()) return false;
        if (children[depth].empty()) {
            on.remove(path[depth]);
            --depth;
            continue;
        }
        const int j = children[depth].take_first();
        ++depth;
        path[depth] = static_cast<Int16>(j);
        poly[depth] = poly[depth - 1] * kBase + static_cast<std::uint64_t>(j);
        on.add(j);
        if (ends.has(j) && !stored(path.data(), depth + 1, poly[depth])) {
            // A circuit the start cannot reach x around, without going
            // through it, is never met in this start.
            if (++unstored > kLookAtMost) return false;
            VertexSet around = on;
            around.remove(x);
            steps_ += kReachSteps;
            if (reach(single(s_), all_.without(closers_ | around), successors_.data()).has(x)) return false;
        }
        if (ends.has(j) && ++circuits > kLookAtMost) return false;
        steps_ += kReachSteps;
        children[depth] = successors_[j] & reach(ends.without(on), within.without(on), predecessors_.data());
    }
    return true;
}

}  // namespace graphe::circuits
