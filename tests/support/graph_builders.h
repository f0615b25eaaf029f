#pragma once

// Small graph builders shared by the analysis tests.

#include <numeric>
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

// Every arc is entered in Mat_Adj and carries its value in Mat_Val.
struct ValuedArc {
    int from, to, value;
};

inline GraphStore valued_graph(int n, const std::vector<ValuedArc>& arcs) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (const ValuedArc& a : arcs) {
        g.Mat_Adj[a.from][a.to] = 1;
        g.Mat_Val[a.from][a.to] = static_cast<Int16>(a.value);
    }
    return g;
}

// The typical run: 1 -> 2, 2 -> 3, 3 -> 1, 3 -> 4 on 4 vertices, one circuit
// and a vertex outside it.
inline const Arcs kTypicalRunArcs = {{1, 2}, {2, 3}, {3, 1}, {3, 4}};
inline GraphStore typical_run() { return graph_of(4, kTypicalRunArcs); }

// The best-path example: 1 -> 2 (3), 1 -> 3 (1), 2 -> 4 (1), 3 -> 4 (3) on 4
// vertices, levels {1}, {2, 3}, {4}; from 1 to 4 both paths are worth 4, so
// both buttons show the two.
inline const std::vector<ValuedArc> kBestPathArcs = {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}};
inline GraphStore best_path_example() { return valued_graph(4, kBestPathArcs); }

// 1 -> {2, 3, 4, 5} -> {6, 7, 8, 9} -> 10 -> 11, every arc valued 1: sixteen
// paths of value 4 from 1 to 11, more than a vertex keeps.
inline std::vector<ValuedArc> sixteen_tied_paths() {
    std::vector<ValuedArc> arcs;
    for (int a = 2; a <= 5; ++a) {
        arcs.push_back({1, a, 1});
        for (int b = 6; b <= 9; ++b) arcs.push_back({a, b, 1});
    }
    for (int b = 6; b <= 9; ++b) arcs.push_back({b, 10, 1});
    arcs.push_back({10, 11, 1});
    return arcs;
}

// 1 -> 2 -> ... -> n.
inline GraphStore chain(int n) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int v = 1; v < n; ++v) g.Mat_Adj[v][v + 1] = 1;
    return g;
}

// Arcs only forward along `order` (the vertices 1..n in some order), each
// present with probability `density`: no circuit.
inline GraphStore random_acyclic_graph(std::mt19937& rng, const std::vector<int>& order, double density) {
    GraphStore g;
    const int n = static_cast<int>(order.size());
    g.Nb_Sommets = static_cast<Int16>(n);
    std::bernoulli_distribution arc(density);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (arc(rng)) g.Mat_Adj[order[i]][order[j]] = 1;
    return g;
}

// Arcs only from a smaller to a larger vertex.
inline GraphStore random_acyclic_graph(std::mt19937& rng, int n, double density) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    return random_acyclic_graph(rng, order, density);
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

// "N = 3, arcs: 1->2 2->3 (5)": an arc's value follows it unless it is 0.
inline std::string describe(const GraphStore& g) {
    std::string s = "N = " + std::to_string(g.Nb_Sommets) + ", arcs:";
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j)
            if (g.Mat_Adj[i][j] == 1) {
                s += ' ' + std::to_string(i) + "->" + std::to_string(j);
                if (g.Mat_Val[i][j] != 0) s += " (" + std::to_string(g.Mat_Val[i][j]) + ')';
            }
    return s;
}

}  // namespace graphe::testing
