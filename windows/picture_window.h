#pragma once

#include <QImage>
#include <QWidget>
#include <string>

#include "drawing/graph_picture.h"
#include "drawing/picture_painter.h"

class QAction;
class QMimeData;
class QTimer;

namespace graphe {

struct GraphStore;
struct LevelState;

// "Dessin du graphe...": the graph held now, with the answers the analysis
// window shows drawn over it, scaled to the window. The core makes the
// picture; this window paints it, copies it, and says it to screen readers.
// Escape closes it, Ctrl+C or "Copier l'image" copies it (PNG and SVG).
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    // `layout` places the vertices when no level table fits (null: a circle).
    explicit PictureWindow(HierarchicalLayout* layout);

    void draw(const GraphStore& g, const LevelState& levels, const ShownResults& shown);
    const GraphPicture& picture() const { return maker_.picture(); }

    // The picture as the clipboard receives it.
    QMimeData* picture_data();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The picture painted at the window's size, kept until the picture or
    // the size changes: a window passing over this one costs no painting.
    // On screen it may be approximate for a moment (see PicturePainter); the
    // copy never is.
    const QImage& painted(bool may_approximate);
    void copy_picture();

    PictureMaker maker_;
    PicturePainter painter_;
    ShownResults shown_;
    QImage painted_;
    bool approximate_ = false;
    QTimer* exact_;  // paints the approximate picture again once the user pauses
    bool sized_ = false;
    QAction* copy_;
    std::string dot_;  // the graph drawn, as DOT text
};

}  // namespace graphe
