#include "analysis/circuits/search.h"

namespace graphe::circuits {

// Whether a path ending at `from` can go on to meet itself on x among
// the vertices `open` (x among them, `from` not): a path from `from` into
// x and a circuit of `open` from x back to x that share nothing but x.
// Exact, where a walk into x and a circuit through x each on its own
// would let every vertex be used twice.
bool Search::meetable_within(int x, const VertexSet& open, int from) {
    VertexSet within = open;
    within.remove(x);
    return two_ways_into(from, successors_[from], x, x, within);
}

// Whether a path from the start can meet itself on x, x coming after the
// path's start: x is entered from one of its predecessors u, and the
// path comes back to x around a circuit that avoids u, the start and the
// vertices that close. A vertex with a single predecessor, for one, is
// never met. False answers are kept for the rest of the start.
bool Search::meetable_off_path(int x) {
    if (meetable_.has(x)) return true;
    const VertexSet space = on_circuit_.without(closers_ | single(s_));
    VertexSet entries = predecessors_[x].without(closers_);
    entries.remove(x);
    while (!entries.empty()) {
        VertexSet within = space;
        within.remove(entries.take_first());
        steps_ += kReachSteps;
        if (reach(successors_[x] & within, within, successors_.data()).has(x)) {
            meetable_.add(x);
            return true;
        }
    }
    unmeetable_.add(x);
    return false;
}

// The vertices that a path from the start can meet itself on off its
// own vertices: those on circuits that avoid the start and the vertices
// that close.
const VertexSet& Search::start_cycles() {
    if (!start_cycles_known_) {
        start_cycles_ = on_circuits(on_circuit_.without(closers_ | single(s_)));
        start_cycles_known_ = true;
    }
    return start_cycles_;
}

// The vertices of `within` on a circuit inside it, strongly connected
// part by part.
VertexSet Search::on_circuits(VertexSet within) const {
    VertexSet on;
    while (!within.empty()) {
        const int v = within.first();
        const VertexSet part =
            reach(single(v), within, successors_.data()) & reach(single(v), within, predecessors_.data());
        if (part.more_than_one() || successors_[v].has(v)) on |= part;
        within = within.without(part);
    }
    return on;
}

}  // namespace graphe::circuits
