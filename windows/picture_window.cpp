#include "windows/picture_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QTimer>
#include <algorithm>

#include "analysis/levels.h"
#include "drawing/picture_painter.h"
#include "files/graph_document.h"
#include "model/graph_store.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/picture_entry.h"

namespace graphe {
namespace {

const QSize kSmallest(480, 360);

}  // namespace

PictureWindow::PictureWindow(HierarchicalLayout* layout) : QWidget(nullptr), maker_(layout) {
    setObjectName("PictureWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    // It shows the run's graph, it is no part of the run: the run ends when
    // the last designed window closes, as it did (B-PICTURE-WINDOW).
    setAttribute(Qt::WA_QuitOnClose, false);
    // Painted whole from its image: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Dessin du graphe..."));
    // It takes the keys itself, and a screen reader reads it on focus.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    setMinimumSize(200, 150);
    resize(kSmallest);

    copy_ = new QAction(QStringLiteral("Copier l'image"), this);
    copy_->setObjectName("copy_picture");
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WindowShortcut);
    addAction(copy_);
    connect(copy_, &QAction::triggered, this, &PictureWindow::copy_picture);

    exact_ = new QTimer(this);
    exact_->setSingleShot(true);
    exact_->setInterval(250);
    connect(exact_, &QTimer::timeout, this, [this] {
        painted(false);
        update();
    });
}

void PictureWindow::draw(const GraphStore& g, const LevelState& levels, const ShownResults& shown) {
    const int layouts_made = maker_.layouts_made();
    maker_.draw(g, levels, shown);
    dot_ = dot_text(document_of(g));
    // The mouse over a row that shows the same answer again changes nothing.
    if (sized_ && maker_.layouts_made() == layouts_made && shown_ == shown) return;
    shown_ = shown;
    setAccessibleDescription(qs(picture().description));
    if (!sized_) {
        // The first picture at its own size, within the screen.
        sized_ = true;
        const QSize wanted = natural_size(picture());
        QSize room = screen() ? screen()->availableSize() * 0.8 : QSize(1024, 768);
        room = room.expandedTo(kSmallest);
        resize(wanted.expandedTo(kSmallest).boundedTo(room));
    }
    painted_ = QImage();
    update();
}

const QImage& PictureWindow::painted(bool may_approximate) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (painted_.size() != pixels || painted_.devicePixelRatio() != ratio || (approximate_ && !may_approximate)) {
        painted_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        painted_.setDevicePixelRatio(ratio);
        QPainter painter(&painted_);
        approximate_ = !painter_.paint(painter, picture(), maker_.layouts_made(), size(), ratio, may_approximate);
        // Each approximate picture puts the exact one off: while the mouse
        // moves over the rows, or the window is resized, none is painted.
        if (approximate_)
            exact_->start();
        else
            exact_->stop();
    }
    return painted_;
}

void PictureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), painted(true));
}

void PictureWindow::resizeEvent(QResizeEvent* event) {
    painted_ = QImage();
    QWidget::resizeEvent(event);
}

void PictureWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // The menu key opens the context menu through the platform; Shift+F10
    // is the other key users know for it.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        popup_menu(this, actions(), mapToGlobal(rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureWindow::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center());
    // "Copier l'image" first, then what the application adds.
    popup_menu(this, actions(), at);
}

QMimeData* PictureWindow::picture_data() {
    auto* mime = new QMimeData;
    const QImage& image = painted(false);
    mime->setImageData(image);
    QByteArray png;
    QBuffer png_buffer(&png);
    png_buffer.open(QIODevice::WriteOnly);
    image.save(&png_buffer, "PNG");
    mime->setData(QStringLiteral("image/png"), png);

    QByteArray svg;
    QBuffer svg_buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg_buffer);
    generator.setSize(size());
    generator.setViewBox(QRect(QPoint(0, 0), size()));
    generator.setTitle(windowTitle());
    generator.setDescription(accessibleDescription());
    {
        QPainter painter(&generator);
        paint_picture(painter, picture(), size());
    }
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    // The graph in words and as DOT, for a text or another graph tool.
    mime->setText(accessibleDescription());
    mime->setData(QStringLiteral("text/vnd.graphviz"), QByteArray::fromStdString(dot_));
    return mime;
}

// B-PICTURE-COPY.
void PictureWindow::copy_picture() { QGuiApplication::clipboard()->setMimeData(picture_data()); }

}  // namespace graphe
