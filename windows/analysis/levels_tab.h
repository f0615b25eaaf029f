#pragma once

#include <QWidget>
#include <array>

#include "windows/toolkit/design.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class CircuitsTab;
class MessageBoxes;
struct AnalysisState;
struct GraphStore;

// "TP 2 ---> N° 2": the levels of the vertices, six a page. The circuits
// are counted first, on the circuits tab, when no count holds for these arcs.
class LevelsTab : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"Label34", ControlKind::Label, "Les niveaux .... :", {360, 720, 1455, 255}, nullptr, 0},
        {"Label35", ControlKind::Label, "Niveau 0 ............................", {360, 1320, 2055, 255}, nullptr, 0},
        {"Text11", ControlKind::TextBox, "", {2520, 1320, 3615, 285}, nullptr, 0},
        {"Label36", ControlKind::Label, "Niveau 1 ............................", {360, 1800, 2055, 255}, nullptr, 0},
        {"Text12", ControlKind::TextBox, "", {2520, 1800, 3615, 285}, nullptr, 0},
        {"Label37", ControlKind::Label, "Niveau 2 ............................", {360, 2280, 2055, 255}, nullptr, 0},
        {"Text13", ControlKind::TextBox, "", {2520, 2280, 3615, 285}, nullptr, 0},
        {"Label38", ControlKind::Label, "Niveau 3............................", {360, 2760, 2055, 255}, nullptr, 0},
        {"Text14", ControlKind::TextBox, "", {2520, 2760, 3615, 285}, nullptr, 0},
        {"Label39", ControlKind::Label, "Niveau 4 ............................", {360, 3240, 2055, 255}, nullptr, 0},
        {"Text15", ControlKind::TextBox, "", {2520, 3240, 3615, 285}, nullptr, 0},
        {"Label40", ControlKind::Label, "Niveau 5 ............................", {360, 3720, 2055, 255}, nullptr, 0},
        {"Text16", ControlKind::TextBox, "", {2520, 3720, 3615, 285}, nullptr, 0},
        {"b_afficher_niveau", ControlKind::Button, "&Afficher les niveaux", {840, 4560, 1815, 495}, nullptr, 0},
        {"b_autre_niveau", ControlKind::Button, "Au&tre resultats", {2760, 4560, 1815, 495}, nullptr, 0},
    };

    LevelsTab(GraphStore& store, AnalysisState& state, MessageBoxes& boxes, CircuitsTab& circuits);

signals:
    // A level table was computed for the current arcs.
    void levelsComputed();
    // A page of levels is shown, the first or another.
    void levelsShown();

private:
    void b_afficher_niveau_Click();
    void b_autre_niveau_Click();

    GraphStore& store_;
    AnalysisState& state_;
    MessageBoxes& boxes_;
    CircuitsTab& circuits_;

    std::array<QLabel*, 6> titles_;     // Label35 ... Label40
    std::array<QLineEdit*, 6> levels_;  // Text11 ... Text16
    QPushButton* b_afficher_niveau;
    QPushButton* b_autre_niveau;
};

}  // namespace graphe
