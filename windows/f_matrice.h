#pragma once

#include <QWidget>

#include "entry/value_editor.h"
#include "windows/toolkit/design.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MatrixGrid;
struct GraphStore;
struct ValueClick;
struct ValueEditorState;

// The value editor: a click on a cell puts Text1 over it; what is typed there
// goes into the cell and Mat_Val when the next cell is clicked. From the
// keyboard, Enter or F2 on the current cell does what a click on it does,
// and a character that can start a number does so too and goes into the box;
// in the box, Enter commits it into its cell and hides it, Escape hides it.
class f_matrice : public QWidget {
    Q_OBJECT
public:
    // The grid's size follows the vertex count once the window loads, and
    // Text1 takes a cell's size and goes over the cell clicked.
    static constexpr ControlDesign kDesign[] = {
        {"b_menu", ControlKind::Button, "<---   &Retour       ", {2880, 360, 1455, 375}, nullptr, 0},
        {"b_r_a_z", ControlKind::Button, "Remise à &Zero", {4440, 360, 1455, 375}, nullptr, 0},
        {"Label1", ControlKind::Label, "Label1", {240, 360, 2055, 375}, nullptr, 0},
        {"Matrice", ControlKind::Grid, "", kValueGrid, nullptr, 0},
        {"Text1", ControlKind::TextBox, "", {4920, 1440, 375, 285}, nullptr, 2},
    };

    f_matrice(GraphStore& store, ValueEditorState& state);

    // The text left in Text1 goes into the cell it was typed for, as a click
    // on another cell would put it there: before Mat_Val is read elsewhere,
    // and when the editor closes. No typed value is dropped.
    void commit_typed_value();

    // The cells again, after the store changed elsewhere (an undo); the box
    // and what is typed in it stay.
    void show_store();

signals:
    // A value was stored in Mat_Val, or the values reset.
    void storeChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    void show_commit(const ValueClick& commit);
    // A key on the grid's current cell that does what a click on it does.
    void click_current_cell();
    bool grid_key(const QKeyEvent& key);
    bool box_key(const QKeyEvent& key);
    // Back to the grid, on the box's cell.
    void return_to_grid();
    // "2 vers 3", the arc of grid row 2, column 3.
    static QString arc(int row, int col);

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
