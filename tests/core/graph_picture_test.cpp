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
std::vector<Point> grid(int n) {
    std::vector<Point> p;
    for (int v = 0; v < n; ++v) p.push_back({(v % 5) * 130.0 + (v / 5) * 40.0, (v / 5) * 110.0});
    return p;
}

FakeLayout fake_for(int n) {
    FakeLayout f;
    f.answer = grid(n);
    return f;
}

// The typical run: 1 -> 2, 2 -> 3, 3 -> 1, 3 -> 4.
GraphStore typical_run() { return graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}}); }

// Part of the exercise on valued graphs: two best paths from 1 to 4.
GraphStore valued_example() {
    GraphStore g = graph_of(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    g.Mat_Val[1][2] = 3;
    g.Mat_Val[1][3] = 1;
    g.Mat_Val[2][4] = 1;
    g.Mat_Val[3][4] = 3;
    return g;
}

LevelState levels_of(const GraphStore& g) {
    LevelState st;
    compute_levels(st, g);
    return st;
}

Point centre(const GraphPicture& p, int v) { return p.vertices.at(v - 1).centre; }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<const ArcStroke*> graph_arcs(const GraphPicture& p) {
    std::vector<const ArcStroke*> out;
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry < 0) out.push_back(&a);
    return out;
}

const ArcStroke& graph_arc(const GraphPicture& p, int from, int to) {
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry < 0 && a.from == from && a.to == to) return a;
    throw std::runtime_error("no arc " + std::to_string(from) + " -> " + std::to_string(to));
}

using Steps = std::vector<std::pair<int, int>>;

Steps steps_of(const GraphPicture& p, int entry) {
    Steps out;
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry == entry) out.emplace_back(a.from, a.to);
    return out;
}

// The signed side of point q from the line a -> b.
double side(Point a, Point b, Point q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); }

double nearest_approach(const Curve& c, Point p) {
    double best = 1e300;
    for (int k = 0; k <= 200; ++k) best = std::min(best, distance(c.at(k / 200.0), p));
    return best;
}

// ---- Layout

TEST(PictureLayout, LevelColumnsFollowTheLevelTable) {
    const GraphStore graphs[] = {
        graph_of(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}),
        graph_of(12, {{11, 12}, {12, 10}}),  // level 0 ends with 11; 12 then 10 after it
        graph_of(5, {{5, 4}, {4, 3}, {3, 2}, {2, 1}}),
        typical_run(),  // one level, a column of four
    };
    for (const GraphStore& g : graphs) {
        SCOPED_TRACE(describe(g));
        const LevelState st = levels_of(g);
        FakeLayout fake = fake_for(g.Nb_Sommets);
        const GraphPicture p = draw_graph(g, st, {}, &fake);
        EXPECT_EQ(p.layout, LayoutKind::Levels);
        EXPECT_EQ(fake.calls, 0);
        ASSERT_EQ(p.titles.size(), static_cast<std::size_t>(st.Dernier_Niveau + 1));
        for (int L = 0; L <= st.Dernier_Niveau; ++L) {
            const Point first = centre(p, st.Niveaux[L][1]);
            EXPECT_EQ(p.titles[L].text, "Niveau " + std::to_string(L));
            EXPECT_DOUBLE_EQ(p.titles[L].centre.x, first.x);
            if (L > 0) {
                EXPECT_GT(first.x, centre(p, st.Niveaux[L - 1][1]).x) << "level " << L;
            }
            for (int k = 2; k <= st.Niveaux[L][0]; ++k) {
                const Point here = centre(p, st.Niveaux[L][k]);
                const Point above = centre(p, st.Niveaux[L][k - 1]);
                EXPECT_DOUBLE_EQ(here.x, first.x) << "vertex " << st.Niveaux[L][k];
                EXPECT_GT(here.y, above.y) << "vertex " << st.Niveaux[L][k];
            }
        }
        for (const Caption& t : p.titles)
            for (const VertexShape& v : p.vertices) EXPECT_LT(t.centre.y, v.centre.y - kVertexRadius);
    }
}

