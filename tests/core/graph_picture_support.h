// What the picture tests share: a stand-in for Graphviz, their graphs, and
// what they read off a picture.

#pragma once

#include "drawing/graph_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "analysis/value_path.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// Stands for Graphviz: hands back the positions it is given, and remembers
// what it was asked.
class FakeLayout : public HierarchicalLayout {
public:
    std::vector<Point> answer;
    int calls = 0;
    LayoutRequest last;

    std::vector<Point> place(const LayoutRequest& request) override {
        ++calls;
        last = request;
        return answer;
    }
};

// Vertices in rows of five, so that no arc of a small graph runs through a
// third vertex unless a test wants it to.
inline std::vector<Point> grid(int n) {
    std::vector<Point> p;
    for (int v = 0; v < n; ++v) p.push_back({(v % 5) * 130.0 + (v / 5) * 40.0, (v / 5) * 110.0});
    return p;
}

inline FakeLayout fake_for(int n) {
    FakeLayout f;
    f.answer = grid(n);
    return f;
}

// The typical run: 1 -> 2, 2 -> 3, 3 -> 1, 3 -> 4.
inline GraphStore typical_run() { return graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}}); }

// Part of the exercise on valued graphs: two best paths from 1 to 4.
inline GraphStore valued_example() {
    GraphStore g = graph_of(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    g.Mat_Val[1][2] = 3;
    g.Mat_Val[1][3] = 1;
    g.Mat_Val[2][4] = 1;
    g.Mat_Val[3][4] = 3;
    return g;
}

inline LevelState levels_of(const GraphStore& g) {
    LevelState st;
    compute_levels(st, g);
    return st;
}

inline Point centre(const GraphPicture& p, int v) { return p.vertices.at(v - 1).centre; }
inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline std::vector<const ArcStroke*> graph_arcs(const GraphPicture& p) {
    std::vector<const ArcStroke*> out;
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry < 0) out.push_back(&a);
    return out;
}

inline const ArcStroke& graph_arc(const GraphPicture& p, int from, int to) {
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry < 0 && a.from == from && a.to == to) return a;
    throw std::runtime_error("no arc " + std::to_string(from) + " -> " + std::to_string(to));
}

using Steps = std::vector<std::pair<int, int>>;

inline Steps steps_of(const GraphPicture& p, int entry) {
    Steps out;
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry == entry) out.emplace_back(a.from, a.to);
    return out;
}

// The signed side of point q from the line a -> b.
inline double side(Point a, Point b, Point q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); }

inline double nearest_approach(const Curve& c, Point p) {
    double best = 1e300;
    for (int k = 0; k <= 200; ++k) best = std::min(best, distance(c.at(k / 200.0), p));
    return best;
}

inline GraphStore with_arcs_between_distinct_vertices(int n, int count, bool loops) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n && count > 0; ++i)
        for (int j = 1; j <= n && count > 0; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1, --count;
    if (loops)
        for (int v = 1; v <= n; ++v) g.Mat_Adj[v][v] = 1;
    return g;
}

}  // namespace
}  // namespace graphe::testing
