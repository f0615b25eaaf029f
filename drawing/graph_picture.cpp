#include "drawing/graph_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "analysis/circuits.h"
#include "model/valeur_texte.h"

namespace graphe {
namespace {

constexpr double kColumnGap = 120;  // between the centres of two level columns, or two ranks
constexpr double kRowGap = 72;      // between the centres of two vertices of a column
constexpr double kMargin = 12;
constexpr double kArrowLength = 10;
constexpr double kArrowHalfWidth = 4.5;
// How near an arc may pass the centre of a vertex that is not its own.
constexpr double kClearance = kVertexRadius + 5;
constexpr double kLoopReach = 3.2 * kVertexRadius;  // distance of a loop's control points
constexpr double kLoopSpread = 0.45;                // half the angle between a loop's feet, radians

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double length(Point a) { return std::hypot(a.x, a.y); }
Point unit(Point a) {
    const double l = length(a);
    return l > 1e-9 ? a * (1 / l) : Point{1, 0};
}
Point direction(double angle) { return {std::cos(angle), std::sin(angle)}; }
// The normal on the right of a direction, y growing downwards.
Point right_of(Point u) { return {-u.y, u.x}; }

double squared_distance_to_segment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double l2 = ab.x * ab.x + ab.y * ab.y;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / l2, 0.0, 1.0) : 0.0;
    const Point d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}

bool has_arc(const GraphStore& g, int from, int to) { return g.Mat_Adj[from][to] == 1; }

int vertex_count(const GraphStore& g) { return std::clamp<int>(g.Nb_Sommets, 0, kTableBound); }

// ---- Where the vertices go

bool level_table_fits(const GraphStore& g, const LevelState& levels) {
    const int n = vertex_count(g);
    if (n == 0 || !levels.arcs.matches(g) || levels.Dernier_Niveau < 0 || levels.Dernier_Niveau > kTableBound)
        return false;
    std::array<bool, kTableSize> placed{};
    int placed_count = 0;
    for (int L = 0; L <= levels.Dernier_Niveau; ++L) {
        const int count = levels.Niveaux[L][0];
        if (count < 1 || count > kTableBound) return false;
        for (int k = 1; k <= count; ++k) {
            const int v = levels.Niveaux[L][k];
            if (v < 1 || v > n || placed[v]) return false;
            placed[v] = true;
            ++placed_count;
        }
    }
    return placed_count == n;
}

LayoutRequest rank_request(const GraphStore& g) {
    LayoutRequest request;
    const int n = vertex_count(g);
    request.vertex_count = n;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j && has_arc(g, i, j)) request.arcs.emplace_back(i, j);
    request.rank_gap = kColumnGap;
    request.vertex_gap = kRowGap;
    return request;
}

// Every vertex in exactly one column.
bool columns_fit(const GraphStore& g, const std::vector<std::vector<int>>& columns) {
    const int n = vertex_count(g);
    if (n == 0 || columns.empty()) return false;
    std::vector<bool> placed(n + 1, false);
    int placed_count = 0;
    for (const std::vector<int>& column : columns) {
        if (column.empty()) return false;
        for (int v : column) {
            if (v < 1 || v > n || placed[v]) return false;
            placed[v] = true;
            ++placed_count;
        }
    }
    return placed_count == n;
}

std::vector<std::vector<int>> columns_of(const LevelState& levels) {
    std::vector<std::vector<int>> columns;
    for (int L = 0; L <= levels.Dernier_Niveau; ++L)
        columns.emplace_back(levels.Niveaux[L].begin() + 1, levels.Niveaux[L].begin() + 1 + levels.Niveaux[L][0]);
    return columns;
}

// One column per level, left to right; a level's vertices top to bottom in
// the level's order, each column centred on the same line.
std::vector<Point> level_columns(const GraphStore& g, const std::vector<std::vector<int>>& columns,
                                 std::vector<Caption>& titles) {
    std::vector<Point> centres(vertex_count(g));
    std::size_t tallest = 0;
    for (const std::vector<int>& column : columns) tallest = std::max(tallest, column.size());
    const double top = -(static_cast<double>(tallest) - 1) * kRowGap / 2;
    for (std::size_t L = 0; L < columns.size(); ++L) {
        const std::vector<int>& column = columns[L];
        const double x = static_cast<double>(L) * kColumnGap;
        for (std::size_t k = 0; k < column.size(); ++k)
            centres[column[k] - 1] = {
                x, (static_cast<double>(k) - (static_cast<double>(column.size()) - 1) / 2.0) * kRowGap};
        titles.push_back(
            {"Niveau " + integer_text(static_cast<long long>(L)), {x, top - kVertexRadius - kValueHeight}});
    }
    return centres;
}

