#include "drawing/picture_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>

namespace graphe {
namespace {

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }
QPointF at(Point p) { return {p.x, p.y}; }

bool alike(const ArcStroke& a, const ArcStroke& b) {
    return a.colour == b.colour && a.width == b.width && a.dashed == b.dashed;
}

// Arcs drawn alike are painted in a run with one pen, then their heads with
// one brush: a dense graph has thousands, and each change of pen costs.
void paint_arcs(QPainter& painter, const std::vector<ArcStroke>& arcs, double scale) {
    for (std::size_t first = 0; first < arcs.size();) {
        std::size_t last = first + 1;
        while (last < arcs.size() && alike(arcs[last], arcs[first])) ++last;
        const ArcStroke& style = arcs[first];
        QPen pen(colour(style.colour), style.width, style.dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
        // A line thinner than a pixel once scaled is drawn one pixel wide, by
        // the painter's fast path for such lines.
        if (style.width * scale < 1) {
            pen.setWidth(1);
            pen.setCosmetic(true);
        }
        painter.setPen(pen);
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

void paint_text(QPainter& painter, const Caption& c, const QFont& font, bool boxed) {
    const QFontMetricsF metrics(font);
    QRectF box(0, 0, metrics.horizontalAdvance(QString::fromStdString(c.text)) + 4, metrics.height());
    box.moveCenter(at(c.centre));
    if (boxed) painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setFont(font);
    painter.setPen(colour(kInk));
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(c.text));
}

}  // namespace

void paint_picture(QPainter& painter, const GraphPicture& picture, const QSize& size) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);

    QFont legend_font;
    legend_font.setPixelSize(14);
    const QFontMetricsF legend_metrics(legend_font);
    const double line = legend_metrics.height() + 4;
    painter.setFont(legend_font);
    const double legend_height = line * static_cast<double>(picture.legend.size());
    for (std::size_t k = 0; k < picture.legend.size(); ++k) {
        const double y = 8 + line * static_cast<double>(k) + line / 2;
        painter.setPen(QPen(colour(picture.legend[k].colour), kHighlightWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10, y), QPointF(34, y));
        painter.setPen(colour(kInk));
        painter.drawText(QRectF(42, y - line / 2, size.width() - 50, line), Qt::AlignVCenter,
                         QString::fromStdString(picture.legend[k].text));
    }

    const QRectF area(0, 8 + legend_height, size.width(), size.height() - 8 - legend_height);
    const Box& b = picture.bounds;
    if (b.width() <= 0 || b.height() <= 0 || area.height() <= 0) return;
    const double scale = std::min({area.width() / b.width(), area.height() / b.height(), 2.0});
    painter.save();
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-(b.left + b.right) / 2, -(b.top + b.bottom) / 2);

    paint_arcs(painter, picture.arcs, scale);
    painter.setPen(QPen(colour(kInk), 1.5));
    painter.setBrush(colour(kVertexFill));
    for (const VertexShape& v : picture.vertices) painter.drawEllipse(at(v.centre), kVertexRadius, kVertexRadius);
    painter.setBrush(Qt::NoBrush);
    for (const Ring& r : picture.rings) {
        painter.setPen(QPen(colour(r.colour), kRingWidth));
        painter.drawEllipse(at(r.centre), r.radius, r.radius);
    }
    QFont number_font;
    number_font.setPixelSize(static_cast<int>(kNumberHeight));
    number_font.setBold(true);
    for (const VertexShape& v : picture.vertices) paint_text(painter, {v.label, v.centre}, number_font, false);
    QFont value_font;
    value_font.setPixelSize(static_cast<int>(kValueHeight));
    for (const Caption& c : picture.values) paint_text(painter, c, value_font, true);
    for (const Caption& c : picture.titles) paint_text(painter, c, value_font, false);
    painter.restore();
}

}  // namespace graphe
