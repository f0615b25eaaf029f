#pragma once

#include <array>
#include <cstdint>

namespace graphe {

// The program's integers are 16-bit signed, as the exercises' tables are.
using Int16 = std::int16_t;

// Every vertex-indexed table has subscripts 0..100 whatever the vertex count;
// the count field takes two characters, so no vertex number exceeds 99.
inline constexpr int kTableBound = 100;
inline constexpr int kTableSize = kTableBound + 1;

using VertexTable = std::array<std::array<Int16, kTableSize>, kTableSize>;

// The one graph of the run. Every window reads and writes it directly; the
// application owns the single instance and hands it out by reference.
struct GraphStore {
    Int16 Nb_Sommets = 0;
    Int16 Noeud_Courant = 0;
    VertexTable Mat_Adj{};  // [source][destination] = 1 for an arc
    VertexTable Mat_Val{};  // [source][destination] = the arc's value
};

// True for a vertex number that may index the tables as a vertex of the graph.
inline bool is_vertex(const GraphStore& g, long long v) { return v >= 1 && v <= g.Nb_Sommets; }

}  // namespace graphe

namespace graphe {

// The arcs a result was computed for, kept to tell later whether the result
// still describes the graph (the entry windows may change arcs in between).
struct ArcsSnapshot {
    bool taken = false;
    Int16 n = 0;
    VertexTable adj{};

    void take(const GraphStore& g) {
        taken = true;
        n = g.Nb_Sommets;
        adj = g.Mat_Adj;
    }
    bool matches(const GraphStore& g) const { return taken && n == g.Nb_Sommets && adj == g.Mat_Adj; }
};

}  // namespace graphe