// Vertex 1 at the top, then clockwise, neighbours a row gap apart.
std::vector<Point> circle(int n) {
    std::vector<Point> centres(n);
    if (n == 1) return centres;
    const double radius = std::max(3 * kVertexRadius, kRowGap / 2 / std::sin(std::numbers::pi / n));
    for (int v = 0; v < n; ++v) centres[v] = direction(-std::numbers::pi / 2 + 2 * std::numbers::pi * v / n) * radius;
    return centres;
}

// ---- The shape of an arc

struct Shape {
    Curve curve;
    ArrowHead head;
    bool loop = false;
    // The side of the curve its value goes on: +1 on the right of the way
    // the arc runs, -1 on its left.
    double value_side = 1;
    bool value_may_cross = false;  // to the other side, when the first is taken
    Point loop_axis;               // the way a loop points, where its value goes
    double bend = 0;               // h of arc_shape
};

ArrowHead head_at(Point tip, Point from, double length = kArrowLength, double half_width = kArrowHalfWidth) {
    const Point back = unit(tip - from);
    const Point base = tip - back * length;
    const Point side = right_of(back) * half_width;
    return {tip, base - side, base + side};
}

// From the border of a to the border of b, bent by h towards the right of
// the way a -> b (a straight line for h = 0); a quadratic curve through the
// control point q, written as a cubic one.
Shape arc_shape(Point a, Point b, double h) {
    const Point n = right_of(unit(b - a));
    const Point q = (a + b) * 0.5 + n * h;
    const Point start = a + unit(q - a) * kVertexRadius;
    const Point tip = b + unit(q - b) * kVertexRadius;
    Shape s;
    s.head = head_at(tip, q);
    const Point base = tip - unit(tip - q) * kArrowLength;
    s.curve = {start, start + (q - start) * (2.0 / 3), base + (q - base) * (2.0 / 3), base};
    // A bent arc has its value outside its bend, so that the two values of a
    // pair stay apart; a straight one above it, or left of it when upright.
    if (h != 0)
        s.value_side = h > 0 ? 1 : -1;
    else
        s.value_side = (n.y < 0 || (n.y == 0 && n.x < 0)) ? 1 : -1;
    return s;
}

// A small arc leaving the vertex towards `angle` and coming back to it.
Shape loop_shape(Point c, double angle) {
    const Point start = c + direction(angle - kLoopSpread) * kVertexRadius;
    const Point tip = c + direction(angle + kLoopSpread) * kVertexRadius;
    const Point c1 = c + direction(angle - 1.4 * kLoopSpread) * kLoopReach;
    const Point c2 = c + direction(angle + 1.4 * kLoopSpread) * kLoopReach;
    Shape s;
    s.head = head_at(tip, c2);
    s.curve = {start, c1, c2, tip - unit(tip - c2) * kArrowLength};
    s.loop = true;
    s.loop_axis = direction(angle);
    return s;
}

// The middle of the widest free angle around the vertex, free of its arcs and
// of the vertices close to it; straight up when nothing is around.
double loop_angle(const GraphStore& g, const std::vector<Point>& centres, int v) {
    std::vector<double> taken;
    const Point c = centres[v - 1];
    for (int w = 1; w <= static_cast<int>(centres.size()); ++w) {
        if (w == v) continue;
        const Point d = centres[w - 1] - c;
        if (has_arc(g, v, w) || has_arc(g, w, v) || length(d) < 5 * kVertexRadius)
            taken.push_back(std::atan2(d.y, d.x));
    }
    if (taken.empty()) return -std::numbers::pi / 2;
    std::sort(taken.begin(), taken.end());
    double best_gap = taken.front() + 2 * std::numbers::pi - taken.back();
    double best = taken.back() + best_gap / 2;
    for (std::size_t k = 1; k < taken.size(); ++k)
        if (taken[k] - taken[k - 1] > best_gap) {
            best_gap = taken[k] - taken[k - 1];
            best = taken[k - 1] + best_gap / 2;
        }
    return best;
}

