#pragma once

// What the logic tests, the fuzz targets and the benchmarks compare against,
// computed straight from the definitions, slowly and plainly.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "analysis/value_path.h"
#include "model/graph_store.h"

namespace graphe::testing {

using Reach = std::vector<std::vector<bool>>;
using Paths = std::vector<std::vector<int>>;

// reach[i][j] when a path of one or more arcs leads from i to j (so
// reach[v][v] when v lies on a circuit), by a transitive closure.
inline Reach transitive_closure(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    Reach reach(n + 1, std::vector<bool>(n + 1));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) reach[i][j] = g.Mat_Adj[i][j] == 1;
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            if (reach[i][k])
                for (int j = 1; j <= n; ++j)
                    if (reach[k][j]) reach[i][j] = true;
    return reach;
}

// A circuit exists when some vertex reaches itself.
inline bool has_circuit(const Reach& reach) {
    for (std::size_t v = 1; v < reach.size(); ++v)
        if (reach[v][v]) return true;
    return false;
}
inline bool has_circuit(const GraphStore& g) { return has_circuit(transitive_closure(g)); }

// "Ouiii" or "Noooo".
inline std::string answer(bool yes) { return yes ? "Ouiii" : "Noooo"; }

// Symmetric, antisymmetric, strongly connected, complete, from `reach` (the
// transitive closure of g).
inline PropertyAnswers property_answers(const GraphStore& g, const Reach& reach) {
    const int n = g.Nb_Sommets;
    bool symmetric = true, antisymmetric = true, strong = true, complete = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const bool ij = g.Mat_Adj[i][j] == 1, ji = g.Mat_Adj[j][i] == 1;
            symmetric = symmetric && ij == ji;
            if (i == j) continue;
            antisymmetric = antisymmetric && ij != ji;
            strong = strong && reach[i][j];
            complete = complete && (ij || ji);
        }
    return {answer(symmetric), answer(antisymmetric), answer(strong), answer(complete)};
}

// Hamiltonian, pre-Hamiltonian, Eulerian, pre-Eulerian, for a path given as
// its numbers (any numbers: those outside 1..N are vertices without arcs).
inline PathAnswers path_answers(const GraphStore& g, const std::vector<long long>& path) {
    const int n = g.Nb_Sommets;
    const auto vertex = [n](long long v) { return v >= 1 && v <= n; };
    const auto arc = [&](long long i, long long j) { return vertex(i) && vertex(j) && g.Mat_Adj[i][j] == 1; };
    const int len = static_cast<int>(path.size());
    bool walk = true, in_graph = true, distinct = true, covers = true, each_once = true, each_at_least_once = true;
    for (int k = 0; k + 1 < len; ++k) walk = walk && arc(path[k], path[k + 1]);
    for (long long p : path) in_graph = in_graph && vertex(p);
    for (int a = 0; a < len; ++a)
        for (int b = a + 1; b < len; ++b) distinct = distinct && path[a] != path[b];
    for (int v = 1; v <= n; ++v) covers = covers && std::count(path.begin(), path.end(), v) > 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (!arc(i, j)) continue;
            int uses = 0;  // of the arc as a step
            for (int k = 0; k + 1 < len; ++k) uses += path[k] == i && path[k + 1] == j;
            each_once = each_once && uses == 1;
            each_at_least_once = each_at_least_once && uses >= 1;
        }
    // An Eulerian path has at least one vertex: with none there are -1 steps
    // for the arcs. A Hamiltonian path is N distinct vertices of the graph
    // joined by arcs.
    return {answer(len == n && in_graph && walk && distinct), answer(len >= n && walk && covers),
            answer(len >= 1 && walk && each_once), answer(walk && each_at_least_once)};
}

