#pragma once

// What the logic tests compare against, computed straight from the
// definitions, slowly and plainly.

#include <algorithm>
#include <vector>

#include "model/graph_store.h"

namespace graphe::testing {

// reach[i][j] when a path of one or more arcs leads from i to j (so
// reach[v][v] when v lies on a circuit), by a transitive closure.
inline std::vector<std::vector<bool>> transitive_closure(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(n + 1));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) reach[i][j] = g.Mat_Adj[i][j] == 1;
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            if (reach[i][k])
                for (int j = 1; j <= n; ++j)
                    if (reach[k][j]) reach[i][j] = true;
    return reach;
}

// The usual ranks of a graph without circuits, rank[v] for v = 1..n: 0 for a
// vertex without predecessor, otherwise one above its highest predecessor.
inline std::vector<int> ranks(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    std::vector<int> rank(n + 1, 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v)
                if (g.Mat_Adj[u][v] == 1 && rank[v] < rank[u] + 1) {
                    rank[v] = rank[u] + 1;
                    changed = true;
                }
    }
    return rank;
}

// Every path from path.back() to `target` along arcs of positive value
// (Mat_Val above 0), appended to `found`; a path of a graph without circuit
// repeats no vertex, so the search ends.
inline void every_valued_path(const GraphStore& g, std::vector<int>& path, int target,
                              std::vector<std::vector<int>>& found) {
    const int u = path.back();
    if (u == target) {
        found.push_back(path);
        return;
    }
    for (int v = 1; v <= g.Nb_Sommets; ++v)
        if (g.Mat_Val[u][v] > 0) {
            path.push_back(v);
            every_valued_path(g, path, target, found);
            path.pop_back();
        }
}

// The sum of the values of a path's arcs.
inline int path_value(const GraphStore& g, const std::vector<int>& path) {
    int sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += g.Mat_Val[path[i - 1]][path[i]];
    return sum;
}

}  // namespace graphe::testing
