#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace graphe {

class CellGrid;
struct GraphStore;

// Entry by adjacency matrix: a click on a cell switches the arc from the
// row's vertex to the column's.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(GraphStore& store);

signals:
    void requestMenu();

private:
    void Form_Load();
    void Matrice_Click();
    void b_revenir_Click();

    GraphStore& store_;

    QLabel* Label1;
    CellGrid* Matrice;
    QPushButton* b_revenir;
};

}  // namespace graphe