TEST(PictureLayout, StaleOrMissingLevelTableFallsBackToTheGeneralLayout) {
    GraphStore g = graph_of(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    const LevelState st = levels_of(g);
    g.Mat_Adj[4][1] = 1;  // an arc added after the levels
    g.Mat_Adj[2][2] = 1;
    FakeLayout fake = fake_for(4);
    GraphPicture p = draw_graph(g, st, {}, &fake);
    EXPECT_EQ(p.layout, LayoutKind::Hierarchical);
    ASSERT_EQ(fake.calls, 1);
    EXPECT_EQ(fake.last.vertex_count, 4);
    EXPECT_EQ(fake.last.arcs, (Steps{{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 1}})) << "loops are no concern of the ranks";
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(centre(p, v), fake.answer[v - 1]);
    EXPECT_TRUE(p.titles.empty());

    p = draw_graph(g, LevelState{}, {}, &fake);
    EXPECT_EQ(p.layout, LayoutKind::Hierarchical) << "no level table yet";

    // A table that does not place every vertex once is no layout either.
    LevelState broken = levels_of(g);
    broken.Niveaux[0][1] = 2;
    EXPECT_EQ(choose_layout(g, broken), LayoutKind::Hierarchical);
}

TEST(PictureLayout, WithoutAHierarchicalLayoutTheVerticesGoOnACircle) {
    const GraphStore g = typical_run();
    FakeLayout failing;  // answers nothing
    for (HierarchicalLayout* layout :
         {static_cast<HierarchicalLayout*>(&failing), static_cast<HierarchicalLayout*>(nullptr)}) {
        const GraphPicture p = draw_graph(g, LevelState{}, {}, layout);
        EXPECT_EQ(p.layout, LayoutKind::Circle);
        EXPECT_EQ(p.vertices.size(), 4u);
    }
}

GraphStore with_arcs_between_distinct_vertices(int n, int count, bool loops) {
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n && count > 0; ++i)
        for (int j = 1; j <= n && count > 0; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1, --count;
    if (loops)
        for (int v = 1; v <= n; ++v) g.Mat_Adj[v][v] = 1;
    return g;
}

TEST(PictureLayout, DenseGraphsGoOnACircleInVertexOrder) {
    struct Case {
        int n, arcs;
        bool loops;
        LayoutKind expected;
    };
    const Case cases[] = {
        {30, 60, true, LayoutKind::Hierarchical},  // loops do not count
        {30, 61, false, LayoutKind::Circle},
        {4, 8, false, LayoutKind::Hierarchical},
        {4, 9, false, LayoutKind::Circle},
        {3, 6, false, LayoutKind::Hierarchical},  // too few vertices to cross much
        {99, 99 * 98, false, LayoutKind::Circle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << " vertices, " << c.arcs << " arcs");
        const GraphStore g = with_arcs_between_distinct_vertices(c.n, c.arcs, c.loops);
        FakeLayout fake = fake_for(c.n);
        const GraphPicture p = draw_graph(g, LevelState{}, {}, &fake);
        EXPECT_EQ(p.layout, c.expected);
        EXPECT_EQ(fake.calls, c.expected == LayoutKind::Hierarchical ? 1 : 0);
        if (c.expected != LayoutKind::Circle) continue;
        // Vertex 1 at the top, then clockwise (y grows downwards), all at one distance from the middle.
        EXPECT_NEAR(centre(p, 1).x, 0, 1e-9);
        EXPECT_LT(centre(p, 1).y, 0);
        double previous = -10;
        for (int v = 1; v <= c.n; ++v) {
            const Point q = centre(p, v);
            EXPECT_NEAR(distance(q, {0, 0}), distance(centre(p, 1), {0, 0}), 1e-6);
            double angle = std::atan2(q.y, q.x);
            if (angle < -std::numbers::pi / 2 - 1e-9) angle += 2 * std::numbers::pi;
            EXPECT_GT(angle, previous) << "vertex " << v;
            previous = angle;
        }
        EXPECT_GT(distance(centre(p, 1), centre(p, 2)), 2 * kVertexRadius);
    }
}

// The vertices dot would have to place, and where a graph goes.
struct RankSizeCase {
    const char* name;
    GraphStore g;
    long long size;
};

class RankLayoutSize : public ::testing::TestWithParam<RankSizeCase> {};

TEST_P(RankLayoutSize, CountsTheVerticesAndOnePerRankAnArcCrosses) {
    const RankSizeCase& c = GetParam();
    LayoutRequest r;
    r.vertex_count = c.g.Nb_Sommets;
    for (int i = 1; i <= c.g.Nb_Sommets; ++i)
        for (int j = 1; j <= c.g.Nb_Sommets; ++j)
            if (c.g.Mat_Adj[i][j] == 1) r.arcs.emplace_back(i, j);
    EXPECT_EQ(rank_layout_size(r), c.size);
}

GraphStore chain_and(int n, const Steps& more) {
    GraphStore g = chain(n);
    for (auto [a, b] : more) g.Mat_Adj[a][b] = 1;
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, RankLayoutSize,
    ::testing::Values(RankSizeCase{"chain", chain(5), 5}, RankSizeCase{"shortcut", chain_and(3, {{1, 3}}), 4},
                      RankSizeCase{"circuit_turned_round", graph_of(3, {{1, 2}, {2, 3}, {3, 1}}), 4},
                      RankSizeCase{"pair_given_once", graph_of(2, {{1, 2}, {2, 1}}), 2},
                      RankSizeCase{"loop", graph_of(2, {{1, 1}, {1, 2}}), 2},
                      RankSizeCase{"long_arc", chain_and(10, {{1, 10}}), 18}, RankSizeCase{"no_vertex", {}, 0}),
    [](const ::testing::TestParamInfo<RankSizeCase>& row) { return std::string(row.param.name); });

// 1 -> 2 -> ... -> 99, and an arc from each vertex from `first` to 97 into 99.
GraphStore fan_into_99(int first) {
    GraphStore g = chain(99);
    for (int v = first; v <= 97; ++v) g.Mat_Adj[v][99] = 1;
    return g;
}

TEST(PictureLayout, GraphsDotWouldTakeTooLongOnGoOnACircle) {
    struct Case {
        const char* name;
        GraphStore g;
        LayoutKind expected;
    };
    const Case cases[] = {
        {"chain of 99", chain(99), LayoutKind::Hierarchical},
        {"fan of 78 arcs into 99 (size 3102)", fan_into_99(20), LayoutKind::Hierarchical},
        {"fan of 97 arcs into 99 (size 4755)", fan_into_99(1), LayoutKind::Circle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLayout fake = fake_for(99);
        EXPECT_EQ(choose_layout(c.g, LevelState{}), c.expected);
        EXPECT_EQ(draw_graph(c.g, LevelState{}, {}, &fake).layout, c.expected);
        EXPECT_EQ(fake.calls, c.expected == LayoutKind::Hierarchical ? 1 : 0);
    }
}

// ---- Drawn again

void expect_same_picture(const GraphPicture& a, const GraphPicture& b) {
    EXPECT_EQ(a.layout, b.layout);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.arcs.size(), b.arcs.size());
    EXPECT_EQ(a.rings.size(), b.rings.size());
    EXPECT_EQ(a.values.size(), b.values.size());
    ASSERT_EQ(a.legend.size(), b.legend.size());
    for (std::size_t k = 0; k < a.legend.size(); ++k) EXPECT_EQ(a.legend[k].text, b.legend[k].text);
    EXPECT_EQ(std::vector<double>({a.bounds.left, a.bounds.top, a.bounds.right, a.bounds.bottom}),
              std::vector<double>({b.bounds.left, b.bounds.top, b.bounds.right, b.bounds.bottom}));
}

TEST(PictureMaker, LaysOutTheGraphOnlyWhenItsArcsValuesOrLevelsChange) {
    FakeLayout fake = fake_for(4);
    PictureMaker maker(&fake);
    GraphStore g = typical_run();
    const ShownResults circuit{"1--->2--->3--->1", {}, {}, {}};
    const LevelState none;
    auto draw = [&](const LevelState& levels, const ShownResults& shown) {
        const GraphPicture& p = maker.draw(g, levels, shown);
        FakeLayout alone = fake_for(4);
        expect_same_picture(p, draw_graph(g, levels, shown, &alone));
    };

    draw(none, {});
    EXPECT_EQ(fake.calls, 1);
    draw(none, circuit);
    draw(none, {});
    draw(none, circuit);
    EXPECT_EQ(fake.calls, 1) << "answers shown and hidden lay nothing out";
    EXPECT_EQ(maker.layouts_made(), 1);
    EXPECT_EQ(maker.picture().legend.size(), 1u);

    g.Mat_Val[1][2] = 5;
    draw(none, circuit);
    EXPECT_EQ(fake.calls, 2) << "a value";
    g.Mat_Adj[4][1] = 1;
    draw(none, circuit);
    EXPECT_EQ(fake.calls, 3) << "an arc";

    const LevelState levels = levels_of(g);
    draw(levels, circuit);
    EXPECT_EQ(maker.picture().layout, LayoutKind::Levels);
    EXPECT_EQ(maker.layouts_made(), 4) << "the level table";
    draw(levels, {});
    EXPECT_EQ(maker.layouts_made(), 4);
    g.Mat_Adj[4][1] = 0;
    draw(levels, {});
    EXPECT_EQ(maker.picture().layout, LayoutKind::Hierarchical) << "a table for other arcs";
    EXPECT_EQ(fake.calls, 4);
}

// ---- Arcs

TEST(PictureArcs, OneStrokePerArcFromBorderToBorder) {
    std::mt19937 rng(13);
    for (int round = 0; round < scaled(60); ++round) {
        const int n = 1 + static_cast<int>(rng() % 30);
        const GraphStore g = random_graph(rng, n, round % 3 == 0 ? 0.5 : 0.12);
        FakeLayout fake = fake_for(n);
        const LevelState st = round % 2 ? levels_of(g) : LevelState{};
        const GraphPicture p = draw_graph(g, st, {}, &fake);
        SCOPED_TRACE(describe(g));
        std::vector<std::pair<int, int>> expected, drawn;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (g.Mat_Adj[i][j] == 1) expected.emplace_back(i, j);
        for (const ArcStroke* a : graph_arcs(p)) {
            drawn.emplace_back(a->from, a->to);
            EXPECT_EQ(a->colour, (Rgb{128, 128, 255}));
            EXPECT_FALSE(a->dashed);
            EXPECT_NEAR(distance(a->curve.start, centre(p, a->from)), kVertexRadius, 1e-6);
            EXPECT_NEAR(distance(a->head.tip, centre(p, a->to)), kVertexRadius, 1e-6);
            for (Point q :
                 {a->curve.start, a->curve.control1, a->curve.control2, a->curve.end, a->head.left, a->head.right})
                EXPECT_TRUE(p.bounds.contains(q)) << a->from << " -> " << a->to;
        }
        EXPECT_EQ(drawn, expected) << "every arc once, in increasing (from, to)";
        for (const VertexShape& v : p.vertices) {
            EXPECT_TRUE(p.bounds.contains({v.centre.x - kVertexRadius, v.centre.y - kVertexRadius}));
            EXPECT_TRUE(p.bounds.contains({v.centre.x + kVertexRadius, v.centre.y + kVertexRadius}));
        }
    }
}

TEST(PictureArcs, ASingleArcIsStraightAndAPairBendsApart) {
    FakeLayout fake = fake_for(2);
    GraphPicture p = draw_graph(graph_of(2, {{1, 2}}), LevelState{}, {}, &fake);
    const ArcStroke& single = graph_arc(p, 1, 2);
    const Point a = centre(p, 1), b = centre(p, 2);
    EXPECT_NEAR(side(a, b, single.curve.control1), 0, 1e-6);
    EXPECT_NEAR(side(a, b, single.curve.control2), 0, 1e-6);

    p = draw_graph(graph_of(2, {{1, 2}, {2, 1}}), LevelState{}, {}, &fake);
    const Curve& there = graph_arc(p, 1, 2).curve;
    const Curve& back = graph_arc(p, 2, 1).curve;
    const double s1 = side(a, b, there.at(0.5)), s2 = side(a, b, back.at(0.5));
    EXPECT_LT(s1 * s2, 0) << "on opposite sides of the line between the two vertices";
    EXPECT_GT(distance(there.at(0.5), back.at(0.5)), 2 * kHighlightWidth);
}

// On a circle, the complete graph on 6: each pair one line, a head at each end, one value.
TEST(PictureArcs, APairOnACircleIsOneLineWithTwoHeads) {
    GraphStore g = with_arcs_between_distinct_vertices(6, 30, false);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            if (i != j) g.Mat_Val[i][j] = static_cast<Int16>(i + j);  // equal both ways
    g.Mat_Val[1][2] = 50;                                             // but for 1 <-> 2
    const GraphPicture p = draw_graph(g, LevelState{}, {}, nullptr);
    ASSERT_EQ(p.layout, LayoutKind::Circle);
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j) {
            SCOPED_TRACE(::testing::Message() << i << " <-> " << j);
            const ArcStroke& there = graph_arc(p, i, j);
            const ArcStroke& back = graph_arc(p, j, i);
            const double apart = distance(there.curve.at(0.5), back.curve.at(0.5));
            if (i == 1 && j == 2) {
                EXPECT_GT(apart, 2 * kHighlightWidth) << "two values: two lines";
                continue;
            }
            for (double t : {0.4, 0.5, 0.6})
                EXPECT_LT(nearest_approach(back.curve, there.curve.at(t)), 0.5) << "one line";
            EXPECT_NEAR(distance(there.head.tip, centre(p, j)), kVertexRadius, 1e-6);
            EXPECT_NEAR(distance(back.head.tip, centre(p, i)), kVertexRadius, 1e-6);
            EXPECT_EQ(std::count_if(
                          p.values.begin(), p.values.end(),
                          [&](const Caption& c) { return (c.from == i && c.to == j) || (c.from == j && c.to == i); }),
                      1);
        }
    // Values all alike: none beside the arcs, one title.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) g.Mat_Val[i][j] = 3;
    const GraphPicture alike = draw_graph(g, LevelState{}, {}, nullptr);
    EXPECT_TRUE(alike.values.empty());
    ASSERT_EQ(alike.titles.size(), 1u);
    EXPECT_EQ(alike.titles[0].text, "Chaque arc vaut 3");
}

