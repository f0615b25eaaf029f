#include <algorithm>
#include <cstring>

#include "analysis/circuits/search.h"

namespace graphe::circuits {

// Branches walked before. A branch is the path P(1..L) going on to i, and
// R, the vertices off the path that do not close and that i reaches through
// them: every walk of the branch stays in R. What it can record falls in
// three kinds:
// - a circuit closed under the start: the whole path and a walk;
// - a circuit met on a path vertex P(q): P(q..L), i and a walk;
// - a circuit met on i or on a vertex of the walk: i and the walk alone.
// Let q0 be the first position whose vertex is not settled (full, with the
// "+" set) and has an arc from R or i. Before q0 nothing can be recorded:
// a settled vertex changes nothing, and no walk comes back to the others.
// So, when the branch cannot close (no vertex that closes follows R or i,
// or the start is settled), everything it can record is made of its part
// P(q0..L), i and its walks in R.
//
// Once a branch has been walked to its end, every circuit it met is stored
// or its vertex settled, for good: a record is never taken back, and a
// branch left out inside it was left out for recording nothing new. A
// later branch that cannot close, ends at the same i, has a room R' inside
// R and a part that ends the earlier branch's path, walks walks the earlier
// one walked and comes back by them to the same vertices, each followed by
// the same vertices up to i: it meets the same circuits or fewer, all
// stored or settled, and is left out. This holds from one start to the
// next: the walks of R' avoid the vertices that close in the later start.
// With a part of i alone, any earlier branch ending at i with room enough
// will do.

// The vertices a branch entered at i may walk through: off the path, not
// i, not closing.
VertexSet Search::open_after(int i) const {
    VertexSet open = all_.without(path_ | closers_);
    open.remove(i);
    return open;
}

// Whether the branch to i with room r can close: a vertex that closes
// follows r or i, and the start is not settled.
bool Search::can_close(int i, const VertexSet& r) const {
    if (settled_.has(s_)) return false;
    VertexSet around = r;
    around.add(i);
    for (VertexSet c = closers_; !c.empty();)
        if (!(predecessors_[c.take_first()] & around).empty()) return true;
    return false;
}

// q0 of the branch from P(1..L) to i with room r.
int Search::first_recording_position(int i, const VertexSet& r, int L) const {
    VertexSet around = r;
    around.add(i);
    int q0 = L + 1;
    for (VertexSet on = path_.without(settled_); !on.empty();) {
        const int v = on.take_first();
        if (!(predecessors_[v] & around).empty()) q0 = std::min(q0, static_cast<int>(t_.scratch.position[v]));
    }
    return q0;
}

bool Search::walked_before(int i, const VertexSet& r, int L) const {
    const WalkedBranches& w = t_.scratch.walked[i];
    if (w.count == 0 || can_close(i, r)) return false;
    const int q0 = first_recording_position(i, r, L);
    const Int16* P = t_.Tab_Chemins[s_][1].data();
    const int part = L + 1 - q0;  // path vertices before i in the part
    for (int k = 0; k < w.count; ++k) {
        const WalkedBranch& b = w.entries[k];
        if (b.length >= part && r.without(b.reach).empty() &&
            std::memcmp(b.path.data() + 1 + b.length - part, P + q0, sizeof(Int16) * part) == 0)
            return true;
    }
    return false;
}

// At the end of the branch whose end vertex is P(L), entered with room r,
// whether it could close or not: what it met stays met.
void Search::remember_walked(int L, const VertexSet& r) {
    const Int16* P = t_.Tab_Chemins[s_][1].data();
    WalkedBranches& w = t_.scratch.walked[P[L]];
    WalkedBranch& b = w.entries[w.next];
    b.reach = r;
    b.length = L - 1;
    std::memcpy(b.path.data() + 1, P + 1, sizeof(Int16) * (L - 1));
    w.next = (w.next + 1) % kWalkedPerVertex;
    w.count = std::min(w.count + 1, kWalkedPerVertex);
}

}  // namespace graphe::circuits
