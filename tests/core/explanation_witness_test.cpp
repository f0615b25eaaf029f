/*
 * Follows the facts an explanation names from the analysis to the picture. witness_of turns a tab,
 * a graph, the analysis state and the inputs into marks and columns; a ShownResults carries them
 * to draw_graph, which adds legend lines, strokes, shades and level columns. The table of cases
 * checks the first half, the PictureWitness tests the second. The index legend_entry ties a stroke
 * or shade to its legend line, and the strokes of the graph itself have a negative one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/explanations/witness.h"
#include "analysis/levels.h"
#include "drawing/graph_picture.h"
#include "tests/support/explanation_rows.h"
#include "tests/support/graph_builders.h"

namespace graphe {
// Placed in graphe, beside WitnessMark, because GoogleTest looks PrintTo up by the namespace of
// the type. It prints the legend alone, so two marks that differ just in arcs or groups look alike
// in a failure message.
inline void PrintTo(const WitnessMark& m, std::ostream* os) { *os << m.legend; }
}  // namespace graphe

namespace graphe::testing {
namespace {

using Kind = WitnessMarkKind;
using Groups = std::vector<std::vector<int>>;

// ---- What each tab's explanation gives the picture to draw.

struct WitnessCase {
    const char* name;
    AnalysisTab tab;
    int n;
    Arcs arcs;
    std::vector<const char*> tested;  // the path test's boxes
    // Compared in order, since the order of the marks becomes that of the legend. A mark is {kind,
    // arcs, groups of vertices, legend}.
    std::vector<WitnessMark> marks;
    Groups columns;
};

void PrintTo(const WitnessCase& c, std::ostream* os) { *os << c.name; }

class WitnessMarks : public ::testing::TestWithParam<WitnessCase> {};

TEST_P(WitnessMarks, AreTheFactsTheExplanationNames) {
    const WitnessCase& c = GetParam();
    const GraphStore g = graph_of(c.n, c.arcs);
    // Left as created, with no analysis run: the Levels cases still expect columns, whereas the
    // Circuits case expects nothing before a search.
    AnalysisState st;
    TabInputs in;
    if (!c.tested.empty()) {
        // Boxes past the listed ones keep their initial value. A case must not list more entries
        // than PathBoxes holds, as boxes[k] is written by index.
        PathBoxes boxes{};
        for (std::size_t k = 0; k < c.tested.size(); ++k) boxes[k] = c.tested[k];
        in.tested_path = boxes;
    }
    const Witness w = witness_of(c.tab, g, st, in);
    EXPECT_EQ(w.marks, c.marks);
    EXPECT_EQ(w.columns, c.columns);
}

// A missing arc is given in the direction to be drawn: for 1 → 2 without its reverse, the mark
// holds {2, 1}. Testing 1, 3, 2 on arcs 1 → 2 and 2 → 3 fails at 1 → 3, and both arcs are then
// listed as not taken. With the circuit 2 → 3 → 2 left, vertices 2 and 3 have no level but still
// form the last column.
const WitnessCase kWitnessCases[] = {
    {"properties of a circuit",
     AnalysisTab::Properties,
     3,
     {{1, 2}, {2, 3}, {3, 1}},
     {},
     {{Kind::MissingArc, {{2, 1}}, {}, "Non symétrique : 1 → 2 sans 2 → 1"}},
     {}},
    {"properties of the typical run",
     AnalysisTab::Properties,
     4,
     {{1, 2}, {2, 3}, {3, 1}, {3, 4}},
     {},
     {{Kind::MissingArc, {{2, 1}}, {}, "Non symétrique : 1 → 2 sans 2 → 1"},
      {Kind::MissingArc, {{1, 4}}, {}, "Non antisymétrique : aucun arc entre 1 et 4"},
      {Kind::Vertices, {}, {{1}}, "Non fortement connexe : aucun chemin de 4 à 1"},
      {Kind::Components, {}, {{1, 2, 3}, {4}}, "Composantes fortement connexes : {1, 2, 3}, {4}"},
      {Kind::MissingArc, {{1, 4}}, {}, "Non complet : aucun arc entre 1 et 4"}},
     {}},
    {"a pair joined both ways",
     AnalysisTab::Properties,
     2,
     {{1, 2}, {2, 1}},
     {},
     {{Kind::Arc, {{1, 2}, {2, 1}}, {}, "Non antisymétrique : 1 et 2 joints dans les deux sens"}},
     {}},
    {"a step that is no arc",
     AnalysisTab::PathTest,
     3,
     {{1, 2}, {2, 3}},
     {"1", "3", "2"},
     {{Kind::MissingArc, {{1, 3}}, {}, "Hamiltonien, pré-hamiltonien, non : 1 → 3 n'est pas un arc"},
      {Kind::Arc, {{1, 2}, {2, 3}}, {}, "Eulérien, pré-eulérien, non : jamais pris : 1 → 2 et 2 → 3"}},
     {}},
    {"levels of an acyclic graph",
     AnalysisTab::Levels,
     4,
     {{1, 2}, {1, 3}, {2, 4}, {3, 4}},
     {},
     {},
     {{1}, {2, 3}, {4}}},
    {"levels with a circuit left",
     AnalysisTab::Levels,
     3,
     {{1, 2}, {2, 3}, {3, 2}},
     {},
     {{Kind::Vertices, {}, {{2, 3}}, "Sans niveau : 2 et 3"},
      {Kind::Arc, {{2, 3}, {3, 2}}, {}, "Circuit qui reste : 2 → 3 → 2"}},
     {{1}, {2, 3}}},
    {"no circuit search yet", AnalysisTab::Circuits, 2, {{1, 2}, {2, 1}}, {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, WitnessMarks, ::testing::ValuesIn(kWitnessCases), case_name<WitnessCase>);

// ---- How the picture draws them.

TEST(PictureWitness, DrawsEachMarkWithItsLegendLine) {
    const GraphStore g = graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    AnalysisState st;
    ShownResults shown;
    shown.witness = witness_of(AnalysisTab::Properties, g, st, {});
    const GraphPicture p = draw_graph(g, LevelState{}, shown, nullptr);

    ASSERT_EQ(p.legend.size(), shown.witness.marks.size());
    std::vector<Swatch> swatches;
    for (const LegendEntry& e : p.legend) swatches.push_back(e.swatch);
    // One swatch per mark, by kind: dashed lines for missing arcs, discs for vertices and
    // components.
    EXPECT_EQ(swatches, (std::vector<Swatch>{Swatch::DashedLine, Swatch::DashedLine, Swatch::Disc, Swatch::Disc,
                                             Swatch::DashedLine}));
    EXPECT_EQ(p.legend[0].text, "Non symétrique : 1 → 2 sans 2 → 1");
    EXPECT_NE(p.legend[0].colour, p.legend[1].colour) << "each fact with arcs reads apart";
    // Entries 1 and 4 both concern the missing arc 1 → 4, so colour has to tell them apart.
    EXPECT_NE(p.legend[1].colour, p.legend[4].colour);

    // The missing reverse arc: dashed, bent away from the arc it lacks, its tip on vertex 1.
    const auto missing =
        std::find_if(p.arcs.begin(), p.arcs.end(), [](const ArcStroke& a) { return a.legend_entry == 0; });
    ASSERT_NE(missing, p.arcs.end());
    EXPECT_EQ(std::pair(missing->from, missing->to), std::pair(2, 1));
    EXPECT_TRUE(missing->dashed);
    EXPECT_EQ(missing->colour, kWitnessColour);
    // No mark lies on 1 → 2 here, so the first match is the stroke of the graph itself.
    const ArcStroke& own =
        *std::find_if(p.arcs.begin(), p.arcs.end(), [](const ArcStroke& a) { return a.from == 1 && a.to == 2; });
    EXPECT_NE(missing->curve.control1, own.curve.control1) << "not over the arc 1 -> 2";

    // The unreachable vertex shaded, then each component in a colour of its own.
    std::vector<std::pair<int, int>> shaded;  // (legend entry, vertex)
    for (const Shade& s : p.shades) shaded.emplace_back(s.legend_entry, s.vertex);
    // Entry 2 shades the vertex 4 cannot reach; entry 3 shades the components, which cover all
    // four vertices. Vertex 1 therefore appears twice.
    EXPECT_EQ(shaded, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    EXPECT_EQ(p.shades[1].colour, p.shades[2].colour) << "one component, one colour";
    EXPECT_NE(p.shades[1].colour, p.shades[4].colour);
    EXPECT_GT(p.shades[0].radius, p.shades[1].radius) << "the vertex named round its component's shade";
    // Two facts on 1 -> 4, the first widest.
    std::vector<std::pair<int, double>> on_1_4;
    // Widest first in paint order, so that the narrower stroke leaves the edges of the one below
    // in view.
    for (const ArcStroke& a : p.arcs)
        if (a.legend_entry >= 0 && a.from == 1 && a.to == 4) on_1_4.emplace_back(a.legend_entry, a.width);
    ASSERT_EQ(on_1_4.size(), 2u);
    EXPECT_EQ(on_1_4[0].first, 1);
    EXPECT_GT(on_1_4[0].second, on_1_4[1].second);
    // Vertices are numbered from 1 but stored from 0.
    for (const Shade& s : p.shades) EXPECT_EQ(s.centre, p.vertices[static_cast<std::size_t>(s.vertex - 1)].centre);
    for (const Shade& s : p.shades) EXPECT_TRUE(p.bounds.contains({s.centre.x - kShadeRadius, s.centre.y}));
    EXPECT_NE(p.description.find("Non fortement connexe : aucun chemin de 4 à 1."), std::string::npos);
}

TEST(PictureWitness, TheLevelStepsStandInColumnsAndTheFailingStepIsMarked) {
    const GraphStore g = graph_of(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    AnalysisState st;
    ShownResults shown;
    shown.witness = witness_of(AnalysisTab::Levels, g, st, {});
    // No level table yet: the steps of the explanation make the columns.
    const GraphPicture levels = draw_graph(g, LevelState{}, shown, nullptr);
    EXPECT_EQ(levels.layout, LayoutKind::Levels);
    EXPECT_LT(levels.vertices[0].centre.x, levels.vertices[1].centre.x);
    EXPECT_EQ(levels.vertices[1].centre.x, levels.vertices[2].centre.x);
    EXPECT_LT(levels.vertices[2].centre.x, levels.vertices[3].centre.x);
    EXPECT_EQ(levels.titles.size(), 3u);

    // The maker gets the same graph and level table twice, and just the witness differs. If it
    // took an unchanged graph and table as a reason to keep its layout, the second picture would
    // still be a circle.
    PictureMaker maker(nullptr);
    maker.draw(g, LevelState{}, {});
    EXPECT_EQ(maker.picture().layout, LayoutKind::Circle);
    maker.draw(g, LevelState{}, shown);
    EXPECT_EQ(maker.picture().layout, LayoutKind::Levels) << "laid out again for the steps";

    TabInputs in;
    // The steps 1 → 2 and 2 → 4 are arcs; 4 → 3 is not, though 3 → 4 is.
    in.tested_path = PathBoxes{"1", "2", "4", "3"};
    shown.witness = witness_of(AnalysisTab::PathTest, g, st, in);
    const GraphPicture tested = draw_graph(g, LevelState{}, shown, nullptr);
    const auto failing = std::find_if(tested.arcs.begin(), tested.arcs.end(), [](const ArcStroke& a) {
        return a.legend_entry >= 0 && a.from == 4 && a.to == 3;
    });
    ASSERT_NE(failing, tested.arcs.end());
    EXPECT_TRUE(failing->dashed);
    EXPECT_NE(tested.legend[static_cast<std::size_t>(failing->legend_entry)].text.find("4 → 3 n'est pas un arc"),
              std::string::npos);
    // The steps that are arcs drawn over them, solid.
    EXPECT_EQ(tested.legend[0].text, "Chemin testé : 1 → 2 et 2 → 4");
    for (const ArcStroke& a : tested.arcs)
        if (a.legend_entry == 0) {
            EXPECT_FALSE(a.dashed);
            // An equal control point shows that the highlight follows the curve of the arc below
            // it. The search finds a match because entry 0 names arcs of the graph.
            EXPECT_EQ(a.curve.control1, (*std::find_if(tested.arcs.begin(), tested.arcs.end(), [&](const ArcStroke& b) {
                                            return b.legend_entry < 0 && b.from == a.from && b.to == a.to;
                                        })).curve.control1);
        }
}

}  // namespace
}  // namespace graphe::testing