TEST(PictureArcs, ALoopIsASmallArcOnItsVertexAwayFromItsNeighbours) {
    FakeLayout fake = fake_for(2);  // vertex 2 to the right of vertex 1
    const GraphPicture p = draw_graph(graph_of(2, {{1, 1}, {1, 2}}), LevelState{}, {}, &fake);
    const ArcStroke& loop = graph_arc(p, 1, 1);
    const Point c = centre(p, 1);
    EXPECT_NEAR(distance(loop.curve.start, c), kVertexRadius, 1e-6);
    EXPECT_NEAR(distance(loop.head.tip, c), kVertexRadius, 1e-6);
    const Point top = loop.curve.at(0.5);
    EXPECT_GT(distance(top, c), 1.5 * kVertexRadius);
    EXPECT_LT(distance(top, c), 4 * kVertexRadius);
    EXPECT_LT(top.x, c.x) << "on the side away from vertex 2";
}

TEST(PictureArcs, AnArcGoesRoundAVertexInItsWay) {
    // The typical run by levels is one column 1, 2, 3, 4: 3 -> 1 must go round 2.
    const GraphStore g = typical_run();
    const GraphPicture p = draw_graph(g, levels_of(g), {}, nullptr);
    ASSERT_EQ(p.layout, LayoutKind::Levels);
    const Curve& c = graph_arc(p, 3, 1).curve;
    EXPECT_GT(nearest_approach(c, centre(p, 2)), kVertexRadius + 2);
    // Vertices in a row: 1 -> 3 goes round 2 too.
    FakeLayout row;
    row.answer = {{0, 0}, {120, 0}, {240, 0}};
    const GraphPicture q = draw_graph(graph_of(3, {{1, 3}, {1, 2}}), LevelState{}, {}, &row);
    EXPECT_GT(nearest_approach(graph_arc(q, 1, 3).curve, centre(q, 2)), kVertexRadius + 2);
    EXPECT_NEAR(side({0, 0}, {120, 0}, graph_arc(q, 1, 2).curve.control1), 0, 1e-6) << "1 -> 2 stays straight";
}

