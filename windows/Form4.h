#pragma once

#include <QWidget>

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
