/*
 * Checks the geometry, colours, captions and words of the pictures draw_graph makes. A test builds
 * a graph, adds a level table or answers to show, and draws with a FakeLayout that supplies
 * positions or with nullptr for the drawing's own layout. Answers enter as the texts the analyses
 * write, and the drawing reads the steps back from them, so the exact blanks and arrows matter.
 * References taken from graph_arc point into the picture and last no longer than its strokes.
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

// ---- Arcs

TEST(PictureArcs, OneStrokePerArcFromBorderToBorder) {
    std::mt19937 rng(13);
    for (int round = 0; round < scaled(60); ++round) {
        const int n = 1 + static_cast<int>(rng() % 30);
        const GraphStore g = random_graph(rng, n, round % 3 == 0 ? 0.5 : 0.12);
        FakeLayout fake = fake_for(n);
        // Odd rounds pass a level table, even rounds an empty one; the checks below must hold for
        // both.
        const LevelState st = round % 2 ? levels_of(g) : LevelState{};
        const GraphPicture p = draw_graph(g, st, {}, &fake);
        SCOPED_TRACE(describe(g));
        // expected is filled by rows of Mat_Adj, hence in increasing (from, to). Comparing the
        // whole lists catches an arc that is missing, doubled or out of order.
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
            // A cubic Bézier curve stays within the hull of its four points, so checking these and
            // the corners of the head is enough to keep the stroke's line inside the bounds.
            for (Point q :
                 {a->curve.start, a->curve.control1, a->curve.control2, a->curve.end, a->head.left, a->head.right})
                EXPECT_TRUE(p.bounds.contains(q)) << a->from << " -> " << a->to;
        }
        EXPECT_EQ(drawn, expected) << "every arc once, in increasing (from, to)";
        for (const VertexShape& v : p.vertices) {
            // Two opposite corners are enough for the square round the vertex, as the bounds are a
            // rectangle.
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
    // side is 0 for a point on the line through a and b, and its sign tells the two sides apart.
    // Both control points on the line make the curve straight.
    EXPECT_NEAR(side(a, b, single.curve.control1), 0, 1e-6);
    EXPECT_NEAR(side(a, b, single.curve.control2), 0, 1e-6);

    // This replaces the picture that single refers to, so single must not be used from here on; a
    // and b are copies and remain usable.
    p = draw_graph(graph_of(2, {{1, 2}, {2, 1}}), LevelState{}, {}, &fake);
    const Curve& there = graph_arc(p, 1, 2).curve;
    const Curve& back = graph_arc(p, 2, 1).curve;
    const double s1 = side(a, b, there.at(0.5)), s2 = side(a, b, back.at(0.5));
    EXPECT_LT(s1 * s2, 0) << "on opposite sides of the line between the two vertices";
    // Leaves room for a highlight on each of the two curves without the two running together.
    EXPECT_GT(distance(there.at(0.5), back.at(0.5)), 2 * kHighlightWidth);
}

// On a circle, the complete graph on 6: each pair one line, a head at each end, one value.
TEST(PictureArcs, APairOnACircleIsOneLineWithTwoHeads) {
    // 30 is 6 × 5, an arc from each vertex to each other one, without loops.
    GraphStore g = with_arcs_between_distinct_vertices(6, 30, false);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            if (i != j) g.Mat_Val[i][j] = static_cast<Int16>(i + j);  // equal both ways
    // 2 -> 1 keeps 1 + 2 = 3, so this pair has two values to show and needs two lines, while 2 <->
    // 5, for instance, has 7 both ways and can share one.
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
            // The two curves run in opposite directions, so a point at t = 0.4 on one lies near t
            // = 0.6 on the other. Measuring the nearest approach avoids matching up the
            // parameters.
            for (double t : {0.4, 0.5, 0.6})
                EXPECT_LT(nearest_approach(back.curve, there.curve.at(t)), 0.5) << "one line";
            EXPECT_NEAR(distance(there.head.tip, centre(p, j)), kVertexRadius, 1e-6);
            EXPECT_NEAR(distance(back.head.tip, centre(p, i)), kVertexRadius, 1e-6);
            // Either direction may carry the caption, so both are counted and the total must be 1.
            EXPECT_EQ(std::count_if(
                          p.values.begin(), p.values.end(),
                          [&](const Caption& c) { return (c.from == i && c.to == j) || (c.from == j && c.to == i); }),
                      1);
        }
    // Values all alike: none beside the arcs, one title.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) g.Mat_Val[i][j] = 3;
    // The loop above also sets the diagonal and so gives values to pairs without an arc; these do
    // not stop the values from counting as all alike.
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
    // The middle of the loop must rise clear of the vertex without growing large: between 1.5 and
    // 4 radii from the centre, so at least half a radius beyond the border.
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
    // A straight line from 1 to 3 would pass through the centre of vertex 2 at x = 120.
    row.answer = {{0, 0}, {120, 0}, {240, 0}};
    const GraphPicture q = draw_graph(graph_of(3, {{1, 3}, {1, 2}}), LevelState{}, {}, &row);
    EXPECT_GT(nearest_approach(graph_arc(q, 1, 3).curve, centre(q, 2)), kVertexRadius + 2);
    // Uses the coordinates of the layout and not those of the picture, so it relies on the drawing
    // keeping the row on the line y = 0.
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
    // Just 1 -> 2 and 2 -> 1 have both an arc and a value above 0. The size is asserted because
    // the lines below index the captions.
    ASSERT_EQ(p.values.size(), 2u);
    EXPECT_EQ(p.values[0].text, "5");
    EXPECT_EQ(std::make_pair(p.values[0].from, p.values[0].to), std::make_pair(1, 2));
    EXPECT_EQ(p.values[1].text, "17");
    EXPECT_EQ(std::make_pair(p.values[1].from, p.values[1].to), std::make_pair(2, 1));
    for (const Caption& v : p.values) {
        const Curve& c = graph_arc(p, v.from, v.to).curve;
        // A band beside the arc: closer than the text height plus 2, so that it reads as belonging
        // to the arc, yet farther than half the height, so that the line does not cross the text.
        EXPECT_LT(nearest_approach(c, v.centre), kValueHeight + 2);
        EXPECT_GT(nearest_approach(c, v.centre), kValueHeight / 2) << "beside the arc, not on it";
        EXPECT_TRUE(p.bounds.contains(v.centre));
    }
    const Point a = centre(p, 1), b = centre(p, 2);
    // A negative product means that the captions lie on opposite sides of the line from 1 to 2.
    EXPECT_LT(side(a, b, p.values[0].centre) * side(a, b, p.values[1].centre), 0)
        << "the values of a pair on either side";

    // A valued loop has its value beyond the loop.
    g.Mat_Val[3][3] = 2;
    // The loop now has a value above 0 and becomes the third caption, after the two of the pair.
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
        // Densities from 0.1 to 0.8 in steps of 0.1, so both sparse and crowded pictures occur.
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
        // With a single arc the values are all alike, a case in which a title may replace the
        // captions. Counting such a picture would lower the share of values shown for no fault in
        // their placing.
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
                // Half a unit of tolerance: a caption 6 from its own arc has to be more than 5.5
                // from the others, which allows for near ties where arcs meet or cross.
                EXPECT_GT(nearest_approach(a->curve, v.centre), own - 0.5) << "nearer " << a->from << " -> " << a->to;
            }
        }
    }
    // Some captions may be dropped for want of room: of 1000 valued arcs, more than 900 must keep
    // theirs.
    EXPECT_GT(shown, valued * 9 / 10) << shown << " of " << valued << " values shown";
}

// ---- Answers drawn over the graph

TEST(PictureHighlights, TheCircuitLineMarksItsArcs) {
    const GraphStore g = typical_run();
    CircuitState circuits;
    analyse_circuits(circuits, g);
    // Asserts the text itself because it is the input of the drawing below; at(0) throws if the
    // search found nothing, where [0] would read past the end.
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
        // Wider than the arc it is drawn over, so the highlight covers it and shows on both sides.
        EXPECT_GT(a.width, graph_arc(p, a.from, a.to).width);
        EXPECT_EQ(a.curve.control1, graph_arc(p, a.from, a.to).curve.control1) << "drawn over the arc";
    }
    std::vector<int> ringed;
    for (const Ring& r : p.rings) ringed.push_back(r.vertex);
    // The text names 1 twice, at the start and at the end, but its vertex gets a single ring.
    EXPECT_EQ(ringed, (std::vector<int>{1, 2, 3}));
}

TEST(PictureHighlights, EachShownPathHasItsColourAndLegend) {
    const GraphStore g = valued_example();
    const LevelState st = levels_of(g);
    const PathOutcome best = value_path(g, st, "1", "4", PathGoal::Greatest);
    // The final blank is part of the text and is needed for it to be read as a path; the legend
    // drops it.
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
    // These texts are written by hand and are not answers of value_path. The legend still gives a
    // value for each, taken from the arcs of the graph, and the goal changes MAX to MIN.
    shown.goal = PathGoal::Smallest;
    const GraphPicture three = draw_graph(g, st, shown, nullptr);
    ASSERT_EQ(three.legend.size(), 3u);
    EXPECT_EQ(three.legend[0].text, "Chemin MIN 1 (valeur 3) : 1  ---> 2");
    EXPECT_EQ(three.legend[2].text, "Chemin MIN 3 (valeur 1) : 2  ---> 4");
    EXPECT_EQ(three.legend[2].colour, (Rgb{204, 121, 167}));
    // The three path colours, the blue of the arcs and the colour of the circuit make five,
    // compared in ten pairs.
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
    // Each width is 4 less than the one painted before it, so 2 units of the lower stroke stay
    // visible on either side: (12 - 8) / 2, then (8 - 4) / 2.
    EXPECT_EQ(on_1_2, (std::vector<std::pair<int, double>>{{0, 12}, {1, 8}, {2, 4}}));
    // Rings around vertex 1, one outside the other.
    std::vector<double> radii;
    // Vertex 1 lies on the circuit and on both paths, hence three rings. Radii that differ by at
    // least the ring width keep the lines from overlapping.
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
    // One ring for vertex 3 of the first path and two for vertices 1 and 4 of the second.
    ASSERT_EQ(p.rings.size(), 3u);
    EXPECT_EQ(p.rings[0].vertex, 3);
    ASSERT_EQ(steps_of(p, 1), (Steps{{1, 4}}));
    // Highlights come after the strokes of the graph, and the first path has no step, so the last
    // stroke is the step 1 -> 4.
    EXPECT_TRUE(p.arcs.back().dashed);
    EXPECT_NEAR(distance(p.arcs.back().head.tip, centre(p, 4)), kVertexRadius, 1e-6);

    // The texts must match the written form exactly: the circuit form has no blanks round its
    // arrows, the path form has them and ends with a blank.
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
        // Clears what the previous text left, so that each one is judged alone.
        shown = {};
        shown.circuit = text;
        // The same text is tried as a circuit and as a path, and neither reading may accept it.
        shown.paths[0] = text;
        p = draw_graph(g, LevelState{}, shown, &fake);
        EXPECT_TRUE(p.legend.empty());
        EXPECT_TRUE(p.rings.empty());
        // Just the four arcs of the typical run remain, with no highlight over them.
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
    // ShownResults is filled by position, beginning with the circuit, the three path texts and the
    // goal, so its order of fields matters here. An empty path text adds no sentence. A value is
    // put into words when it is above 0 for an arc, but a path states its value even when that is
    // 0.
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
        // The picture must carry the same words as describe_graph gives, so the two cannot drift
        // apart.
        EXPECT_EQ(draw_graph(c.g, LevelState{}, c.shown, nullptr).description, c.expected);
    }
}

}  // namespace
}  // namespace graphe::testing