TEST(PictureArcs, ValuesStandBesideArcsWithAPositiveValue) {
    GraphStore g = graph_of(3, {{1, 2}, {2, 1}, {2, 3}, {3, 3}});
    g.Mat_Val[1][2] = 5;
    g.Mat_Val[2][1] = 17;
    g.Mat_Val[2][3] = 0;   // no value shown
    g.Mat_Val[3][3] = -4;  // not counted as a value either
    g.Mat_Val[1][3] = 9;   // a value without an arc
    FakeLayout fake = fake_for(3);
    const GraphPicture p = draw_graph(g, LevelState{}, {}, &fake);
    ASSERT_EQ(p.values.size(), 2u);
    EXPECT_EQ(p.values[0].text, "5");
    EXPECT_EQ(std::make_pair(p.values[0].from, p.values[0].to), std::make_pair(1, 2));
    EXPECT_EQ(p.values[1].text, "17");
    EXPECT_EQ(std::make_pair(p.values[1].from, p.values[1].to), std::make_pair(2, 1));
    for (const Caption& v : p.values) {
        const Curve& c = graph_arc(p, v.from, v.to).curve;
        EXPECT_LT(nearest_approach(c, v.centre), kValueHeight + 2);
        EXPECT_GT(nearest_approach(c, v.centre), kValueHeight / 2) << "beside the arc, not on it";
        EXPECT_TRUE(p.bounds.contains(v.centre));
    }
    const Point a = centre(p, 1), b = centre(p, 2);
    EXPECT_LT(side(a, b, p.values[0].centre) * side(a, b, p.values[1].centre), 0)
        << "the values of a pair on either side";

    // A valued loop has its value beyond the loop.
    g.Mat_Val[3][3] = 2;
    const GraphPicture q = draw_graph(g, LevelState{}, {}, &fake);
    ASSERT_EQ(q.values.size(), 3u);
    EXPECT_EQ(q.values[2].text, "2");
    EXPECT_GT(distance(q.values[2].centre, centre(q, 3)), distance(graph_arc(q, 3, 3).curve.at(0.5), centre(q, 3)));
}

