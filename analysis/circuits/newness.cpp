#include <cstring>

#include "analysis/circuits/growing.h"

namespace graphe::circuits {

// Whether a branch can still store something new under one vertex. The
// tests of pruning.cpp say whether a record can be made at all; these say
// whether one of the records that can be made is not stored yet, by listing
// them until one is not. Every record listed is one the branch's walk would
// make, and all of them are different, so a listing stops after at most one
// more than the vertex's records: it costs in proportion to what is stored,
// never to the number of ways the branch can go. A vertex found to have
// nothing new keeps nothing new in every branch inside this one: they can
// only make fewer records, and records are never taken back.

bool Search::stored_circuit(int v, const Int16* first, int n, std::uint64_t poly) const {
    const std::uint64_t k = hash_key(poly * kBase + static_cast<std::uint64_t>(v), v, n + 1);
    return find_stored(t_, v, k, first, n, static_cast<Int16>(v)).number != 0;
}

// The path goes on from P(L) to i. Under the start: P, i, a walk through
// `open` and a vertex that closes, then the start.
bool Search::new_close(int i, const VertexSet& open, int L) {
    if (t_.Nb_Res_Temp[s_] == 0 || path_witness_met(s_, i, open, L)) return true;
    const Int16* P = t_.Tab_Chemins[s_][1].data();
    for (int q = 1; q <= L; ++q) head_[q - 1] = P[q];
    head_[L] = static_cast<Int16>(i);
    VertexSet avail = open;
    const bool found = grow(L + 1, t_.scratch.prefix_hash[L] * kBase + static_cast<std::uint64_t>(i), avail,
                            [&](int n, std::uint64_t poly) {
                                const VertexSet& out = successors_[head_[n - 1]];
                                for (VertexSet c = out & closers_; !c.empty();) {
                                    const int v = c.take_first();
                                    head_[n] = static_cast<Int16>(v);
                                    const std::uint64_t h = poly * kBase + static_cast<std::uint64_t>(v);
                                    if (!stored_circuit(s_, head_.data(), n + 1, h)) return found_new(n + 1, h);
                                }
                                steps_ += kReachSteps;
                                steps_from_[n] = out & reach(closer_predecessors_ & avail, avail, predecessors_.data());
                                return false;
                            });
    if (found && !cancelled_) keep_witness(s_);
    return found;
}

// Under x, a path vertex or i itself: P(q..L), i and a walk through `open`
// back to x.
bool Search::new_on_path(int x, int i, const VertexSet& open, int L) {
    if (t_.Nb_Res_Temp[x] == 0 || path_witness_met(x, i, open, L)) return true;
    int n = 0;
    std::uint64_t poly = 0;
    if (x != i) {
        const Int16* P = t_.Tab_Chemins[s_][1].data();
        const int q = t_.scratch.position[x];
        const std::uint64_t* h = t_.scratch.prefix_hash.data();
        poly = h[L] - h[q - 1] * kPowers[L - q + 1];
        for (int k = q; k <= L; ++k) head_[n++] = P[k];
    }
    head_[n++] = static_cast<Int16>(i);
    poly = poly * kBase + static_cast<std::uint64_t>(i);
    VertexSet avail = open;
    const bool found = new_walk_back(x, n, poly, avail);
    if (found && !cancelled_) keep_witness(x);
    return found;
}

// head_[0..n0-1] (hash poly0), then every walk through `avail` that can
// still come back to x, until one of those circuits under x is not stored.
bool Search::new_walk_back(int x, int n0, std::uint64_t poly0, VertexSet& avail) {
    return grow(n0, poly0, avail, [&](int n, std::uint64_t poly) {
        const VertexSet& out = successors_[head_[n - 1]];
        if (out.has(x) && !stored_circuit(x, head_.data(), n, poly)) return found_new(n, poly);
        steps_ += kReachSteps;
        steps_from_[n] = out & reach(predecessors_[x] & avail, avail, predecessors_.data());
        return false;
    });
}

// A witness of v (see met_circuits.cpp) that the branch from P(L) to i
// makes again: its first elements are v's stretch of the path and i, the
// rest a walk through `open`, ending next to v, or at a vertex that closes
// when v is the start.
bool Search::path_witness_met(int v, int i, const VertexSet& open, int L) {
    const Witness& w = witnesses_[v];
    if (w.length == 0) return false;
    int head = 0;
    if (v != i) {
        const int q = t_.scratch.position[v];
        if (q == 0) return false;
        head = L - q + 1;
        if (w.length < head + 1 || std::memcmp(w.circuit.data(), t_.Tab_Chemins[s_][1].data() + q,
                                               sizeof(Int16) * static_cast<std::size_t>(head)) != 0)
            return false;
    }
    if (w.circuit[head] != i) return false;
    VertexSet walk = w.on;
    for (int k = 0; k <= head; ++k) walk.remove(w.circuit[k]);
    if (v == s_) {
        const int last = w.circuit[w.length - 1];
        if (!closers_.has(last)) return false;
        walk.remove(last);
    }
    return walk.without(open).empty() && !stored_circuit(v, w.circuit.data(), w.length, w.poly);
}

}  // namespace graphe::circuits
