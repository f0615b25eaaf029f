/*
 * Checks how a graph and its level table become a picture: which layout is taken, where the
 * vertices land, and when a layout is made again. Graphs go through choose_layout or draw_graph
 * with a FakeLayout, whose call count shows whether the hierarchical layout was asked. A level
 * table that fits the graph gives columns; otherwise the arcs decide between the hierarchical
 * layout and a circle, which also serves when no positions come back. The last test keeps one
 * PictureMaker across edits and compares each drawing with a fresh draw_graph.
 */
#include "drawing/graph_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "analysis/value_path.h"
#include "tests/core/graph_picture_support.h"
#include "tests/support/graph_builders.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// ---- Layout

TEST(PictureLayout, LevelColumnsFollowTheLevelTable) {
    // In the second graph level 1 is 12 and level 2 is 10. Columns ordered by vertex number would
    // put 10 left of 12, so this graph tells the two orders apart.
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
            // Slot 0 of a level's row is its count, so the vertices start at slot 1.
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
    // These edits leave st stale. The new arc must reach the layout request while the loop 2 -> 2
    // must not: six arcs in the graph, five in the request.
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
    // Level 0 was { 1 - 3 } and level 1 is { 2 - 4 }. Writing 2 over the 1 lists vertex 2 twice
    // and vertex 1 nowhere, while the recorded arcs still match the graph, so the vertices
    // themselves have to be checked.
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

TEST(PictureLayout, DenseGraphsGoOnACircleInVertexOrder) {
    struct Case {
        int n, arcs;
        bool loops;
        LayoutKind expected;
    };
    // The cases sit around two arcs per vertex. 30 vertices with 60 arcs stay hierarchical even
    // though 30 loops bring the total to 90; one more arc between distinct vertices, 61, gives the
    // circle. Three vertices cannot pass the limit, having at most 3 * 2 = 6 such arcs.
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
            // atan2 jumps from pi to -pi at the left of the circle, so a vertex at the upper left
            // needs a full turn added to follow the others: -3/4 pi becomes 5/4 pi. The 1e-9 keeps
            // rounding from moving vertex 1, at -pi/2, to the end of the turn.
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
    // Loops are kept here, unlike in the requests draw_graph makes, so the "loop" row shows that
    // rank_layout_size itself passes over them.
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

// A size is the vertices plus the ranks passed by arcs on their way. 1 -> 10 beside a chain of 10
// passes the ranks of 2 to 9, so 10 + 8 = 18. In the circuit, 3 -> 1 is taken as 1 -> 3 and passes
// the rank of 2, so 3 + 1 = 4.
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
    // The largest fan has 98 + 97 = 195 arcs, fewer than two for each of the 99 vertices, so the
    // density limit tested above does not explain its circle; its long arcs do.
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
    // Differing sizes must stop the helper here, since the loop indexes both legends. Arcs, rings
    // and values are compared by number only.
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
    // Draws with the maker, then from scratch. The second drawing has its own FakeLayout so that
    // fake.calls counts the maker's requests only; g is captured by reference, so edits between
    // calls are seen.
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
    // Level columns count as a layout made but do not ask the fake, which stays at 3 calls while
    // layouts_made goes to 4.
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

}  // namespace
}  // namespace graphe::testing
