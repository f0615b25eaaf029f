#pragma once

#include <QImage>
#include <QPainter>

#include "drawing/graph_picture.h"

namespace graphe {

// Paints the picture as the drawing window will: the legend in the top left
// corner, the graph scaled to fit the rest (never more than twice its size),
// in the order the picture lists its parts.
void paint_picture(QPainter& painter, const GraphPicture& picture, const QSize& size);

}  // namespace graphe
