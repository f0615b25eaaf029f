#include "drawing/picture_parts.h"

#include <numbers>

namespace graphe {
namespace picture_parts {

ArrowHead head_at(Point tip, Point from, double length, double half_width) {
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
Shape choose_shape(const GraphStore& g, const std::vector<Point>& centres, int a, int b, bool pairs_as_one) {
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

}  // namespace picture_parts

}  // namespace graphe
