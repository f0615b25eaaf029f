/*
 * Holds a set of vertices in two 64-bit words, so that set operations and the search for reachable
 * vertices work on whole words instead of looping over vertices.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace graphe::circuits {

// A set of vertices, one bit per vertex number (at most 99).
struct VertexSet {
    std::uint64_t w[2] = {0, 0};

    // The word is v / 64 and the bit v % 64: vertex 70 is bit 6 of w[1].
    void add(int v) { w[v >> 6] |= std::uint64_t{1} << (v & 63); }
    void remove(int v) { w[v >> 6] &= ~(std::uint64_t{1} << (v & 63)); }
    bool has(int v) const { return (w[v >> 6] >> (v & 63)) & 1; }
    bool empty() const { return (w[0] | w[1]) == 0; }
    // Needs a non-empty set: an empty one gives 128, which take_first would use to index past w.
    int first() const { return w[0] ? std::countr_zero(w[0]) : 64 + std::countr_zero(w[1]); }
    int take_first() {
        const int v = first();
        // Clears the lowest set bit, which is v because first() returns the lowest.
        w[v >> 6] &= w[v >> 6] - 1;
        return v;
    }
    bool more_than_one() const { return std::popcount(w[0]) + std::popcount(w[1]) > 1; }

    VertexSet operator&(const VertexSet& o) const { return {{w[0] & o.w[0], w[1] & o.w[1]}}; }
    VertexSet operator|(const VertexSet& o) const { return {{w[0] | o.w[0], w[1] | o.w[1]}}; }
    VertexSet without(const VertexSet& o) const { return {{w[0] & ~o.w[0], w[1] & ~o.w[1]}}; }
    VertexSet& operator|=(const VertexSet& o) { return *this = *this | o; }
};

inline VertexSet single(int v) {
    VertexSet s;
    s.add(v);
    return s;
}

// The vertices of `within` that `from` reaches by arcs `adjacent` inside
// `within`, those of `from` included.
inline VertexSet reach(VertexSet from, const VertexSet& within, const VertexSet* adjacent) {
    VertexSet seen = from & within;
    VertexSet todo = seen;
    while (!todo.empty()) {
        const VertexSet fresh = adjacent[todo.take_first()].without(seen) & within;
        seen |= fresh;
        todo |= fresh;
    }
    return seen;
}

}  // namespace graphe::circuits
