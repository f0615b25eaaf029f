#include "analysis/circuits/search.h"

namespace graphe::circuits {

// Paths that share no vertex, found as a flow: each vertex is passed once,
// so it has an in side and an out side. One path is found by a plain
// search, then a second through what the first left: a vertex of the first
// path entered can only be left backwards along it, and its out side,
// reached backwards, goes forward anywhere or back to its own in side. The
// first path leaves a by `a_steps`: a's successors, or, for a = 0, a set of
// vertices any of which it may start from.

// The first path, from a to x through `into` (which holds x): kept in
// flow_next_ and flow_prev_, its inner vertices in `used`. False when x is
// not reached.
bool Search::first_way(int a, const VertexSet& a_steps, int x, const VertexSet& into, VertexSet& used) {
    // Layer by layer, a whole layer's successors at once; the path is then
    // read backwards, each vertex a predecessor of the next in the layer
    // before.
    VertexSet* const layer = layers_.data();
    layer[0] = single(a);
    VertexSet seen = layer[0];
    int depth = 0;
    while (!layer[depth].has(x)) {
        VertexSet next;
        if (depth == 0)
            next = a_steps;
        else
            for (VertexSet todo = layer[depth]; !todo.empty();) next |= successors_[todo.take_first()];
        next = (next & into).without(seen);
        if (next.empty()) return false;
        if (next.has(x)) next = single(x);
        seen |= next;
        layer[++depth] = next;
    }
    used = VertexSet();
    for (int w = x; depth > 0; --depth) {
        const int u = depth == 1 ? a : (predecessors_[w] & layer[depth - 1]).first();
        flow_next_[u] = static_cast<Int16>(w);
        flow_prev_[w] = static_cast<Int16>(u);
        if (u != a) used.add(u);
        w = u;
    }
    return true;
}

// The second path, from b's out side into x through what the first path
// from a left.
bool Search::second_way(int a, const VertexSet& a_steps, int b, int x, const VertexSet& into, const VertexSet& used) {
    std::array<Int16, kTableSize> in_todo, out_todo;
    int in_count = 0, out_count = 0;
    VertexSet in_seen;
    VertexSet out_seen = single(b);
    out_todo[out_count++] = static_cast<Int16>(b);
    const auto enter = [&](int w) {
        if (!in_seen.has(w)) {
            in_seen.add(w);
            in_todo[in_count++] = static_cast<Int16>(w);
        }
    };
    while (in_count + out_count > 0) {
        if (out_count > 0) {
            const int u = out_todo[--out_count];
            VertexSet targets = (u == a ? a_steps : successors_[u]) & into;
            if (u == a || used.has(u)) targets.remove(flow_next_[u]);
            if (targets.has(x)) return true;
            targets.remove(x);
            for (VertexSet t = targets.without(in_seen); !t.empty();) enter(t.take_first());
            if (used.has(u)) enter(u);
        } else {
            const int w = in_todo[--in_count];
            const int out = used.has(w) ? flow_prev_[w] : w;
            if (!out_seen.has(out)) {
                out_seen.add(out);
                out_todo[out_count++] = static_cast<Int16>(out);
            }
        }
    }
    return false;
}

// Two paths into x that share no vertex, one from a and one from b (b may
// be x itself: then the second is a circuit through x), their inner
// vertices in `within`, which holds none of a, b and x.
bool Search::two_ways_into(int a, const VertexSet& a_steps, int b, int x, const VertexSet& within) {
    steps_ += kFlowSteps;
    VertexSet into = within;
    into.add(x);
    VertexSet used;
    return first_way(a, a_steps, x, into, used) && second_way(a, a_steps, b, x, into, used);
}

}  // namespace graphe::circuits
