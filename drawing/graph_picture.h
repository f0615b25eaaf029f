#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/explanations/witness.h"
#include "analysis/levels.h"
#include "analysis/value_path.h"
#include "model/graph_store.h"

namespace graphe {

// The picture of the graph as the drawing window paints it: where every
// vertex, arc, value and highlighted answer goes, in an abstract unit (about a
// pixel at scale 1) with y growing downwards. The window maps `bounds` onto
// its own size and paints the parts in the order they are listed.

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// A cubic Bézier curve.
struct Curve {
    Point start;
    Point control1;
    Point control2;
    Point end;

    Point at(double t) const;
};

// A filled triangle whose tip touches the target vertex's circle.
struct ArrowHead {
    Point tip;
    Point left;
    Point right;
};

inline constexpr Rgb kArcBlue{128, 128, 255};  // the arcs of the grids
inline constexpr Rgb kVertexFill{192, 192, 255};
inline constexpr Rgb kInk{0, 0, 64};  // vertex outlines and every text
// One colour per highlighted answer, from a palette that colour-blind readers
// tell apart, and none of them near the arc blue.
inline constexpr Rgb kCircuitColour{213, 94, 0};
inline constexpr std::array<Rgb, kShownPaths> kPathColours{{{0, 158, 115}, {230, 159, 0}, {204, 121, 167}}};
// The facts of the explanation shown: arcs in dark blue (then purple and grey for the next facts with arcs), vertices
// shaded in a light one, components each in a pale colour of its own.
inline constexpr Rgb kWitnessColour{0, 114, 178};
// The arcs of a second or third fact, so that each reads apart in the legend.
inline constexpr std::array<Rgb, 3> kWitnessArcColours{{kWitnessColour, {120, 40, 140}, {90, 90, 90}}};
inline constexpr Rgb kWitnessShade{170, 210, 240};
inline constexpr std::array<Rgb, 6> kComponentShades{
    {{255, 230, 150}, {190, 235, 200}, {250, 200, 225}, {200, 215, 250}, {230, 210, 250}, {215, 215, 215}}};

inline constexpr double kVertexRadius = 18;
inline constexpr double kNumberHeight = 14;  // text height of the vertex numbers
inline constexpr double kValueHeight = 12;   // text height of the values and captions
inline constexpr double kArcWidth = 1.5;
inline constexpr double kHighlightWidth = 4;
inline constexpr double kRingWidth = 3;
inline constexpr double kShadeRadius = kVertexRadius + 9;

struct VertexShape {
    int vertex = 0;
    Point centre;
    std::string label;  // its number
};

// An arc of the graph, or one step of a highlighted answer drawn over it.
struct ArcStroke {
    int from = 0;
    int to = 0;
    Curve curve;
    ArrowHead head;
    Rgb colour;
    double width = kArcWidth;
    int legend_entry = -1;  // -1: the graph's own arc; else the index in `legend`
    bool dashed = false;    // a step of an answer between two vertices that no arc joins
};

// A highlighted answer passes through this vertex.
struct Ring {
    int vertex = 0;
    int legend_entry = 0;
    Point centre;
    double radius = 0;
    Rgb colour;
};

// A text centred on a point: an arc's value, or the title of a level column.
struct Caption {
    std::string text;
    Point centre;
    int from = 0;  // the arc of a value; 0 for a column title
    int to = 0;
};

// A vertex shaded by a fact of the explanation, under its circle.
struct Shade {
    int vertex = 0;
    int legend_entry = 0;
    Point centre;
    Rgb colour;
    double radius = kShadeRadius;
};

enum class Swatch { Line, DashedLine, Disc };

struct LegendEntry {
    std::string text;
    Rgb colour;
    Swatch swatch = Swatch::Line;
};

enum class LayoutKind { Levels, Hierarchical, Circle };

struct GraphPicture {
    LayoutKind layout = LayoutKind::Circle;
    Box bounds;                         // holds every part below, with a margin
    std::vector<VertexShape> vertices;  // vertex v at index v - 1
    // The arcs of the graph in increasing (from, to), then the steps of each
    // highlighted answer in legend order, over them.
    std::vector<ArcStroke> arcs;
    std::vector<Ring> rings;
    std::vector<Shade> shades;
    std::vector<Caption> values;
    std::vector<Caption> titles;
    std::vector<LegendEntry> legend;
    std::string description;  // the graph in words, for a screen reader
};

// The answers shown in the analysis window, as their fields show them.
struct ShownResults {
    std::string circuit;                         // the circuit line under the mouse or selected
    std::array<std::string, kShownPaths> paths;  // Text19, Text20, Text21
    // The button that wrote the paths, when known: the legend names it.
    std::optional<PathGoal> goal;
    // What the explanation window explains, when it is open.
    Witness witness;

