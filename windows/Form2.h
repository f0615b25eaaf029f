#pragma once

#include <QWidget>

#include "windows/toolkit/design.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MessageBoxes;
struct GraphStore;
struct MenuOutcome;

// The start-up menu: the vertex count and the three ways on. The count is
// stored before the window asks to be left.
class Form2 : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"Shape1", ControlKind::Shape, "", {240, 360, 3135, 2775}, nullptr, 0},
        {"Label1", ControlKind::Label, "Nombre de sommet :", {600, 720, 1575, 375}, nullptr, 0},
        {"Text1", ControlKind::TextBox, "", {2520, 720, 495, 285}, nullptr, 2},
        {"b_matrice", ControlKind::Button, "Par &Matrice", {480, 1200, 1215, 495}, nullptr, 0},
        {"b_ok", ControlKind::Button, "Par &Liste", {1920, 1200, 1215, 495}, nullptr, 0},
        {"b_analyse", ControlKind::Button, "A&nalyse", {480, 1800, 2655, 495}, nullptr, 0},
        {"b_annul", ControlKind::Button, "&Quitter", {480, 2400, 2655, 495}, nullptr, 0},
    };

    Form2(GraphStore& store, MessageBoxes& boxes);

    // Retour_Menu: the count of the run, shown and no longer editable.
    void lock_count(int count);

signals:
    void requestList();
    void requestMatrix();
    void requestAnalysis();
    // "&Quitter" answered Yes.
    void requestQuit();

private:
    void b_ok_Click();
    void b_matrice_Click();
    void b_analyse_Click();
    void b_annul_Click();
    void apply(const MenuOutcome& outcome);

    GraphStore& store_;
    MessageBoxes& boxes_;

    QFrame* Shape1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* b_matrice;
    QPushButton* b_ok;
    QPushButton* b_analyse;
    QPushButton* b_annul;
};

}  // namespace graphe
