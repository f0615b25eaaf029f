#pragma once

// The graph families the circuit benchmarks time and the circuit tests
// compare against the plain analysis, one builder per family name.

#include <algorithm>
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

// Two ring2 of n / 2 joined by one pair of arcs: from the first ring's last
// vertex into the second ring, and from the second's last back to the first
// ring's first. Every circuit through both rings is one walk of each.
inline GraphStore joined_rings(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    const int h = n / 2;
    for (int i = 1; i <= h; ++i) {
        g.Mat_Adj[i][i % h + 1] = 1;
        g.Mat_Adj[i][(i + 1) % h + 1] = 1;
    }
    const int m = n - h;
    for (int k = 0; k < m; ++k) {
        g.Mat_Adj[h + 1 + k][h + 1 + (k + 1) % m] = 1;
        g.Mat_Adj[h + 1 + k][h + 1 + (k + 2) % m] = 1;
    }
    g.Mat_Adj[h][h + 1] = 1;
    g.Mat_Adj[n][1] = 1;
    return g;
}

// The ring2 of `size` vertices on first..first+size-1.
inline void add_ring2(GraphStore& g, int first, int size) {
    for (int k = 0; k < size; ++k) {
        g.Mat_Adj[first + k][first + (k + 1) % size] = 1;
        g.Mat_Adj[first + k][first + (k + 2) % size] = 1;
    }
}

// Rings of ten in a chain, each joined to the next by an arc each way.
inline GraphStore ring_chain(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    constexpr int kRing = 10;  // a ring2 of ten has a few dozen circuits: it never fills
    int first = 1;
    for (; first + kRing - 1 <= n; first += kRing) {
        add_ring2(g, first, kRing);
        if (first > 1) {
            g.Mat_Adj[first - 1][first] = 1;
            g.Mat_Adj[first + kRing / 2][first - kRing / 2] = 1;
        }
    }
    return g;
}

// Rings of eight sharing vertex 1, their petals, each through 1.
inline GraphStore flower(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    constexpr int kPetal = 8;  // vertices of a petal besides the centre
    for (int first = 2; first + kPetal - 1 <= n; first += kPetal) {
        g.Mat_Adj[1][first] = 1;
        g.Mat_Adj[1][first + 1] = 1;
        for (int k = 0; k + 1 < kPetal; ++k) {
            g.Mat_Adj[first + k][first + k + 1] = 1;
            if (k + 2 < kPetal) g.Mat_Adj[first + k][first + k + 2] = 1;
        }
        g.Mat_Adj[first + kPetal - 2][1] = 1;
        g.Mat_Adj[first + kPetal - 1][1] = 1;
    }
    return g;
}

// The directed torus of n / 5 rows and 5 columns (arcs right and down,
// around); the vertices past the last row stay alone.
inline GraphStore torus(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    constexpr int kColumns = 5;
    const int rows = n / kColumns;
    const auto at = [&](int r, int c) { return (r % rows) * kColumns + c % kColumns + 1; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            g.Mat_Adj[at(r, c)][at(r, c + 1)] = 1;
            g.Mat_Adj[at(r, c)][at(r + 1, c)] = 1;
        }
    return g;
}

// ring_through_clique_midway with a clique of `k` vertices.
inline GraphStore midway_with_clique(int n, int k) {
    GraphStore g = ring2(n - k);
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n - k; ++i) g.Mat_Adj[i][n - k + 1] = 1;
    for (int i = n - k + 1; i <= n; ++i)
        for (int j = n - k + 1; j <= n; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1;
    g.Mat_Adj[n][(n - k) / 2] = 1;
    return g;
}
inline GraphStore midway_clique3(int n) { return midway_with_clique(n, 3); }
inline GraphStore midway_clique8(int n) { return midway_with_clique(n, 8); }

inline GraphStore random2(int n) { return seeded_random(n, 2); }
inline GraphStore random3(int n) { return seeded_random(n, 3); }
inline GraphStore random5(int n) { return seeded_random(n, 5); }

// The same graph with its vertices numbered by a random permutation drawn
// from `seed`: the search's order follows the numbers, its answer must not
// depend on them for its speed.
inline GraphStore renumbered(const GraphStore& g, unsigned seed) {
    const int n = g.Nb_Sommets;
    std::vector<int> to(static_cast<std::size_t>(n) + 1);
    for (int v = 0; v <= n; ++v) to[static_cast<std::size_t>(v)] = v;
    std::mt19937 rng(seed);
    std::shuffle(to.begin() + 1, to.end(), rng);
    GraphStore r;
    r.Nb_Sommets = g.Nb_Sommets;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            r.Mat_Adj[to[static_cast<std::size_t>(i)]][to[static_cast<std::size_t>(j)]] = g.Mat_Adj[i][j];
    return r;
}

// A family renumbered by one fixed permutation per size.
template <GraphStore (*Build)(int)>
GraphStore shuffled(int n) {
    return renumbered(Build(n), static_cast<unsigned>(7919 * n));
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
        {"midway_clique3", midway_clique3},
        {"midway_clique8", midway_clique8},
        {"joined_rings", joined_rings},
        {"ring_chain", ring_chain},
        {"flower", flower},
        {"torus", torus},
        {"random2", random2},
        {"random3", random3},
        {"random5", random5},
        {"joined_rings_shuffled", shuffled<joined_rings>},
        {"ring_chain_shuffled", shuffled<ring_chain>},
        {"flower_shuffled", shuffled<flower>},
        {"torus_shuffled", shuffled<torus>},
        {"midway_shuffled", shuffled<ring_through_clique_midway>},
        {"midway_clique8_shuffled", shuffled<midway_clique8>},
        {"random2_shuffled", shuffled<random2>},
        {"random3_shuffled", shuffled<random3>},
        {"random5_shuffled", shuffled<random5>},
        {"random10_shuffled", shuffled<random10>},
    };
    return families;
}

}  // namespace graphe::testing