// How far the curve keeps from every vertex but its own two, less the
// clearance: negative when it runs over one.
double margin_from_vertices(const Curve& curve, const std::vector<Point>& centres, int a, int b) {
    Box box{std::min({curve.start.x, curve.control1.x, curve.control2.x, curve.end.x}) - kClearance,
            std::min({curve.start.y, curve.control1.y, curve.control2.y, curve.end.y}) - kClearance,
            std::max({curve.start.x, curve.control1.x, curve.control2.x, curve.end.x}) + kClearance,
            std::max({curve.start.y, curve.control1.y, curve.control2.y, curve.end.y}) + kClearance};
    constexpr int kSegments = 24;
    std::array<Point, kSegments + 1> points;
    bool sampled = false;
    double nearest = kClearance * kClearance * 4;  // squared
    for (int w = 1; w <= static_cast<int>(centres.size()); ++w) {
        const Point p = centres[w - 1];
        // The curve lies inside its control points' box: vertices out of it are clear.
        if (w == a || w == b || !box.contains(p)) continue;
        if (!sampled) {
            for (int k = 0; k <= kSegments; ++k) points[k] = curve.at(static_cast<double>(k) / kSegments);
            sampled = true;
        }
        for (int k = 0; k < kSegments; ++k)
            nearest = std::min(nearest, squared_distance_to_segment(p, points[k], points[k + 1]));
    }
    return std::sqrt(nearest) - kClearance;
}

// An arc goes straight when nothing is in its way; the two arcs of a pair
// each bend to their own right, so they never cross; an arc bends further,
// to one side then the other, to go round a vertex in its way.
Shape choose_shape(const GraphStore& g, const std::vector<Point>& centres, int a, int b, bool pairs_as_one = false) {
    const Point pa = centres[a - 1];
    if (a == b) return loop_shape(pa, loop_angle(g, centres, a));
    const Point pb = centres[b - 1];
    // The two arcs of a pair on one line, one head at each end: the second
    // takes the first one's line the other way (B-PICTURE-PAIRS).
    if (pairs_as_one && has_arc(g, b, a) && b < a) {
        const Shape first = choose_shape(g, centres, b, a, true);
        Shape s = arc_shape(pa, pb, -first.bend);
        s.value_may_cross = true;
        return s;
    }
    const double d = length(pb - pa);
    static constexpr double kPairBends[] = {0.2, 0.35, 0.5};
    static constexpr double kSingleBends[] = {0, 0.2, -0.2, 0.4, -0.4, 0.6, -0.6};
    const bool pair = has_arc(g, b, a) && !pairs_as_one;
    const double* bends = pair ? kPairBends : kSingleBends;
    const int count = static_cast<int>(pair ? std::size(kPairBends) : std::size(kSingleBends));
    Shape best;
    double best_margin = -1e300;
    for (int k = 0; k < count; ++k) {
        const double h = pair ? std::max(bends[k] * d, kVertexRadius) : bends[k] * d;
        Shape s = arc_shape(pa, pb, h);
        s.bend = h;
        // Inside a pair's bend runs the other arc of the pair.
        s.value_may_cross = !pair;
        const double margin = margin_from_vertices(s.curve, centres, a, b);
        if (margin >= 0) return s;
        if (margin > best_margin) {
            best_margin = margin;
            best = s;
        }
    }
    return best;
}

// ---- Texts that keep clear of the vertices and of each other

Point tangent_at(const Curve& c, double t) {
    const double u = 1 - t;
    return (c.control1 - c.start) * (3 * u * u) + (c.control2 - c.control1) * (6 * u * t) +
           (c.end - c.control2) * (3 * t * t);
}

// Digits and plain letters are about 0.6 of their height wide.
double half_width_of(const std::string& text, double height) {
    return 0.3 * height * static_cast<double>(text.size()) + 2;
}

// The boxes taken by the vertices and the texts placed so far, filed by the
// cells of a grid, so that each of a dense graph's thousands of values is
// checked against its neighbours only.
class TakenSpace {
public:
    void take(Point centre, double half_width, double half_height) {
        const Box box = box_of(centre, half_width, half_height);
        for_cells(box, [&](long long cell) { cells_[cell].push_back(box); });
    }

    bool is_free(Point centre, double half_width, double half_height) const {
        const Box box = box_of(centre, half_width, half_height);
        bool free = true;
        for_cells(box, [&](long long cell) {
            const auto found = cells_.find(cell);
            if (found == cells_.end()) return;
            for (const Box& other : found->second)
                if (box.left < other.right && other.left < box.right && box.top < other.bottom &&
                    other.top < box.bottom)
                    free = false;
        });
        return free;
    }

private:
    static constexpr double kCell = 48;

