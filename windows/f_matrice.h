#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MatrixGrid;
struct GraphStore;
struct ValueEditorState;

// The value editor: a click on a cell puts Text1 over it; what is typed there
// goes into the cell and Mat_Val when the next cell is clicked.
class f_matrice : public QWidget {
    Q_OBJECT
public:
    f_matrice(GraphStore& store, ValueEditorState& state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Load();
    void Form_Click();
    void Matrice_Click();
    void b_r_a_z_Click();
    void b_menu_Click();
    void fill_grid();
    void place_text_box();

    GraphStore& store_;
    ValueEditorState& state_;
    bool background_pressed_ = false;
    // Text1 is over the last clicked cell (shown when that cell is in view).
    bool box_shown_ = false;

    QPushButton* b_menu;
    QPushButton* b_r_a_z;
    QLabel* Label1;
    QLineEdit* Text1;
    MatrixGrid* Matrice;
};

}  // namespace graphe
