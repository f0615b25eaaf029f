#pragma once

// The graph families the circuit benchmarks time and the circuit tests
// compare against the plain analysis, one builder per family name.

#include <random>
#include <string>
#include <vector>

#include "model/graph_store.h"
#include "tests/support/graph_builders.h"

namespace graphe::testing {

// Arc i -> j for every i < j: 2^(n-2) paths from vertex 1, no circuit.
inline GraphStore complete_acyclic(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) g.Mat_Adj[i][j] = 1;
    return g;
}

// The ring i -> i+1 with the chords i -> i+2, around.
inline GraphStore ring2(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i) {
        g.Mat_Adj[i][i % n + 1] = 1;
        g.Mat_Adj[i][(i + 1) % n + 1] = 1;
    }
    return g;
}

// Every arc i -> j, i != j.
inline GraphStore complete_digraph(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1;
    return g;
}

// A random graph without loops whose seed depends on its size and density
// only, so that every run times the same graph.
inline GraphStore seeded_random(int n, int density_percent) {
    std::mt19937 rng(static_cast<unsigned>(1000 * density_percent + n));
    return random_graph(rng, n, density_percent / 100.0, false);
}
inline GraphStore random10(int n) { return seeded_random(n, 10); }
inline GraphStore random30(int n) { return seeded_random(n, 30); }
inline GraphStore random50(int n) { return seeded_random(n, 50); }

// A large strongly connected part feeding a small one: the ring2 of n - 5
// vertices, each with an arc to the first vertex of a complete digraph on
// the last five. A path enters the clique through its first vertex only, so
// the clique's other vertices are only met on the 15 circuits that avoid it
// and never fill; but the clique reaches no path vertex, so what a path
// finds there is the same from every ring path.
inline GraphStore ring_into_clique(int n) {
    GraphStore g = ring2(n - 5);
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n - 5; ++i) g.Mat_Adj[i][n - 4] = 1;
    for (int i = n - 4; i <= n; ++i)
        for (int j = n - 4; j <= n; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1;
    return g;
}

// The same with an arc back from the clique's last vertex to the ring's
// first: the clique's vertices now lie on many circuits through the ring,
// but every path from a ring vertex to them goes through the clique's first
// vertex, so they are only met on the 15 circuits that avoid it.
inline GraphStore ring_through_clique(int n) {
    GraphStore g = ring_into_clique(n);
    g.Mat_Adj[n][1] = 1;
    return g;
}

// The same again, the odd ring vertices entering the clique at its first
// vertex and the even ones at its second: a path meets the clique's other
// vertices only on circuits that avoid the entry it took, never on those
// through both entries.
inline GraphStore ring_through_clique_twice(int n) {
    GraphStore g = ring_through_clique(n);
    for (int i = 2; i <= n - 5; i += 2) {
        g.Mat_Adj[i][n - 4] = 0;
        g.Mat_Adj[i][n - 3] = 1;
    }
    return g;
}

// As ring_through_clique, but the arc back from the clique goes to the
// middle of the ring. The clique's first vertex lies on circuits through
// the ring's second half, which a path meets only once the search has come
// back to before the middle; until then it holds no more than the clique's
// own circuits, and every path of the ring's second half may still give it
// a new record: the search walks them for each path of the first half, the
// longest search found.
inline GraphStore ring_through_clique_midway(int n) {
    GraphStore g = ring_into_clique(n);
    g.Mat_Adj[n][(n - 5) / 2] = 1;
    return g;
}

struct Family {
    const char* name;
    GraphStore (*build)(int n);
};

inline const std::vector<Family>& circuit_families() {
    static const std::vector<Family> families = {
        {"acyclic", complete_acyclic},
        {"acyclic_back", acyclic_plus_back_arc},
        {"ring2", ring2},
        {"random10", random10},
        {"random30", random30},
        {"random50", random50},
        {"complete", complete_digraph},
        {"ring_into_clique", ring_into_clique},
        {"ring_through_clique", ring_through_clique},
        {"ring_through_clique_twice", ring_through_clique_twice},
        {"ring_through_clique_midway", ring_through_clique_midway},
    };
    return families;
}

}  // namespace graphe::testing
