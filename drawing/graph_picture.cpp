/*
 * Turns a graph into a list of shapes with coordinates, in two stages. The first chooses a layout,
 * places the vertices, draws every arc, and only then looks for room for the values, since each
 * value has to avoid what is already there. The second copies that result and lays the answers
 * shown over it, then measures the bounds and writes the description again. PictureMaker keeps the
 * first stage between calls and repeats it only when its key changes, so a new answer over the
 * same graph costs only the second stage.
 */
#include "drawing/graph_picture.h"

#include "drawing/picture_parts.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

using namespace picture_parts;

// ---- The frame

void include(Box& box, Point p, double reach) {
    box.left = std::min(box.left, p.x - reach);
    box.top = std::min(box.top, p.y - reach);
    box.right = std::max(box.right, p.x + reach);
    box.bottom = std::max(box.bottom, p.y + reach);
}

// The text is taken in by the middles of its two ends, each with half the height and 2 units
// around it. For a height of 12 the box therefore reaches 8 above and below the centre line, and 8
// beyond each end.
void include_text(Box& box, const Caption& c, double height) {
    const double half_width = half_width_of(c.text, height);
    include(box, {c.centre.x - half_width, c.centre.y}, height / 2 + 2);
    include(box, {c.centre.x + half_width, c.centre.y}, height / 2 + 2);
}

Box bounds_of(const GraphPicture& p) {
    // The box starts inside out, so the first part included sets all four sides.
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const VertexShape& v : p.vertices) include(box, v.centre, kVertexRadius);
    for (const ArcStroke& a : p.arcs) {
        // A cubic curve stays within the hull of its four points, so including the control points
        // holds the whole curve without sampling it. The box may come out a little larger than the
        // curve needs.
        for (Point q : {a.curve.start, a.curve.control1, a.curve.control2, a.curve.end}) include(box, q, a.width / 2);
        for (Point q : {a.head.tip, a.head.left, a.head.right}) include(box, q, a.width / 2);
    }
    for (const Ring& r : p.rings) include(box, r.centre, r.radius + kRingWidth / 2);
    for (const Shade& s : p.shades) include(box, s.centre, s.radius);
    for (const Caption& c : p.values) include_text(box, c, kValueHeight);
    for (const Caption& c : p.titles) include_text(box, c, kValueHeight);
    // Still inside out means that nothing was included. The zero box, once the margin is added,
    // gives finite bounds around the origin.
    if (box.left > box.right) box = {0, 0, 0, 0};
    return {box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin};
}

}  // namespace

using namespace picture_parts;

// The four weights add up to 1 for every t: at 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and 1 the
// point is exactly start and end.
Point Curve::at(double t) const {
    const double u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

GraphPicture draw_graph_alone(const GraphStore& g, const LevelState& levels, HierarchicalLayout* hierarchical,
                              const std::vector<std::vector<int>>& columns) {
    const int n = vertex_count(g);
    GraphPicture picture;
    picture.layout = choose_layout(g, levels, columns);
    std::vector<Point> centres;
    if (picture.layout == LayoutKind::Levels) {
        // The steps the explanation gives are the levels of the arcs as they are now.
        centres = level_columns(g, columns_fit(g, columns) ? columns : columns_of(levels), picture.titles);
    } else if (picture.layout == LayoutKind::Hierarchical) {
        if (hierarchical) centres = hierarchical->place(rank_request(g));
        // No layout object, a failed layout and a wrong number of centres all end here, because
        // the code below reads centres[v - 1] for every vertex up to n.
        if (centres.size() != static_cast<std::size_t>(n)) picture.layout = LayoutKind::Circle;
    }
    // A separate test and not an else, so that a hierarchical layout given up just above also gets
    // its circle.
    if (picture.layout == LayoutKind::Circle) centres = circle(n);

    TakenSpace taken;
    for (int v = 1; v <= n; ++v) {
        picture.vertices.push_back({v, centres[v - 1], integer_text(v)});
        // Vertices and titles take their space before any value is placed.
        taken.take(centres[v - 1], kVertexRadius, kVertexRadius);
    }
    for (const Caption& t : picture.titles) taken.take(t.centre, half_width_of(t.text, kValueHeight), kValueHeight / 2);
    // On a circle the two arcs of a pair share one line when their values
    // read the same on it (B-PICTURE-PAIRS).
    const bool pairs_as_one = picture.layout == LayoutKind::Circle;
    // Values all alike say nothing arc by arc: one title says them
    // (B-PICTURE-VALUES).
    std::optional<long long> common_value;
    // Each value is compared with that of the arc before it, and one difference settles it: 5, 5,
    // 7 turns false at the third arc. Without arcs this stays true, but common_value is then
    // empty.
    bool values_alike = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (!has_arc(g, i, j)) continue;
            if (common_value && *common_value != g.Mat_Val[i][j]) values_alike = false;
            common_value = g.Mat_Val[i][j];
        }
    std::vector<Shape> shapes;
    std::vector<int> line_of;  // the arc whose line each arc's is: its own, or its pair's on one line
    // A flat table with n + 1 columns, read at i * (n + 1) + j so that vertex numbers serve
    // directly as indices; -1 until the arc has been met.
    std::vector<int> index_of((n + 1) * (n + 1), -1);
    ArcSegments segments;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (!has_arc(g, i, j)) continue;
            const bool as_one = pairs_as_one && (values_alike || g.Mat_Val[i][j] == g.Mat_Val[j][i]);
            const Shape s = choose_shape(g, centres, i, j, as_one);
            const int k = static_cast<int>(shapes.size());
            index_of[i * (n + 1) + j] = k;
            line_of.push_back(as_one && i > j && has_arc(g, j, i) ? index_of[j * (n + 1) + i] : k);
            segments.add(line_of.back(), s.curve);
            shapes.push_back(s);
            picture.arcs.push_back({i, j, s.curve, s.head, kArcBlue, kArcWidth, -1, false});
        }
    if (values_alike && common_value && *common_value > 0 && picture.arcs.size() > 1) {
        // The title goes under all that is drawn so far, so the bounds are measured here for its
        // place and once more at the end to take it in.
        const Box box = bounds_of(picture);
        const std::string text = "Chaque arc vaut " + integer_text(*common_value);
        picture.titles.push_back({text, {(box.left + box.right) / 2, box.bottom + kValueHeight}});
    }
    // A second pass, because place_value needs the segments of all the arcs. Entry k of shapes,
    // line_of and picture.arcs is the same arc.
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const int i = picture.arcs[k].from;
        const int j = picture.arcs[k].to;
        if (g.Mat_Val[i][j] <= 0 || values_alike) continue;  // B-PICTURE-VALUES
        // A pair on one line with one value shows it once.
        if (i > j && pairs_as_one && has_arc(g, j, i) && g.Mat_Val[i][j] == g.Mat_Val[j][i]) continue;
        const std::string value = integer_text(g.Mat_Val[i][j]);
        // A value that finds no place is left out of the drawing; describe_graph still says it.
        if (const std::optional<Point> at = place_value(shapes[k], line_of[k], value, taken, segments, centres))
            picture.values.push_back({value, *at, i, j});
    }
    picture.bounds = bounds_of(picture);
    picture.description = describe_graph(g, {});
    return picture;
}