// Over random valued graphs in each layout: every value shown stands off the
// vertices and nearer its own arc than any other, and few are left out.
TEST(PictureArcs, EachValueStandsNearerItsOwnArcThanAnyOther) {
    std::mt19937 rng(20261225);
    int shown = 0, valued = 0;
    for (int round = 0; round < 150; ++round) {
        const int n = 2 + static_cast<int>(rng() % 14);
        const double density = 0.1 + 0.1 * static_cast<double>(rng() % 8);
        GraphStore g = random_graph(rng, n, density);
        int arcs = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (g.Mat_Adj[i][j] == 1) {
                    g.Mat_Val[i][j] = static_cast<Int16>(1 + rng() % 40);
                    ++arcs;
                }
        FakeLayout fake = fake_for(n);
        const GraphPicture p = draw_graph(g, LevelState{}, {}, round % 2 ? &fake : nullptr);
        if (p.values.empty() && arcs < 2) continue;
        valued += arcs;
        shown += static_cast<int>(p.values.size());
        for (const Caption& v : p.values) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", value of " << v.from << " -> " << v.to);
            for (const VertexShape& s : p.vertices) EXPECT_GT(distance(v.centre, s.centre), kVertexRadius);
            const double own = nearest_approach(graph_arc(p, v.from, v.to).curve, v.centre);
            for (const ArcStroke* a : graph_arcs(p)) {
                if (a->from == v.from && a->to == v.to) continue;
                // The pair on one line: one value for both.
                if (a->from == v.to && a->to == v.from && a->curve.start == graph_arc(p, v.from, v.to).curve.end)
                    continue;
                EXPECT_GT(nearest_approach(a->curve, v.centre), own - 0.5) << "nearer " << a->from << " -> " << a->to;
            }
        }
    }
    EXPECT_GT(shown, valued * 9 / 10) << shown << " of " << valued << " values shown";
}

