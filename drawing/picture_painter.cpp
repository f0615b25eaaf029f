/*
 * Paints a graph picture with QPainter, either in one pass or from kept images. frame_of divides
 * the size between the legend and the graph; background and legend are painted unscaled, the rest
 * under the frame's transform. Both ways paint the graph's arcs, the answers' arcs, the vertices,
 * then the values and titles, so that later parts cover earlier ones. PicturePainter keeps the
 * first and last of these as images in two slots and repaints what lies between at each call.
 * last_ marks the slot last filled or matched exactly, which decides the slot to replace and the
 * one to approximate from.
 */
#include "drawing/picture_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <span>

namespace graphe {
namespace {

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }
QPointF at(Point p) { return {p.x, p.y}; }

// Compares just what sets the pen and brush. A new style field that affects either has to be added
// here, or a run would take the style of its first arc throughout.
bool alike(const ArcStroke& a, const ArcStroke& b) {
    return a.colour == b.colour && a.width == b.width && a.dashed == b.dashed;
}

// Arcs drawn alike are painted in a run with one pen, then their heads with
// one brush: a dense graph has thousands, and each change of pen costs.
void paint_arcs(QPainter& painter, std::span<const ArcStroke> arcs, double scale) {
    // A run is a stretch of neighbours in the list, so the painting order is kept: styles A, A, B,
    // A make three runs, not two.
    for (std::size_t first = 0; first < arcs.size();) {
        std::size_t last = first + 1;
        while (last < arcs.size() && alike(arcs[last], arcs[first])) ++last;
        const ArcStroke& style = arcs[first];
        QPen pen(colour(style.colour), style.width, style.dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
        // A line thinner than a pixel once scaled is drawn one pixel wide, by
        // the painter's fast path for such lines.
        if (style.width * scale < 1) {
            // A cosmetic pen ignores the transform: a width of 1.2 at scale 0.5 would be 0.6 of a
            // pixel and is drawn as 1.
            pen.setWidth(1);
            pen.setCosmetic(true);
        }
        painter.setPen(pen);
        // drawPath fills as well as strokes, so a brush left from the previous run's heads would
        // fill the area under each curve.
        painter.setBrush(Qt::NoBrush);
        for (std::size_t k = first; k < last; ++k) {
            const Curve& c = arcs[k].curve;
            QPainterPath path(at(c.start));
            path.cubicTo(at(c.control1), at(c.control2), at(c.end));
            painter.drawPath(path);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(style.colour));
        for (std::size_t k = first; k < last; ++k) {
            const ArrowHead& h = arcs[k].head;
            const QPointF head[] = {at(h.tip), at(h.left), at(h.right)};
            painter.drawPolygon(head, 3);
        }
        first = last;
    }
}

// The font's pixel size is in the painter's current units, so under the frame's transform the text
// scales with the graph. The white box is slightly translucent (220 of 255), as a value may lie on
// its own arc.
void paint_text(QPainter& painter, const Caption& c, const QFont& font, bool boxed) {
    const QFontMetricsF metrics(font);
    QRectF box(0, 0, metrics.horizontalAdvance(QString::fromStdString(c.text)) + 4, metrics.height());
    box.moveCenter(at(c.centre));
    if (boxed) painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setFont(font);
    painter.setPen(colour(kInk));
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(c.text));
}

// frame_of and natural_size measure with this font and paint_legend draws with it; all three must
// share it for the lines to fit.
QFont legend_font() {
    QFont font;
    font.setPixelSize(14);
    return font;
}

// The graph's own arcs come first in the picture's list, the answers' steps
// after them.
std::size_t graph_arc_count(const GraphPicture& picture) {
    std::size_t k = 0;
    while (k < picture.arcs.size() && picture.arcs[k].legend_entry < 0) ++k;
    return k;
}

// The frame only shifts and scales equally both ways, so m11 is the scale itself. A rotation would
// break this.
double scale_of(const PictureFrame& frame) { return frame.graph.m11(); }

// The parts, in the order paint_picture paints them.

void paint_background(QPainter& painter, const QSize& size) { painter.fillRect(QRect(QPoint(0, 0), size), Qt::white); }

// Works in unscaled coordinates, so it has to run outside the graph's transform. Lines start at 8,
// as frame_of assumes: with a line height of 20, their middles are at 18 and 38.
void paint_legend(QPainter& painter, const GraphPicture& picture, const PictureFrame& frame, const QSize& size) {
    const double line = frame.legend_line;
    painter.setFont(legend_font());
    for (std::size_t k = 0; k < picture.legend.size(); ++k) {
        const double y = 8 + line * static_cast<double>(k) + line / 2;
        const LegendEntry& e = picture.legend[k];
        if (e.swatch == Swatch::Disc) {
            painter.setPen(QPen(colour(kInk), 1));
            painter.setBrush(colour(e.colour));
            painter.drawEllipse(QPointF(22, y), 7, 7);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(colour(e.colour), kHighlightWidth,
                                e.swatch == Swatch::DashedLine ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(10, y), QPointF(34, y));
        }
        painter.setPen(colour(kInk));
        painter.drawText(QRectF(42, y - line / 2, size.width() - 50, line), Qt::AlignVCenter,
                         QString::fromStdString(picture.legend[k].text));
    }
}

// Together with paint_answer_arcs this covers the list exactly once, split at the first arc that
// has a legend entry.
void paint_graph_arcs(QPainter& painter, const GraphPicture& picture, const PictureFrame& frame) {
    paint_arcs(painter, std::span(picture.arcs).first(graph_arc_count(picture)), scale_of(frame));
}

void paint_answer_arcs(QPainter& painter, const GraphPicture& picture, const PictureFrame& frame) {
    paint_arcs(painter, std::span(picture.arcs).subspan(graph_arc_count(picture)), scale_of(frame));
}

// The shades of the explanation under the vertices, the vertices, the rings
// of the answers round them, then their numbers.
void paint_vertices(QPainter& painter, const GraphPicture& picture) {
    painter.setPen(Qt::NoPen);
    for (const Shade& s : picture.shades) {
        painter.setBrush(colour(s.colour));
        painter.drawEllipse(at(s.centre), s.radius, s.radius);
    }
    painter.setPen(QPen(colour(kInk), 1.5));
    painter.setBrush(colour(kVertexFill));
    for (const VertexShape& v : picture.vertices) painter.drawEllipse(at(v.centre), kVertexRadius, kVertexRadius);
    // Rings are outlines: with the vertex fill still set they would paint over the vertices.
    painter.setBrush(Qt::NoBrush);
    for (const Ring& r : picture.rings) {
        painter.setPen(QPen(colour(r.colour), kRingWidth));
        painter.drawEllipse(at(r.centre), r.radius, r.radius);
    }
    QFont number_font;
    number_font.setPixelSize(static_cast<int>(kNumberHeight));
    number_font.setBold(true);
    for (const VertexShape& v : picture.vertices) paint_text(painter, {v.label, v.centre}, number_font, false);
}

void paint_values_and_titles(QPainter& painter, const GraphPicture& picture) {
    QFont value_font;
    value_font.setPixelSize(static_cast<int>(kValueHeight));
    for (const Caption& c : picture.values) paint_text(painter, c, value_font, true);
    for (const Caption& c : picture.titles) paint_text(painter, c, value_font, false);
}

// Beyond this many arcs and values, painting the graph's own parts takes
// longer than a redraw may (about 5 microseconds each).
constexpr std::size_t kCostlyParts = 1500;

// Allocated in device pixels but painted in logical ones: 800 by 600 at a ratio of 2 makes an
// image of 1600 by 1200. The transparent fill is needed because a new QImage has undefined
// contents, and the texts' layer is laid over other parts.
QImage layer(const QSize& size, qreal device_pixel_ratio) {
    QImage image(size * device_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

// The legend's sizes are set before the early return, so they hold even when there is no room or
// no graph; the transform is then the identity and has_graph false.
PictureFrame frame_of(const GraphPicture& picture, const QSize& size) {
    PictureFrame frame;
    frame.legend_line = QFontMetricsF(legend_font()).height() + 4;
    frame.legend_height = frame.legend_line * static_cast<double>(picture.legend.size());
    const QRectF area(0, 8 + frame.legend_height, size.width(), size.height() - 8 - frame.legend_height);
    const Box& b = picture.bounds;
    if (b.width() <= 0 || b.height() <= 0 || area.height() <= 0) return frame;
    // With 400 by 300 left and bounds of 100 by 100, the ratios are 4 and 3, and the limit of 2
    // wins.
    const double scale = std::min({area.width() / b.width(), area.height() / b.height(), 2.0});
    // QTransform applies the latest call first: a point is moved so that the bounds' centre is the
    // origin, then scaled, then moved to the middle of the area.
    frame.graph.translate(area.center().x(), area.center().y());
    frame.graph.scale(scale, scale);
    frame.graph.translate(-(b.left + b.right) / 2, -(b.top + b.bottom) / 2);
    frame.has_graph = true;
    return frame;
}

QSize natural_size(const GraphPicture& picture) {
    // A default QSize is -1 by -1, so frame_of finds no room and returns early; only its legend
    // height is used here.
    const PictureFrame frame = frame_of(picture, QSize());
    const Box& b = picture.bounds;
    // Wide enough for the longest legend line, which starts at 42.
    const QFontMetricsF metrics(legend_font());
    double legend_width = 0;
    for (const LegendEntry& e : picture.legend)
        legend_width = std::max(legend_width, 42 + metrics.horizontalAdvance(QString::fromStdString(e.text)) + 10);
    // The 20 added to the height covers the 8 above the legend and some room to spare. Bounds of
    // 300 by 200 without a legend give 320 by 220, which frame_of fits at a scale of 1.06.
    return {std::max(static_cast<int>(b.width()) + 20, static_cast<int>(std::ceil(legend_width))),
            static_cast<int>(b.height()) + 20 + static_cast<int>(std::ceil(frame.legend_height))};
}

void paint_picture(QPainter& painter, const GraphPicture& picture, const QSize& size) {
    const PictureFrame frame = frame_of(picture, size);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_background(painter, size);
    paint_legend(painter, picture, frame, size);
    if (!frame.has_graph) return;
    painter.save();
    // Combined with the transform the painter already has, so a caller's own shift or scale still
    // holds; restore then brings it back.
    painter.setTransform(frame.graph, true);
    paint_graph_arcs(painter, picture, frame);
    paint_answer_arcs(painter, picture, frame);
    paint_vertices(painter, picture);
    paint_values_and_titles(painter, picture);
    painter.restore();
}

const PicturePainter::Layers& PicturePainter::layers_for(const GraphPicture& picture, int graph_version,
                                                         const QSize& size, qreal device_pixel_ratio,
                                                         const PictureFrame& frame) {
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        const Layers& l = layers_[k];
        if (l.graph_version == graph_version && l.size == size && l.device_pixel_ratio == device_pixel_ratio &&
            l.frame == frame)
            return l;
    }
    // Moves on to the slot that last_ does not mark, so the frame used most recently survives. The
    // reference returned points into layers_ and its contents last until that slot is filled
    // again.
    last_ = (last_ + 1) % layers_.size();
    Layers& l = layers_[last_];
    l = {graph_version,
         size,
         device_pixel_ratio,
         frame,
         layer(size, device_pixel_ratio),
         layer(size, device_pixel_ratio)};
    {
        // The inner block ends this painter before the image is used; an image should not be read
        // while a painter is active on it.
        QPainter arcs(&l.arcs);
        arcs.setRenderHint(QPainter::Antialiasing);
        paint_background(arcs, size);
        if (frame.has_graph) {
            arcs.setTransform(frame.graph, true);
            paint_graph_arcs(arcs, picture, frame);
        }
    }
    if (frame.has_graph) {
        QPainter texts(&l.texts);
        texts.setRenderHint(QPainter::Antialiasing);
        texts.setTransform(frame.graph, true);
        paint_values_and_titles(texts, picture);
    }
    return l;
}

// Looks at the slot last_ marks first, then the other; adding the size keeps the unsigned
// subtraction from wrapping. Version and pixel ratio must match, but size and frame may differ. A
// layer without a graph has nothing to scale.
const PicturePainter::Layers* PicturePainter::approximation(int graph_version, qreal device_pixel_ratio) const {
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        const Layers& l = layers_[(last_ + layers_.size() - k) % layers_.size()];
        if (l.graph_version == graph_version && l.device_pixel_ratio == device_pixel_ratio && l.frame.has_graph)
            return &l;
    }
    return nullptr;
}

// Uses layers kept for this very frame, else scales older ones when that is allowed and
// worthwhile, else paints new ones. An approximation is not stored, so successive ones all start
// from a layer properly painted and do not blur further each time.
bool PicturePainter::paint(QPainter& painter, const GraphPicture& picture, int graph_version, const QSize& size,
                           qreal device_pixel_ratio, bool may_approximate) {
    const PictureFrame frame = frame_of(picture, size);
    const Layers* l = nullptr;
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        const Layers& kept = layers_[k];
        if (kept.graph_version == graph_version && kept.size == size && kept.device_pixel_ratio == device_pixel_ratio &&
            kept.frame == frame) {
            l = &kept;
            last_ = k;  // the one painted over last when a frame is new
        }
    }
    // From the frame the layers were painted in to this one: a scale and a
    // shift, the graph's own parts being where they were in the picture.
    QTransform shift;
    const bool costly = picture.arcs.size() + picture.values.size() >= kCostlyParts;
    // Approximating takes all of these: no exact layer, permission, a costly picture, a graph to
    // show and a layer to scale. The last test also ensures that the approximation fetched below
    // is not null.
    const bool exact =
        l || !may_approximate || !costly || !frame.has_graph || !approximation(graph_version, device_pixel_ratio);
    if (!l) {
        if (exact) {
            l = &layers_for(picture, graph_version, size, device_pixel_ratio, frame);
        } else {
            l = approximation(graph_version, device_pixel_ratio);
            // Qt applies the left factor first: from the old frame back to the picture, then into
            // the new frame. Going from scale 1 to scale 2 gives a shift that doubles. For exact
            // layers it stays the identity.
            shift = l->frame.graph.inverted() * frame.graph;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    auto draw_layer = [&](const QImage& image) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(shift, true);
        painter.drawImage(QPointF(0, 0), image);
        painter.restore();
    };
    // A scaled layer may leave part of the size uncovered, so the white has to be painted first.
    // An exact layer brings its own.
    if (!exact) paint_background(painter, size);
    // The arcs' layer is opaque white where nothing is drawn, so it has to come before the legend
    // and everything else.
    draw_layer(l->arcs);
    paint_legend(painter, picture, frame, size);
    if (!frame.has_graph) return exact;
    painter.save();
    painter.setTransform(frame.graph, true);
    paint_answer_arcs(painter, picture, frame);
    paint_vertices(painter, picture);
    painter.restore();
    draw_layer(l->texts);
    return exact;
}

}  // namespace graphe