// Works on a copy, so graph_alone can serve again for the next answers. With nothing to show, the
// copy keeps the bounds and description it came with.
GraphPicture with_answers(const GraphPicture& graph_alone, const GraphStore& g, const ShownResults& shown) {
    GraphPicture picture = graph_alone;
    const std::vector<Highlight> highlights = highlights_of(g, shown);
    if (highlights.empty() && shown.witness.marks.empty()) return picture;
    std::vector<Point> centres;
    centres.reserve(picture.vertices.size());
    for (const VertexShape& v : picture.vertices) centres.push_back(v.centre);
    // The highlights must come before the witness: add_highlights takes every arc already in the
    // picture for one of the graph's own.
    add_highlights(picture, g, centres, highlights);
    add_witness(picture, g, centres, shown.witness);
    picture.bounds = bounds_of(picture);
    picture.description = describe_graph(g, shown);
    return picture;
}

GraphPicture draw_graph(const GraphStore& g, const LevelState& levels, const ShownResults& shown,
                        HierarchicalLayout* hierarchical) {
    return with_answers(draw_graph_alone(g, levels, hierarchical, shown.witness.columns), g, shown);
}

// The level table and the columns enter the key only when they fit the graph. Changes in a table
// that does not fit leave the key equal and cause no new layout. Whatever else draw_graph_alone
// comes to depend on must be added here, or an old layout would be kept.
PictureMaker::Key PictureMaker::key_of(const GraphStore& g, const LevelState& levels,
                                       const std::vector<std::vector<int>>& columns) {
    Key key;
    key.vertex_count = vertex_count(g);
    key.arcs = g.Mat_Adj;
    key.values = g.Mat_Val;
    key.by_levels = level_table_fits(g, levels);
    if (key.by_levels) {
        key.last_level = levels.Dernier_Niveau;
        key.levels = levels.Niveaux;
    }
    if (columns_fit(g, columns)) key.columns = columns;
    return key;
}

// The reference returned is to picture_, which the next call overwrites.
const GraphPicture& PictureMaker::draw(const GraphStore& g, const LevelState& levels, const ShownResults& shown) {
    Key key = key_of(g, levels, shown.witness.columns);
    if (!key_ || !(*key_ == key)) {
        graph_alone_ = draw_graph_alone(g, levels, hierarchical_, shown.witness.columns);
        // Stored only once the layout is made: if drawing throws, the old key still matches the
        // old picture.
        key_ = std::move(key);
        ++layouts_made_;
    }
    picture_ = with_answers(graph_alone_, g, shown);
    return picture_;
}

}  // namespace graphe
