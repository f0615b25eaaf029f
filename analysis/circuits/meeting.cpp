#include "analysis/circuits/search.h"

namespace graphe::circuits {

// Whether a path ending at `from` can go on to meet itself on x among
// the vertices `open` (x among them, `from` not): a path from `from` into
// x and a circuit of `open` from x back to x that share nothing but x.
// That is a flow of 2 into x from `from` and from x itself, each vertex
// of `open` passed once: one augmenting path, then a second through what
// the first left. Exact, where a walk into x and a circuit through x each
// on its own would let every vertex be used twice.
bool Search::meetable_within(int x, const VertexSet& open, int from) {
    if (successors_[x].has(x)) return reach(successors_[from] & open, open, successors_.data()).has(x);
    steps_ += kFlowSteps;
    // The first path, from `from` to x; parent_ of each vertex it reached.
    VertexSet seen;
    VertexSet frontier = single(from);
    bool found = false;
    while (!found && !frontier.empty()) {
        VertexSet next;
        for (VertexSet todo = frontier; !todo.empty() && !found;) {
            const int u = todo.take_first();
            for (VertexSet fresh = (successors_[u] & open).without(seen); !fresh.empty();) {
                const int w = fresh.take_first();
                seen.add(w);
                parent_[w] = static_cast<Int16>(u);
                if (w == x) {
                    found = true;
                    break;
                }
                next.add(w);
            }
        }
        frontier = next;
    }
    if (!found) return false;
    // The flow: flow_next_ and flow_prev_ along the first path, `used` its
    // inner vertices.
    VertexSet used;
    for (int w = x; w != from;) {
        const int u = parent_[w];
        flow_next_[u] = static_cast<Int16>(w);
        flow_prev_[w] = static_cast<Int16>(u);
        if (u != from) used.add(u);
        w = u;
    }
    // The second path, from x's way out to x's way in, in the residual
    // graph: a vertex is entered (its in side) or left (its out side).
    // A used vertex entered can only be left backwards along the flow,
    // to the out side of the vertex before it; its out side reached
    // backwards can go forward anywhere or back to its own in side.
    VertexSet in_seen, out_seen;
    std::array<Int16, kTableSize> in_todo, out_todo;
    int in_count = 0, out_count = 0;
    out_todo[out_count++] = static_cast<Int16>(x);
    out_seen.add(x);
    const auto enter = [&](int w) {
        if (!in_seen.has(w)) {
            in_seen.add(w);
            in_todo[in_count++] = static_cast<Int16>(w);
        }
    };
    const auto leave = [&](int w) {
        if (!out_seen.has(w)) {
            out_seen.add(w);
            out_todo[out_count++] = static_cast<Int16>(w);
        }
    };
    while (in_count + out_count > 0) {
        if (out_count > 0) {
            const int u = out_todo[--out_count];
            VertexSet targets = successors_[u] & open;
            if (u == from || used.has(u)) targets.remove(flow_next_[u]);
            if (targets.has(x)) return true;
            for (VertexSet t = targets.without(in_seen); !t.empty();) enter(t.take_first());
            if (used.has(u)) enter(u);
        } else {
            const int w = in_todo[--in_count];
            if (!used.has(w)) {
                leave(w);
            } else if (flow_prev_[w] != from) {
                leave(flow_prev_[w]);
            } else {
                // Back to `from`: the first path may leave it another way.
                leave(from);
            }
        }
    }
    return false;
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