// ---- Answers drawn over the graph

TEST(PictureHighlights, TheCircuitLineMarksItsArcs) {
    const GraphStore g = typical_run();
    CircuitState circuits;
    analyse_circuits(circuits, g);
    ASSERT_EQ(circuits.Liste_Circuits.at(0), "1--->2--->3--->1");
    FakeLayout fake = fake_for(4);
    ShownResults shown;
    shown.circuit = circuits.Liste_Circuits[0];
    const GraphPicture p = draw_graph(g, LevelState{}, shown, &fake);
    ASSERT_EQ(p.legend.size(), 1u);
    EXPECT_EQ(p.legend[0].text, "Circuit : 1--->2--->3--->1");
    EXPECT_EQ(p.legend[0].colour, (Rgb{213, 94, 0}));
    EXPECT_EQ(steps_of(p, 0), (Steps{{1, 2}, {2, 3}, {3, 1}}));
    for (const ArcStroke& a : p.arcs) {
        if (a.legend_entry != 0) continue;
        EXPECT_EQ(a.colour, (Rgb{213, 94, 0}));
        EXPECT_FALSE(a.dashed);
        EXPECT_GT(a.width, graph_arc(p, a.from, a.to).width);
        EXPECT_EQ(a.curve.control1, graph_arc(p, a.from, a.to).curve.control1) << "drawn over the arc";
    }
    std::vector<int> ringed;
    for (const Ring& r : p.rings) ringed.push_back(r.vertex);
    EXPECT_EQ(ringed, (std::vector<int>{1, 2, 3}));
}

