// What the parts of the picture share: its geometry, an arc's shape, the
// space its texts take.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/graph_picture.h"

namespace graphe::picture_parts {

constexpr double kColumnGap = 120;  // between the centres of two level columns, or two ranks
constexpr double kRowGap = 72;      // between the centres of two vertices of a column
constexpr double kMargin = 12;
constexpr double kArrowLength = 10;
constexpr double kArrowHalfWidth = 4.5;
// How near an arc may pass the centre of a vertex that is not its own.
constexpr double kClearance = kVertexRadius + 5;
constexpr double kLoopReach = 3.2 * kVertexRadius;  // distance of a loop's control points
constexpr double kLoopSpread = 0.45;                // half the angle between a loop's feet, radians

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline double length(Point a) { return std::hypot(a.x, a.y); }
inline Point unit(Point a) {
    const double l = length(a);
    return l > 1e-9 ? a * (1 / l) : Point{1, 0};
}
inline Point direction(double angle) { return {std::cos(angle), std::sin(angle)}; }
// The normal on the right of a direction, y growing downwards.
inline Point right_of(Point u) { return {-u.y, u.x}; }

inline double squared_distance_to_segment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double l2 = ab.x * ab.x + ab.y * ab.y;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / l2, 0.0, 1.0) : 0.0;
    const Point d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}

inline bool has_arc(const GraphStore& g, int from, int to) { return g.Mat_Adj[from][to] == 1; }

inline int vertex_count(const GraphStore& g) { return std::clamp<int>(g.Nb_Sommets, 0, kTableBound); }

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

// ---- The answers drawn over the graph

struct Highlight {
    std::string legend;
    std::string name;  // with the path's total, for the description
    std::vector<int> vertices;
    Rgb colour;
};

// ---- Where the vertices go (picture_layout.cpp)

bool level_table_fits(const GraphStore& g, const LevelState& levels);
LayoutRequest rank_request(const GraphStore& g);
bool columns_fit(const GraphStore& g, const std::vector<std::vector<int>>& columns);
std::vector<std::vector<int>> columns_of(const LevelState& levels);
std::vector<Point> level_columns(const GraphStore& g, const std::vector<std::vector<int>>& columns,
                                 std::vector<Caption>& titles);
std::vector<Point> circle(int n);

// ---- The shape of an arc (picture_curves.cpp)

ArrowHead head_at(Point tip, Point from, double length = kArrowLength, double half_width = kArrowHalfWidth);
Shape choose_shape(const GraphStore& g, const std::vector<Point>& centres, int a, int b, bool pairs_as_one = false);

// ---- Texts that keep clear of the vertices and of each other (picture_labels.cpp)

Point tangent_at(const Curve& c, double t);
double half_width_of(const std::string& text, double height);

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

std::optional<Point> place_value(const Shape& s, int arc, const std::string& text, TakenSpace& taken,
                                 const ArcSegments& segments, const std::vector<Point>& centres);

// ---- The answers drawn over the graph (picture_answers.cpp)

std::vector<Highlight> highlights_of(const GraphStore& g, const ShownResults& shown);
void add_highlights(GraphPicture& picture, const GraphStore& g, const std::vector<Point>& centres,
                    const std::vector<Highlight>& highlights);
void add_witness(GraphPicture& picture, const GraphStore& g, const std::vector<Point>& centres, const Witness& w);

}  // namespace graphe::picture_parts