    static Box box_of(Point c, double half_width, double half_height) {
        return {c.x - half_width, c.y - half_height, c.x + half_width, c.y + half_height};
    }

    template <typename Visit>
    static void for_cells(const Box& box, Visit visit) {
        const long long x0 = static_cast<long long>(std::floor(box.left / kCell));
        const long long x1 = static_cast<long long>(std::floor(box.right / kCell));
        const long long y0 = static_cast<long long>(std::floor(box.top / kCell));
        const long long y1 = static_cast<long long>(std::floor(box.bottom / kCell));
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y) visit(x * 1000003 + y);
    }

    std::unordered_map<long long, std::vector<Box>> cells_;
};

// The arcs' curves as short segments, filed by the cells they cross, so that
// a value's place is checked against the arcs near it only.
class ArcSegments {
public:
    static constexpr int kSegments = 12;

    void add(int arc, const Curve& c) {
        Point previous = c.start;
        for (int k = 1; k <= kSegments; ++k) {
            const Point next = c.at(static_cast<double>(k) / kSegments);
            const std::size_t index = segments_.size();
            segments_.push_back({previous, next, arc});
            const long long x0 = cell(std::min(previous.x, next.x)), x1 = cell(std::max(previous.x, next.x));
            const long long y0 = cell(std::min(previous.y, next.y)), y1 = cell(std::max(previous.y, next.y));
            for (long long x = x0; x <= x1; ++x)
                for (long long y = y0; y <= y1; ++y) cells_[key(x, y)].push_back(index);
            previous = next;
        }
    }

    // The distance from p to arc `own`, and whether every other arc keeps
    // further from p than it.
    bool nearest_is(Point p, int own, const Curve& own_curve) const {
        double own_distance = 1e300;
        Point previous = own_curve.start;
        for (int k = 1; k <= kSegments; ++k) {
            const Point next = own_curve.at(static_cast<double>(k) / kSegments);
            own_distance = std::min(own_distance, squared_distance_to_segment(p, previous, next));
            previous = next;
        }
        const double reach = std::sqrt(own_distance);
        const long long x0 = cell(p.x - reach), x1 = cell(p.x + reach);
        const long long y0 = cell(p.y - reach), y1 = cell(p.y + reach);
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y) {
                const auto found = cells_.find(key(x, y));
                if (found == cells_.end()) continue;
                for (std::size_t index : found->second) {
                    const Segment& s = segments_[index];
                    if (s.arc != own && squared_distance_to_segment(p, s.a, s.b) <= own_distance) return false;
                }
            }
        return true;
    }

private:
    struct Segment {
        Point a, b;
        int arc;
    };
    static constexpr double kCell = 40;
    static long long cell(double v) { return static_cast<long long>(std::floor(v / kCell)); }
    static long long key(long long x, long long y) { return x * 1000003 + y; }

    std::vector<Segment> segments_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

bool clear_of_vertices(Point p, const std::vector<Point>& centres) {
    for (Point c : centres)
        if (length(p - c) <= kVertexRadius + 2) return false;
    return true;
}

// Beside the middle of its arc, else a little further along it, nearer or
// further from it, else on the other side when it may, else on the arc: the
// first place free of the other texts, off every vertex and nearer its own
// arc than any other;
// where other texts take every such place, the first such place; none when
// no place is nearer its own arc (B-PICTURE-VALUES).
std::optional<Point> place_value(const Shape& s, int arc, const std::string& text, TakenSpace& taken,
                                 const ArcSegments& segments, const std::vector<Point>& centres) {
    const double half_width = half_width_of(text, kValueHeight);
    const double half_height = kValueHeight / 2 + 1;
    auto beside = [&](Point p, Point away, double gap) {
        return p + away * (std::abs(away.x) * half_width + std::abs(away.y) * half_height + gap);
    };
    std::vector<Point> places;
    if (s.loop) {
        for (double gap : {3.0, 8.0}) places.push_back(beside(s.curve.at(0.5), s.loop_axis, gap));
    } else {
        static constexpr double kAlong[] = {0.5, 0.38, 0.62, 0.26, 0.74, 0.15, 0.85};
        for (double side : {s.value_side, -s.value_side}) {
            for (double gap : {3.0, 0.0})
                for (double t : kAlong)
                    places.push_back(beside(s.curve.at(t), right_of(unit(tangent_at(s.curve, t))) * side, gap));
            if (!s.value_may_cross) break;
        }
        // Where arcs crowd, on its own arc, over it in its box.
        for (double t : kAlong) places.push_back(s.curve.at(t));
    }
    std::optional<Point> fitting;
    for (Point p : places) {
        if (!clear_of_vertices(p, centres) || !segments.nearest_is(p, arc, s.curve)) continue;
        if (taken.is_free(p, half_width, half_height)) {
            fitting = p;
            break;
        }
        if (!fitting) fitting = p;
    }
    if (fitting) taken.take(*fitting, half_width, half_height);
    return fitting;
}