TEST(PictureHighlights, EachShownPathHasItsColourAndLegend) {
    const GraphStore g = valued_example();
    const LevelState st = levels_of(g);
    const PathOutcome best = value_path(g, st, "1", "4", PathGoal::Greatest);
    ASSERT_EQ(best.Res_Chemins[0], "1  ---> 2  ---> 4 ");
    ASSERT_EQ(best.Res_Chemins[1], "1  ---> 3  ---> 4 ");
    ShownResults shown;
    shown.paths = best.Res_Chemins;
    shown.goal = PathGoal::Greatest;
    const GraphPicture p = draw_graph(g, st, shown, nullptr);
    ASSERT_EQ(p.legend.size(), 2u);
    EXPECT_EQ(p.legend[0].text, "Chemin MAX 1 (valeur 4) : 1  ---> 2  ---> 4");
    EXPECT_EQ(p.legend[0].colour, (Rgb{0, 158, 115}));
    EXPECT_EQ(p.legend[1].text, "Chemin MAX 2 (valeur 4) : 1  ---> 3  ---> 4");
    EXPECT_EQ(p.legend[1].colour, (Rgb{230, 159, 0}));
    EXPECT_EQ(steps_of(p, 0), (Steps{{1, 2}, {2, 4}}));
    EXPECT_EQ(steps_of(p, 1), (Steps{{1, 3}, {3, 4}}));

    // The third colour, and every colour apart from the arcs' blue and from each other.
    shown.paths = {"1  ---> 2 ", "1  ---> 3 ", "2  ---> 4 "};
    shown.goal = PathGoal::Smallest;
    const GraphPicture three = draw_graph(g, st, shown, nullptr);
    ASSERT_EQ(three.legend.size(), 3u);
    EXPECT_EQ(three.legend[0].text, "Chemin MIN 1 (valeur 3) : 1  ---> 2");
    EXPECT_EQ(three.legend[2].text, "Chemin MIN 3 (valeur 1) : 2  ---> 4");
    EXPECT_EQ(three.legend[2].colour, (Rgb{204, 121, 167}));
    std::vector<Rgb> colours = {kArcBlue, kCircuitColour};
    for (const LegendEntry& e : three.legend) colours.push_back(e.colour);
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j) EXPECT_NE(colours[i], colours[j]);
}

