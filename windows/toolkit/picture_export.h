#pragma once

#include <QString>

class QPrinter;

namespace graphe {

struct GraphPicture;

// The picture of the graph as a file: PNG, SVG or PDF by the name's
// extension (PNG when it has another), at the picture's own size, so that
// the page holds the drawing and the legend with a margin of 10 pixels and
// nothing else (B-PICTURE-FILE). SVG and PDF are vector drawings. Written
// through QSaveFile; empty on success, else the French message to show.
QString save_picture(const GraphPicture& picture, const QString& path, const QString& title);

// The picture on a printer's page, scaled to fit it, its shape kept.
void print_picture(const GraphPicture& picture, QPrinter& printer);

}  // namespace graphe