// ---- The answers drawn over the graph

struct Highlight {
    std::string legend;
    std::string name;  // with the path's total, for the description
    std::vector<int> vertices;
    Rgb colour;
};

bool all_vertices(const GraphStore& g, const std::vector<int>& vertices) {
    return !vertices.empty() &&
           std::all_of(vertices.begin(), vertices.end(), [&](int v) { return v >= 1 && v <= vertex_count(g); });
}

// The values the paths count, step by step (B-PICTURE-LEGEND).
long long path_total(const GraphStore& g, const std::vector<int>& path) {
    long long total = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) total += g.Mat_Val[path[k]][path[k + 1]];
    return total;
}

// The answers whose texts are the program's own and name vertices of the
// graph, in legend order: the circuit, then the paths (B-PICTURE-ANSWERS).
std::vector<Highlight> highlights_of(const GraphStore& g, const ShownResults& shown) {
    std::vector<Highlight> out;
    const std::vector<int> circuit = circuit_vertices(shown.circuit);
    if (all_vertices(g, circuit)) out.push_back({"Circuit : " + shown.circuit, "Circuit", circuit, kCircuitColour});
    const char* kind = !shown.goal ? "" : *shown.goal == PathGoal::Greatest ? "MAX " : "MIN ";
    for (int p = 0; p < kShownPaths; ++p) {
        const std::vector<int> path = path_vertices(shown.paths[p]);
        if (!all_vertices(g, path)) continue;
        const std::string name =
            "Chemin " + std::string(kind) + integer_text(p + 1) + " (valeur " + integer_text(path_total(g, path)) + ")";
        // The legend drops the field's blank at the end.
        const std::string& text = shown.paths[p];
        out.push_back({name + " : " + text.substr(0, text.size() - 1), name, path, kPathColours[p]});
    }
    return out;
}

void add_highlights(GraphPicture& picture, const GraphStore& g, const std::vector<Point>& centres,
                    const std::vector<Highlight>& highlights) {
    const int n = vertex_count(g);
    // Answers sharing an arc are stacked, the first widest, so that each
    // shows as a band of its colour.
    std::vector<int> uses(kTableSize * kTableSize, 0);
    std::vector<std::vector<int>> steps(highlights.size());
    for (std::size_t h = 0; h < highlights.size(); ++h) {
        const std::vector<int>& vs = highlights[h].vertices;
        for (std::size_t k = 0; k + 1 < vs.size(); ++k) {
            const int key = vs[k] * kTableSize + vs[k + 1];
            if (std::find(steps[h].begin(), steps[h].end(), key) != steps[h].end()) continue;
            steps[h].push_back(key);
            ++uses[key];
        }
    }
    std::vector<int> drawn(kTableSize * kTableSize, 0);
    std::vector<int> rings(n + 1, 0);
    const std::size_t graph_arcs = picture.arcs.size();
    for (std::size_t h = 0; h < highlights.size(); ++h) {
        const Highlight& hl = highlights[h];
        picture.legend.push_back({hl.legend, hl.colour});
        const int entry = static_cast<int>(picture.legend.size()) - 1;
        for (int key : steps[h]) {
            const int a = key / kTableSize;
            const int b = key % kTableSize;
            std::size_t base = 0;
            while (base < graph_arcs && (picture.arcs[base].from != a || picture.arcs[base].to != b)) ++base;
            ArcStroke step;
            if (base < graph_arcs) {
                step = picture.arcs[base];
            } else {
                const Shape s = choose_shape(g, centres, a, b);
                step = {a, b, s.curve, s.head, {}, 0, -1, true};
            }
            step.colour = hl.colour;
            step.width = kHighlightWidth * (uses[key] - drawn[key]++);
            // A wide stroke needs a head to match, or its end shows beside the tip.
            step.head = head_at(step.head.tip, (step.head.left + step.head.right) * 0.5, kArrowLength + step.width,
                                kArrowHalfWidth + step.width / 2);
            step.legend_entry = entry;
            picture.arcs.push_back(step);
        }
        std::vector<int> visited;
        for (int v : hl.vertices) {
            if (std::find(visited.begin(), visited.end(), v) != visited.end()) continue;
            visited.push_back(v);
            const double radius = kVertexRadius + 2 + kRingWidth / 2 + kRingWidth * rings[v]++;
            picture.rings.push_back({v, entry, centres[v - 1], radius, hl.colour});
        }
    }
}

