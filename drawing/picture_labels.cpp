#include "drawing/picture_parts.h"

namespace graphe {
namespace picture_parts {

Point tangent_at(const Curve& c, double t) {
    const double u = 1 - t;
    return (c.control1 - c.start) * (3 * u * u) + (c.control2 - c.control1) * (6 * u * t) +
           (c.end - c.control2) * (3 * t * t);
}

// Digits and plain letters are about 0.6 of their height wide.
double half_width_of(const std::string& text, double height) {
    return 0.3 * height * static_cast<double>(text.size()) + 2;
}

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

}  // namespace picture_parts

}  // namespace graphe