    bool operator==(const ShownResults&) const = default;
};

// What a hierarchical layout is asked to place, its ranks from left to right.
struct LayoutRequest {
    int vertex_count = 0;
    std::vector<std::pair<int, int>> arcs;  // no loops
    double vertex_diameter = 2 * kVertexRadius;
    double rank_gap = 0;    // between the centres of two ranks
    double vertex_gap = 0;  // between the centres of two vertices of a rank
};

// A layout by ranks (Graphviz's dot in the program, a fake in the tests), so
// that this core needs nothing but the standard library.
class HierarchicalLayout {
public:
    virtual ~HierarchicalLayout() = default;
    // The centre of vertex v at index v - 1, y growing downwards; empty when
    // no layout could be made.
    virtual std::vector<Point> place(const LayoutRequest& request) = 0;
};

// Beyond this many arcs between distinct vertices per vertex, from 4
// vertices, the vertices go on a circle: ranks would cross arcs over arcs,
// and dot would take more of the picture's 200 ms than painting leaves
// (B-PICTURE-LAYOUT).
inline constexpr int kDenseArcsPerVertex = 2;

// The arcs as a layout by ranks takes them: every circuit broken the way dot
// breaks it (an arc back to a vertex still being searched, in a search in
// vertex order, turns round), each pair once, no loop, in increasing order.
std::vector<std::pair<int, int>> arcs_without_circuits(const LayoutRequest& request);

// The vertices dot has to place: the graph's, and one on each rank that an
// arc crosses, with the ranks of the longest paths (dot's own ranks make no
// more). dot's time grows with it faster than linearly.
long long rank_layout_size(const LayoutRequest& request);

// Beyond this rank layout size the vertices go on a circle (B-PICTURE-LAYOUT).
inline constexpr long long kRankLayoutBound = 4000;

// Levels when the level table was made for the current arcs, or when the
// explanation of the levels gives its steps (`columns`); otherwise the
// hierarchical layout, or the circle for a graph dot would take too long on
// (B-PICTURE-LAYOUT).
LayoutKind choose_layout(const GraphStore& g, const LevelState& levels,
                         const std::vector<std::vector<int>>& columns = {});

// The graph's own parts: vertices, arcs, values, level titles, no answer.
// `hierarchical` may be null: the circle stands in for it, as it does when
// it fails.
GraphPicture draw_graph_alone(const GraphStore& g, const LevelState& levels, HierarchicalLayout* hierarchical,
                              const std::vector<std::vector<int>>& columns = {});

// The answers shown drawn over the graph's own parts, in the legend, and in
// words.
GraphPicture with_answers(const GraphPicture& graph_alone, const GraphStore& g, const ShownResults& shown);

// The whole picture.
GraphPicture draw_graph(const GraphStore& g, const LevelState& levels, const ShownResults& shown,
                        HierarchicalLayout* hierarchical);

// The picture drawn again for each change of the answers shown, the graph's
// own parts laid out again only when the vertices, the arcs, the values or
// the fitting level table change: a redraw never waits for dot.
class PictureMaker {
public:
    explicit PictureMaker(HierarchicalLayout* hierarchical) : hierarchical_(hierarchical) {}

    const GraphPicture& draw(const GraphStore& g, const LevelState& levels, const ShownResults& shown);
    // The last picture drawn.
    const GraphPicture& picture() const { return picture_; }
    // Counts the layouts made, so that whoever keeps paintings of the graph's
    // own parts knows when they are out of date.
    int layouts_made() const { return layouts_made_; }

private:
    struct Key {
        int vertex_count = 0;
        VertexTable arcs{};
        VertexTable values{};
        bool by_levels = false;
        int last_level = 0;
        VertexTable levels{};
        std::vector<std::vector<int>> columns;

        bool operator==(const Key&) const = default;
    };
    static Key key_of(const GraphStore& g, const LevelState& levels, const std::vector<std::vector<int>>& columns);

    HierarchicalLayout* hierarchical_;
    std::optional<Key> key_;
    GraphPicture graph_alone_;
    GraphPicture picture_;
    int layouts_made_ = 0;
};

// "4 sommets, 4 arcs : 1 vers 2, ...", then the highlighted answers.
std::string describe_graph(const GraphStore& g, const ShownResults& shown);

}  // namespace graphe
