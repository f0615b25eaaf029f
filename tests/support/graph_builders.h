#pragma once

// Small graph builders shared by the analysis tests.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/graph_store.h"

namespace graphe::testing {

using Arcs = std::vector<std::pair<int, int>>;

inline GraphStore graph_of(int n, const Arcs& arcs) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (auto [a, b] : arcs) g.Mat_Adj[a][b] = 1;
    return g;
}

// Each arc i -> j (loops too when asked) present with probability `density`.
inline GraphStore random_graph(std::mt19937& rng, int n, double density, bool loops = true) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    std::bernoulli_distribution arc(density);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if ((i != j || loops) && arc(rng)) g.Mat_Adj[i][j] = 1;
    return g;
}

// Arcs only from a smaller to a larger vertex: no circuit.
inline GraphStore random_acyclic_graph(std::mt19937& rng, int n, double density) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    std::bernoulli_distribution arc(density);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (arc(rng)) g.Mat_Adj[i][j] = 1;
    return g;
}

// Arcs i -> j for i < j, and n -> 1.
inline GraphStore acyclic_plus_back_arc(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) g.Mat_Adj[i][j] = 1;
    g.Mat_Adj[n][1] = 1;
    return g;
}

inline std::string describe(const GraphStore& g) {
    std::string s = "N = " + std::to_string(g.Nb_Sommets) + ", arcs:";
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j)
            if (g.Mat_Adj[i][j] == 1) {
                s += ' ';
                s += std::to_string(i);
                s += "->";
                s += std::to_string(j);
            }
    return s;
}

}  // namespace graphe::testing
