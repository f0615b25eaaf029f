#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "windows/toolkit/design.h"

class QLabel;
class QPushButton;

namespace graphe {

class ProgressWindows;
struct AnalysisState;
struct GraphStore;

// "TP 2 ---> N° 1": the circuits, six lines a page. The mouse over a line,
// or a click on it, shows that circuit on the picture of the graph; Down and
// Up choose the next or the previous line from the keyboard, and the line
// chosen is marked (B-CIRCUIT-ROW-KEYS).
class CircuitsTab : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"Label26", ControlKind::Label, "Les circuits du graphe :", {240, 840, 1815, 255}, nullptr, 0},
        {"Label33", ControlKind::BorderedLabel, "", {2280, 840, 735, 255}, nullptr, 0},
        {"Label27", ControlKind::BorderedLabel, "", {240, 1440, 7455, 255}, nullptr, 0},
        {"Label28", ControlKind::BorderedLabel, "", {240, 1920, 7455, 255}, nullptr, 0},
        {"Label29", ControlKind::BorderedLabel, "", {240, 2400, 7455, 255}, nullptr, 0},
        {"Label30", ControlKind::BorderedLabel, "", {240, 2880, 7455, 255}, nullptr, 0},
        {"Label31", ControlKind::BorderedLabel, "", {240, 3360, 7455, 255}, nullptr, 0},
        {"Label32", ControlKind::BorderedLabel, "", {240, 3840, 7455, 255}, nullptr, 0},
        {"b_analyse", ControlKind::Button, "&Analyser le GRPH", {720, 4440, 1695, 495}, nullptr, 0},
        {"b_autre", ControlKind::Button, "Au&tre Resultats", {2520, 4440, 1695, 495}, nullptr, 0},
    };

    CircuitsTab(GraphStore& store, AnalysisState& state, ProgressWindows& progress);

    // "&Analyser le GRPH", the search on a worker thread; false when the
    // user cancelled it, nothing having changed.
    bool run_circuit_analysis();
    // "&Afficher les niveaux" counted the circuits: the count and the lines
    // are not shown.
    void clear_rows();
    // The line under the mouse, else the one selected; empty: none.
    QString shown_circuit() const;

signals:
    // The count and the first lines of a new search, or another page.
    void circuitsListed(const QString& count);
    // The mouse went onto a line, or off it (empty).
    void circuitHovered(const QString& line);
    // A click chose a line, or let it go (empty).
    void circuitChosen(const QString& line);
    // What shown_circuit() gives may have changed.
    void shownCircuitChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void b_analyse_Click();
    void b_autre_Click();
    // The rows show other lines, or none: no row is selected.
    void rows_changed();
    // Hover and clicks on the rows.
    void follow_rows(QObject* watched, QEvent* event);
    // Down (+1) or Up (-1): the next or previous line chosen, Up from the
    // first letting it go.
    void step_row(int step);
    void choose_row(int row);

    GraphStore& store_;
    AnalysisState& state_;
    ProgressWindows& progress_;
    // Rows, 0 for Label27 ... 5 for Label32; -1: none.
    int hovered_ = -1;
    int selected_ = -1;

    QLabel* Label33;
    std::array<QLabel*, 6> rows_;  // Label27 ... Label32
    QPushButton* b_analyse;
    QPushButton* b_autre;
};

}  // namespace graphe