// The facts of the explanation, after the answers (B-PICTURE-WITNESS).
void add_witness(GraphPicture& picture, const GraphStore& g, const std::vector<Point>& centres, const Witness& w) {
    const int n = vertex_count(g);
    const std::size_t graph_arcs =
        std::count_if(picture.arcs.begin(), picture.arcs.end(), [](const ArcStroke& a) { return a.legend_entry < 0; });
    std::size_t with_arcs = 0;
    // Facts on one arc are stacked, the first widest, and a vertex named
    // shows round its component's shade: each stays in sight.
    std::unordered_map<int, int> uses;
    for (const WitnessMark& m : w.marks)
        for (const Arc& a : m.arcs) ++uses[a.from * kTableSize + a.to];
    for (const WitnessMark& m : w.marks) {
        const int entry = static_cast<int>(picture.legend.size());
        Swatch swatch = Swatch::Line;
        const Rgb arc_colour = kWitnessArcColours[with_arcs % kWitnessArcColours.size()];
        if (!m.arcs.empty()) ++with_arcs;
        Rgb colour = arc_colour;
        if (m.kind == WitnessMarkKind::MissingArc) swatch = Swatch::DashedLine;
        if (m.kind == WitnessMarkKind::Vertices) {
            swatch = Swatch::Disc;
            colour = kWitnessShade;
        }
        if (m.kind == WitnessMarkKind::Components) {
            swatch = Swatch::Disc;
            colour = kComponentShades[0];
        }
        bool drawn = false;
        for (const Arc& a : m.arcs) {
            if (a.from < 1 || a.from > n || a.to < 1 || a.to > n) continue;
            ArcStroke stroke;
            std::size_t base = 0;
            while (base < graph_arcs && (picture.arcs[base].from != a.from || picture.arcs[base].to != a.to)) ++base;
            if (m.kind == WitnessMarkKind::Arc && base < graph_arcs) {
                stroke = picture.arcs[base];
            } else {
                // A missing arc bends as it would beside its reverse.
                GraphStore with_arc = g;
                with_arc.Mat_Adj[a.from][a.to] = 1;
                const Shape s = choose_shape(with_arc, centres, a.from, a.to);
                stroke = {a.from, a.to, s.curve, s.head, {}, 0, -1, true};
            }
            stroke.colour = arc_colour;
            stroke.width = kHighlightWidth / 2 + kArcWidth + 3 * --uses[a.from * kTableSize + a.to];
            stroke.dashed = m.kind == WitnessMarkKind::MissingArc || base >= graph_arcs;
            stroke.legend_entry = entry;
            picture.arcs.push_back(stroke);
            drawn = true;
        }
        for (std::size_t k = 0; k < m.groups.size(); ++k)
            for (int v : m.groups[k]) {
                if (v < 1 || v > n) continue;
                const Rgb shade = m.kind == WitnessMarkKind::Components ? kComponentShades[k % kComponentShades.size()]
                                                                        : kWitnessShade;
                const double radius = m.kind == WitnessMarkKind::Vertices ? kShadeRadius + 6 : kShadeRadius;
                picture.shades.push_back({v, entry, centres[v - 1], shade, radius});
                drawn = true;
            }
        if (drawn) picture.legend.push_back({m.legend, colour, swatch});
    }
}

// ---- The frame

void include(Box& box, Point p, double reach) {
    box.left = std::min(box.left, p.x - reach);
    box.top = std::min(box.top, p.y - reach);
    box.right = std::max(box.right, p.x + reach);
    box.bottom = std::max(box.bottom, p.y + reach);
}

