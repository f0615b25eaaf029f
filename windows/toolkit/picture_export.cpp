/*
 * Renders a graph picture to a file or a printer, with paint_picture doing the drawing in each
 * case. For a file, the whole image is first made in memory by the function for its format, and
 * only then written to disk, so a rendering that yields nothing never touches the target.
 */
#include "windows/toolkit/picture_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "drawing/picture_painter.h"
#include "windows/toolkit/layout.h"

namespace graphe {

namespace {

QByteArray png_of(const GraphPicture& picture, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        paint_picture(painter, picture, size);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svg_of(const GraphPicture& picture, QSize size, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    generator.setDescription(qs(picture.description));
    {
        // The generator finishes the document when its painter ends, so bytes is complete only
        // after this block.
        QPainter painter(&generator);
        paint_picture(painter, picture, size);
    }
    return bytes;
}

QByteArray pdf_of(const GraphPicture& picture, QSize size, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("graphe"));
    // One point a pixel: the page is the picture's size.
    writer.setResolution(72);
    // At 72 dots an inch a 300 by 200 picture gets a page of 300 by 200 points. ExactMatch keeps
    // Qt from snapping to a standard size that is merely close.
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    {
        QPainter painter(&writer);
        paint_picture(painter, picture, size);
    }
    buffer.close();
    return bytes;
}

}  // namespace

QString save_picture(const GraphPicture& picture, const QString& path, const QString& title) {
    const QSize size = natural_size(picture);
    // Lower-cased, so "a.SVG" is written as SVG too; the path itself is left as given.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QByteArray bytes = suffix == "svg"   ? svg_of(picture, size, title)
                             : suffix == "pdf" ? pdf_of(picture, size, title)
                                               : png_of(picture, size);
    QSaveFile file(path);
    // Until commit succeeds the data is in a temporary file, so a failure at any step leaves an
    // earlier file of that name as it was.
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    return QStringLiteral("L'image n'a pas pu être enregistrée dans « %1 ».").arg(QFileInfo(path).fileName());
}

void print_picture(const GraphPicture& picture, QPrinter& printer) {
    const QSize size = natural_size(picture);
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller ratio fits both ways: a 500 by 400 picture on a 1000 by 1400 page gives 2 and
    // 3.5, so it is drawn at 2, as 1000 by 800.
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.scale(scale, scale);
    paint_picture(painter, picture, size);
}

}  // namespace graphe
