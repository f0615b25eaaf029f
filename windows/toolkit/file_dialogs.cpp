/*
 * Asks the user for file paths and a printer through Qt's dialogs. Both save dialogs hand the
 * filter selected at the end to with_extension(), so a name typed without an extension gets one
 * that fits the chosen format. A cancelled dialog gives an empty path, which passes through
 * unchanged.
 */
#include "windows/toolkit/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QRegularExpression>

namespace graphe {

namespace {

const QString kDot = QStringLiteral("Graphviz DOT (*.gv *.dot)");
const QString kGraphml = QStringLiteral("GraphML (*.graphml)");

}  // namespace

QString with_extension(const QString& path, const QString& filter) {
    // An extension already typed is kept, even one the filter does not list.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    // The first pattern wins: "reseau" with kDot becomes "reseau.gv". A filter holding only "*"
    // has no extension to capture, and the path stays as it is.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(filter);
    return m.hasMatch() ? path + m.captured(1) : path;
}

QString QtFileDialogs::open_path(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Ouvrir un graphe"), QString(),
                                        QStringLiteral("Graphes (*.gv *.dot *.graphml);;") + kDot + ";;" + kGraphml +
                                            QStringLiteral(";;Tous les fichiers (*)"));
}

QString QtFileDialogs::save_path(QWidget* parent, const QString& suggested) {
    // Starts on the format of the suggested name; the dialog then overwrites it with the user's
    // choice.
    QString filter = suggested.endsWith(".graphml", Qt::CaseInsensitive) ? kGraphml : kDot;
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer le graphe sous"), suggested,
                                                      kDot + ";;" + kGraphml, &filter);
    return with_extension(path, filter);
}

QString QtFileDialogs::picture_path(QWidget* parent, const QString& suggested) {
    QString filter = QStringLiteral("Image PNG (*.png)");
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Enregistrer l'image"), suggested,
        QStringLiteral("Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)"), &filter);
    return with_extension(path, filter);
}

bool QtFileDialogs::choose_printer(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer le dessin du graphe"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace graphe