void include_text(Box& box, const Caption& c, double height) {
    const double half_width = half_width_of(c.text, height);
    include(box, {c.centre.x - half_width, c.centre.y}, height / 2 + 2);
    include(box, {c.centre.x + half_width, c.centre.y}, height / 2 + 2);
}

Box bounds_of(const GraphPicture& p) {
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const VertexShape& v : p.vertices) include(box, v.centre, kVertexRadius);
    for (const ArcStroke& a : p.arcs) {
        for (Point q : {a.curve.start, a.curve.control1, a.curve.control2, a.curve.end}) include(box, q, a.width / 2);
        for (Point q : {a.head.tip, a.head.left, a.head.right}) include(box, q, a.width / 2);
    }
    for (const Ring& r : p.rings) include(box, r.centre, r.radius + kRingWidth / 2);
    for (const Shade& s : p.shades) include(box, s.centre, s.radius);
    for (const Caption& c : p.values) include_text(box, c, kValueHeight);
    for (const Caption& c : p.titles) include_text(box, c, kValueHeight);
    if (box.left > box.right) box = {0, 0, 0, 0};
    return {box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin};
}

std::string vertices_in_words(const std::vector<int>& vertices) {
    std::string s;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        if (k > 0) s += " vers ";
        s += integer_text(vertices[k]);
    }
    return s;
}

}  // namespace

Point Curve::at(double t) const {
    const double u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

std::vector<std::pair<int, int>> arcs_without_circuits(const LayoutRequest& request) {
    const int n = request.vertex_count;
    std::vector<std::vector<int>> successors(std::max(n, 0) + 1);
    for (auto [from, to] : request.arcs)
        if (from >= 1 && from <= n && to >= 1 && to <= n && from != to) successors[from].push_back(to);
    for (auto& s : successors) std::sort(s.begin(), s.end());
    enum class Mark { New, Open, Done };
    std::vector<Mark> mark(successors.size(), Mark::New);
    std::vector<std::pair<int, int>> arcs;
    // Depth first without recursion: (vertex, next successor to try).
    std::vector<std::pair<int, std::size_t>> stack;
    for (int root = 1; root <= n; ++root) {
        if (mark[root] != Mark::New) continue;
        mark[root] = Mark::Open;
        stack.emplace_back(root, 0);
        while (!stack.empty()) {
            auto& [v, next] = stack.back();
            if (next == successors[v].size()) {
                mark[v] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const int w = successors[v][next++];
            if (mark[w] == Mark::Open) {
                arcs.emplace_back(w, v);
                continue;
            }
            arcs.emplace_back(v, w);
            if (mark[w] == Mark::New) {
                mark[w] = Mark::Open;
                stack.emplace_back(w, 0);
            }
        }
    }
    std::sort(arcs.begin(), arcs.end());
    arcs.erase(std::unique(arcs.begin(), arcs.end()), arcs.end());
    return arcs;
}

long long rank_layout_size(const LayoutRequest& request) {
    const int n = std::max(request.vertex_count, 0);
    const std::vector<std::pair<int, int>> arcs = arcs_without_circuits(request);
    // Longest-path ranks, the vertices taken in an order of the arcs.
    std::vector<std::vector<int>> successors(n + 1);
    std::vector<int> unranked_predecessors(n + 1, 0);
    for (auto [from, to] : arcs) {
        successors[from].push_back(to);
        ++unranked_predecessors[to];
    }
    std::vector<int> rank(n + 1, 0);
    std::vector<int> ready;
    for (int v = 1; v <= n; ++v)
        if (unranked_predecessors[v] == 0) ready.push_back(v);
    for (std::size_t k = 0; k < ready.size(); ++k)
        for (int w : successors[ready[k]]) {
            rank[w] = std::max(rank[w], rank[ready[k]] + 1);
            if (--unranked_predecessors[w] == 0) ready.push_back(w);
        }
    long long size = n;
    for (auto [from, to] : arcs) size += rank[to] - rank[from] - 1;
    return size;
}

LayoutKind choose_layout(const GraphStore& g, const LevelState& levels, const std::vector<std::vector<int>>& columns) {
    if (vertex_count(g) == 0) return LayoutKind::Circle;
    if (columns_fit(g, columns) || level_table_fits(g, levels)) return LayoutKind::Levels;
    const LayoutRequest request = rank_request(g);
    if (request.vertex_count >= 4 && static_cast<int>(request.arcs.size()) > kDenseArcsPerVertex * request.vertex_count)
        return LayoutKind::Circle;
    if (rank_layout_size(request) > kRankLayoutBound) return LayoutKind::Circle;
    return LayoutKind::Hierarchical;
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
        if (centres.size() != static_cast<std::size_t>(n)) picture.layout = LayoutKind::Circle;
    }
    if (picture.layout == LayoutKind::Circle) centres = circle(n);

    TakenSpace taken;
    for (int v = 1; v <= n; ++v) {
        picture.vertices.push_back({v, centres[v - 1], integer_text(v)});
        taken.take(centres[v - 1], kVertexRadius, kVertexRadius);
    }
    for (const Caption& t : picture.titles) taken.take(t.centre, half_width_of(t.text, kValueHeight), kValueHeight / 2);
    // On a circle the two arcs of a pair share one line when their values
    // read the same on it (B-PICTURE-PAIRS).
    const bool pairs_as_one = picture.layout == LayoutKind::Circle;
    // Values all alike say nothing arc by arc: one title says them
    // (B-PICTURE-VALUES).
    std::optional<long long> common_value;
    bool values_alike = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (!has_arc(g, i, j)) continue;
            if (common_value && *common_value != g.Mat_Val[i][j]) values_alike = false;
            common_value = g.Mat_Val[i][j];
        }
    std::vector<Shape> shapes;
    std::vector<int> line_of;  // the arc whose line each arc's is: its own, or its pair's on one line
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
        const Box box = bounds_of(picture);
        const std::string text = "Chaque arc vaut " + integer_text(*common_value);
        picture.titles.push_back({text, {(box.left + box.right) / 2, box.bottom + kValueHeight}});
    }
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const int i = picture.arcs[k].from;
        const int j = picture.arcs[k].to;
        if (g.Mat_Val[i][j] <= 0 || values_alike) continue;  // B-PICTURE-VALUES
        // A pair on one line with one value shows it once.
        if (i > j && pairs_as_one && has_arc(g, j, i) && g.Mat_Val[i][j] == g.Mat_Val[j][i]) continue;
        const std::string value = integer_text(g.Mat_Val[i][j]);
        if (const std::optional<Point> at = place_value(shapes[k], line_of[k], value, taken, segments, centres))
            picture.values.push_back({value, *at, i, j});
    }
    picture.bounds = bounds_of(picture);
    picture.description = describe_graph(g, {});
    return picture;
}

