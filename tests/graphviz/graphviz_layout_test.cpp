#include "drawing/graphviz_layout.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "tests/support/graph_builders.h"

// Graphviz 2.42 loses the text of its plugin configuration once per context,
// and the program makes one context for the run: a sanitized run is to report
// any other leak, not that one. Graphviz has no frame pointers: only the slow
// unwinder finds gvconfig on the stack.
extern "C" const char* __lsan_default_suppressions() { return "leak:gvconfig\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

namespace graphe {
// Found by GoogleTest's printer, which would show the bytes otherwise.
void PrintTo(const Point& p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }
}  // namespace graphe

namespace graphe::testing {
namespace {

LayoutRequest request_for(const GraphStore& g) {
    LayoutRequest r;
    r.vertex_count = g.Nb_Sommets;
    for (int i = 1; i <= g.Nb_Sommets; ++i)
        for (int j = 1; j <= g.Nb_Sommets; ++j)
            if (i != j && g.Mat_Adj[i][j] == 1) r.arcs.emplace_back(i, j);
    r.vertex_diameter = 36;
    r.rank_gap = 120;
    r.vertex_gap = 72;
    return r;
}

// Finite, each vertex clear of the others, and inside the bounds a layout by
// ranks has: at most n ranks a rank gap apart from left to right; upright,
// room for the vertices and for the points dot gives a long arc on each rank
// it crosses.
void expect_placed(const std::vector<Point>& p, const LayoutRequest& r) {
    ASSERT_EQ(p.size(), static_cast<std::size_t>(r.vertex_count));
    const double n = r.vertex_count;
    const double rank_reach = (n - 1) * r.rank_gap + 0.5;
    const double side_reach = (n + static_cast<double>(r.arcs.size()) * n) * r.vertex_gap;
    for (std::size_t a = 0; a < p.size(); ++a) {
        EXPECT_TRUE(std::isfinite(p[a].x) && std::isfinite(p[a].y)) << "vertex " << a + 1;
        EXPECT_LE(std::abs(p[a].x - p[0].x), rank_reach) << "vertex " << a + 1;
        EXPECT_LE(std::abs(p[a].y - p[0].y), side_reach) << "vertex " << a + 1;
        for (std::size_t b = a + 1; b < p.size(); ++b)
            EXPECT_GE(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y), r.vertex_diameter)
                << "vertices " << a + 1 << " and " << b + 1;
    }
}

TEST(GraphvizLayout, RanksGoFromLeftToRight) {
    GraphvizLayout dot;
    // 1 -> 2 -> 4, 1 -> 3 -> 4, 4 -> 5: four ranks.
    const GraphStore g = graph_of(5, {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}});
    const LayoutRequest r = request_for(g);
    const std::vector<Point> p = dot.place(r);
    expect_placed(p, r);
    ASSERT_EQ(p.size(), 5u);
    auto x = [&](int v) { return p[v - 1].x; };
    // Ranks a rank gap apart, in the arcs' direction.
    EXPECT_NEAR(x(2) - x(1), 120, 0.5);
    EXPECT_NEAR(x(3), x(2), 0.5);
    EXPECT_NEAR(x(4) - x(2), 120, 0.5);
    EXPECT_NEAR(x(5) - x(4), 120, 0.5);
    EXPECT_GE(std::abs(p[2].y - p[1].y), 72 - 0.5) << "two vertices of a rank a vertex gap apart";
}

TEST(GraphvizLayout, PlacesEveryGraphItIsGiven) {
    GraphvizLayout dot;
    std::mt19937 rng(3);
    for (int round = 0; round < 20; ++round) {
        const int n = 1 + static_cast<int>(rng() % 40);
        const GraphStore g = random_graph(rng, n, round % 2 ? 0.05 : 0.15);  // circuits and loops too
        SCOPED_TRACE(describe(g));
        const LayoutRequest r = request_for(g);
        expect_placed(dot.place(r), r);
    }
    EXPECT_TRUE(dot.place(LayoutRequest{}).empty()) << "no vertex, no layout";
}

TEST(GraphvizLayout, DrawsTheTypicalRunHierarchically) {
    GraphvizLayout dot;
    const GraphStore g = graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    const GraphPicture p = draw_graph(g, LevelState{}, {}, &dot);
    EXPECT_EQ(p.layout, LayoutKind::Hierarchical);
    ASSERT_EQ(p.vertices.size(), 4u);
    EXPECT_LT(p.vertices[0].centre.x, p.vertices[3].centre.x) << "1 ranks before 4";
    for (const VertexShape& v : p.vertices) {
        EXPECT_TRUE(p.bounds.contains({v.centre.x - kVertexRadius, v.centre.y - kVertexRadius}));
        EXPECT_TRUE(p.bounds.contains({v.centre.x + kVertexRadius, v.centre.y + kVertexRadius}));
    }
}

// Qt sets LC_NUMERIC from the user's locale, and every user's is French: the
// numbers dot is given and gives back must not follow it.
TEST(GraphvizLayout, PlacesTheSameInAFrenchLocale) {
    GraphvizLayout dot;
    const GraphStore g = graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    auto centres = [&] {
        std::vector<Point> out;
        for (const VertexShape& v : draw_graph(g, LevelState{}, {}, &dot).vertices) out.push_back(v.centre);
        return out;
    };
    const std::vector<Point> in_c = centres();
    ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr)
        << "the locale fr_FR.UTF-8 is missing: generate it (locale-gen) to run this test";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const std::vector<Point> in_french = centres();
    const std::string decimal_point = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(decimal_point, ",") << "the user's locale is left as it was";
    EXPECT_EQ(in_french, in_c);
    ASSERT_EQ(in_c.size(), 4u);
    EXPECT_NEAR(in_c[1].x - in_c[0].x, 120, 0.5) << "1 and 2 a rank gap apart";
}

}  // namespace
}  // namespace graphe::testing
