#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace graphe {

// Every file dialog of the program goes through this seam, so that tests
// answer it and a real run shows Qt's dialog. An empty path: cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // "Ouvrir un graphe...": a DOT or GraphML file to open.
    virtual QString open_path(QWidget* parent) = 0;
    // "Enregistrer le graphe sous...": where to save, `suggested` shown
    // first; the path has the extension of the format chosen.
    virtual QString save_path(QWidget* parent, const QString& suggested) = 0;
    // "Enregistrer l'image...": a PNG, SVG or PDF file.
    virtual QString picture_path(QWidget* parent, const QString& suggested) = 0;
    // "Imprimer...": the printer and its settings; false: cancelled.
    virtual bool choose_printer(QWidget* parent, QPrinter& printer) = 0;
};

// Qt's dialogs, in French, with the formats as filters.
class QtFileDialogs final : public FileDialogs {
public:
    QString open_path(QWidget* parent) override;
    QString save_path(QWidget* parent, const QString& suggested) override;
    QString picture_path(QWidget* parent, const QString& suggested) override;
    bool choose_printer(QWidget* parent, QPrinter& printer) override;
};

// `path` with the extension of `filter` ("... (*.gv *.dot)" gives ".gv")
// when it has none.
QString with_extension(const QString& path, const QString& filter);

}  // namespace graphe
