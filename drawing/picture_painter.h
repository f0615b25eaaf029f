#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTransform>

#include <array>

#include "drawing/graph_picture.h"

namespace graphe {

// The legend in the top left corner, one line per answer, and the graph
// scaled to fit the room left below it (never more than twice its size).
struct PictureFrame {
    double legend_line = 0;  // the height of one line of the legend
    double legend_height = 0;
    QTransform graph;  // from the picture's unit to the size painted
    bool has_graph = false;

    bool operator==(const PictureFrame&) const = default;
};

PictureFrame frame_of(const GraphPicture& picture, const QSize& size);

// The size at which the graph is drawn at its own scale, legend included.
QSize natural_size(const GraphPicture& picture);

// The whole picture onto any device: an image, an SVG, a printer.
void paint_picture(QPainter& painter, const GraphPicture& picture, const QSize& size);

// The picture painted again and again at a window's size: the graph's own
// arcs, and its values and titles, are kept painted for the last two frames
// (one with a legend, one without, say), so that an answer shown or hidden
// repaints only the answers, the vertices and their numbers.
class PicturePainter {
public:
    // `graph_version` changes whenever the graph's own parts do. In a frame
    // not kept, and when `may_approximate`, the graph's own parts last painted
    // in another frame are scaled to this one, a dense graph's tenth of a
    // second saved: it returns false then, and the picture is to be painted
    // again without approximation once the user pauses.
    bool paint(QPainter& painter, const GraphPicture& picture, int graph_version, const QSize& size,
               qreal device_pixel_ratio, bool may_approximate);

private:
    struct Layers {
        int graph_version = -1;
        QSize size;
        qreal device_pixel_ratio = 0;
        PictureFrame frame;
        QImage arcs;   // white, then the graph's own arcs
        QImage texts;  // the values and the titles, on nothing
    };
    const Layers* approximation(int graph_version, qreal device_pixel_ratio) const;
    const Layers& layers_for(const GraphPicture& picture, int graph_version, const QSize& size,
                             qreal device_pixel_ratio, const PictureFrame& frame);

    std::array<Layers, 2> layers_;
    std::size_t last_ = 0;
};

}  // namespace graphe