TEST(PictureHighlights, AnswersSharingAnArcAreStackedWidestFirst) {
    const GraphStore g = typical_run();
    ShownResults shown;
    shown.circuit = "1--->2--->3--->1";
    shown.paths[0] = "1  ---> 2 ";
    shown.paths[1] = "3  ---> 1  ---> 2 ";
    FakeLayout fake = fake_for(4);
    const GraphPicture p = draw_graph(g, LevelState{}, shown, &fake);
    std::vector<std::pair<int, double>> on_1_2;  // (legend entry, width) in paint order
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry >= 0 && a.from == 1 && a.to == 2) on_1_2.emplace_back(a.legend_entry, a.width);
    EXPECT_EQ(on_1_2, (std::vector<std::pair<int, double>>{{0, 12}, {1, 8}, {2, 4}}));
    // Rings around vertex 1, one outside the other.
    std::vector<double> radii;
    for (const Ring& r : p.rings)
        if (r.vertex == 1) radii.push_back(r.radius);
    ASSERT_EQ(radii.size(), 3u);
    EXPECT_GT(radii[0], kVertexRadius);
    EXPECT_GE(radii[1] - radii[0], kRingWidth);
    EXPECT_GE(radii[2] - radii[1], kRingWidth);
}

TEST(PictureHighlights, PathsWithoutArcsAndTextsThatNameNoPath) {
    const GraphStore g = typical_run();
    FakeLayout fake = fake_for(4);
    ShownResults shown;
    // A path of one vertex has no step: only its ring shows it.
    shown.paths[0] = "3 ";
    // A step no arc of Mat_Adj stands for (a value typed where there is no arc) is dashed.
    shown.paths[1] = "1  ---> 4 ";
    GraphPicture p = draw_graph(g, LevelState{}, shown, &fake);
    ASSERT_EQ(p.legend.size(), 2u);
    EXPECT_EQ(p.legend[0].text, "Chemin 1 (valeur 0) : 3") << "no button known, no kind";
    EXPECT_TRUE(steps_of(p, 0).empty());
    ASSERT_EQ(p.rings.size(), 3u);
    EXPECT_EQ(p.rings[0].vertex, 3);
    ASSERT_EQ(steps_of(p, 1), (Steps{{1, 4}}));
    EXPECT_TRUE(p.arcs.back().dashed);
    EXPECT_NEAR(distance(p.arcs.back().head.tip, centre(p, 4)), kVertexRadius, 1e-6);

    const char* nothing[] = {
        "",
        " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------",
        "1--->2",             // no circuit: does not close
        "1--->9--->1",        // 9 is no vertex of this graph
        "01--->2--->3--->1",  // not as the program writes it
        "1  ---> 2",          // a path text lacks its final blank
    };
    for (const char* text : nothing) {
        SCOPED_TRACE(text);
        shown = {};
        shown.circuit = text;
        shown.paths[0] = text;
        p = draw_graph(g, LevelState{}, shown, &fake);
        EXPECT_TRUE(p.legend.empty());
        EXPECT_TRUE(p.rings.empty());
        EXPECT_EQ(p.arcs.size(), 4u);
    }
}

// ---- Words

TEST(PictureDescription, TheGraphInWords) {
    GraphStore valued = graph_of(2, {{1, 2}, {2, 2}});
    valued.Mat_Val[1][2] = 3;
    struct Case {
        const char* name;
        GraphStore g;
        ShownResults shown;
        const char* expected;
    };
    const Case cases[] = {
        {"typical run", typical_run(), {}, "4 sommets, 4 arcs : 1 vers 2, 2 vers 3, 3 vers 1, 3 vers 4."},
        {"no vertex", GraphStore{}, {}, "Aucun sommet."},
        {"one vertex", graph_of(1, {}), {}, "1 sommet, aucun arc."},
        {"one arc", graph_of(2, {{2, 1}}), {}, "2 sommets, 1 arc : 2 vers 1."},
        {"value and loop", valued, {}, "2 sommets, 2 arcs : 1 vers 2 (valeur 3), 2 vers 2."},
        {"answers shown",
         typical_run(),
         {"1--->2--->3--->1", {"3  ---> 4 ", "", ""}, PathGoal::Smallest, {}},
         "4 sommets, 4 arcs : 1 vers 2, 2 vers 3, 3 vers 1, 3 vers 4. Circuit : 1 vers 2 vers 3 vers 1. "
         "Chemin MIN 1 (valeur 0) : 3 vers 4."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe_graph(c.g, c.shown), c.expected);
        EXPECT_EQ(draw_graph(c.g, LevelState{}, c.shown, nullptr).description, c.expected);
    }
}

}  // namespace
}  // namespace graphe::testing
