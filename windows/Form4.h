#pragma once

#include <QWidget>

#include "windows/toolkit/design.h"

class QLabel;
class QPushButton;

namespace graphe {

class MatrixGrid;
struct GraphStore;

// Entry by adjacency matrix: a click on a cell, or Space or Enter on the
// current cell, switches the arc from the row's vertex to the column's.
class Form4 : public QWidget {
    Q_OBJECT
public:
    // The grid's size follows the vertex count once the window loads.
    static constexpr ControlDesign kDesign[] = {
        {"Label1", ControlKind::Label, "Remplissage de la matrice...", {120, 240, 2295, 375}, nullptr, 0},
        {"Matrice", ControlKind::Grid, "", {240, 840, 3855, 2175}, nullptr, 0},
        {"b_revenir", ControlKind::Button, "<---    &Retour       ", {3120, 240, 1455, 375}, nullptr, 0},
    };

    explicit Form4(GraphStore& store);

    // The cells again, after the store changed elsewhere (an undo).
    void show_store();

signals:
    void requestMenu();
    // "Dessiner le graphe".
    void requestPicture();
    // An arc was added or removed.
    void storeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Matrice_Click();
    void b_revenir_Click();

    GraphStore& store_;

    QLabel* Label1;
    MatrixGrid* Matrice;
    QPushButton* b_revenir;
};

}  // namespace graphe