GraphPicture with_answers(const GraphPicture& graph_alone, const GraphStore& g, const ShownResults& shown) {
    GraphPicture picture = graph_alone;
    const std::vector<Highlight> highlights = highlights_of(g, shown);
    if (highlights.empty() && shown.witness.marks.empty()) return picture;
    std::vector<Point> centres;
    centres.reserve(picture.vertices.size());
    for (const VertexShape& v : picture.vertices) centres.push_back(v.centre);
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

const GraphPicture& PictureMaker::draw(const GraphStore& g, const LevelState& levels, const ShownResults& shown) {
    Key key = key_of(g, levels, shown.witness.columns);
    if (!key_ || !(*key_ == key)) {
        graph_alone_ = draw_graph_alone(g, levels, hierarchical_, shown.witness.columns);
        key_ = std::move(key);
        ++layouts_made_;
    }
    picture_ = with_answers(graph_alone_, g, shown);
    return picture_;
}

std::string describe_graph(const GraphStore& g, const ShownResults& shown) {
    const int n = vertex_count(g);
    if (n == 0) return "Aucun sommet.";
    std::string arcs;
    int count = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (!has_arc(g, i, j)) continue;
            arcs += count++ ? ", " : " : ";
            arcs += integer_text(i) + " vers " + integer_text(j);
            if (g.Mat_Val[i][j] > 0) arcs += " (valeur " + integer_text(g.Mat_Val[i][j]) + ")";
        }
    std::string s = integer_text(n) + (n == 1 ? " sommet, " : " sommets, ");
    if (count == 0)
        s += "aucun arc.";
    else
        s += integer_text(count) + (count == 1 ? " arc" : " arcs") + arcs + ".";
    for (const Highlight& h : highlights_of(g, shown)) s += " " + h.name + " : " + vertices_in_words(h.vertices) + ".";
    for (const WitnessMark& m : shown.witness.marks) s += " " + m.legend + ".";
    return s;
}

}  // namespace graphe