// The vertices of a circuit line, "1--->2--->1"; none when the line is not
// vertex numbers joined by "--->".
inline std::vector<int> vertices_of(const std::string& line) {
    std::vector<int> v;
    for (std::size_t first = 0;;) {
        const std::size_t arrow = line.find("--->", first);
        const std::string number = line.substr(first, arrow - first);
        if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos)
            return {};
        v.push_back(std::stoi(number));
        if (arrow == std::string::npos) return v;
        first = arrow + 4;
    }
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

// The levels of any graph, circuits or not: each level holds the vertices
// left whose predecessors among those left are fewest, in increasing order;
// every predecessor count is summed again on each pass.
inline std::vector<std::vector<int>> levels_by_definition(const GraphStore& g) {
    const int n = g.Nb_Sommets;
    std::vector<bool> placed(n + 1);
    std::vector<std::vector<int>> levels;
    for (int left = n; left > 0;) {
        std::vector<int> predecessors(n + 1, 0);
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v)
                if (!placed[u] && !placed[v]) predecessors[v] += g.Mat_Adj[u][v];
        int fewest = n + 1;
        for (int v = 1; v <= n; ++v)
            if (!placed[v]) fewest = std::min(fewest, predecessors[v]);
        std::vector<int> level;
        for (int v = 1; v <= n; ++v)
            if (!placed[v] && predecessors[v] == fewest) level.push_back(v);
        for (int v : level) placed[v] = true;
        left -= static_cast<int>(level.size());
        levels.push_back(level);
    }
    return levels;
}

// A level as the levels tab writes it: "{ 1 - 4 }".
inline std::string level_line(const std::vector<int>& level) {
    std::string line = "{";
    for (int v : level) line += ' ' + std::to_string(v) + " -";
    line.back() = '}';
    return line;
}

// Every path from path.back() to `target` along arcs of positive value
// (Mat_Val above 0), appended to `found`; a path of a graph without circuit
// repeats no vertex, so the search ends. False, the search left unfinished,
// once `*steps` passes `budget`.
inline bool every_valued_path(const GraphStore& g, std::vector<int>& path, int target, Paths& found,
                              std::uint64_t* steps = nullptr, std::uint64_t budget = 0) {
    if (steps && ++*steps > budget) return false;
    const int u = path.back();
    if (u == target) {
        found.push_back(path);
        return true;
    }
    for (int v = 1; v <= g.Nb_Sommets; ++v)
        if (g.Mat_Val[u][v] > 0) {
            path.push_back(v);
            if (!every_valued_path(g, path, target, found, steps, budget)) return false;
            path.pop_back();
        }
    return true;
}

// The sum of the values of a path's arcs.
inline int path_value(const GraphStore& g, const std::vector<int>& path) {
    int sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += g.Mat_Val[path[i - 1]][path[i]];
    return sum;
}

// Paths compared from their end backwards: the order a vertex gathers them
// in (by the predecessor they come through, each predecessor's own order).
inline bool gathered_before(const std::vector<int>& a, const std::vector<int>& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// The better of two path values for the button: greater for "Chemin &MAX",
// smaller for "Chemin MI&N".
inline bool better(PathGoal goal, int x, int y) { return goal == PathGoal::Greatest ? x > y : x < y; }

// Every best path from a to b along values above 0, of a graph whose valued
// arcs make no circuit, in the order they are gathered, none left out;
// nothing when the search takes more than `budget` steps (0: no budget).
inline std::optional<Paths> best_valued_paths(const GraphStore& g, int a, int b, PathGoal goal,
                                              std::uint64_t budget = 0) {
    Paths all;
    std::vector<int> path{a};
    std::uint64_t steps = 0;
    if (!every_valued_path(g, path, b, all, budget ? &steps : nullptr, budget)) return std::nullopt;
    Paths best;
    for (const auto& p : all) {
        if (!best.empty() && better(goal, path_value(g, best[0]), path_value(g, p))) continue;
        if (!best.empty() && better(goal, path_value(g, p), path_value(g, best[0]))) best.clear();
        best.push_back(p);
    }
    std::sort(best.begin(), best.end(), gathered_before);
    return best;
}

}  // namespace graphe::testing
