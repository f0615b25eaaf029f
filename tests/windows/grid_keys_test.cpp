// The keys of both matrix grids, as users of every spreadsheet press them.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "tests/support/window_test_support.h"
#include "windows/Form4.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe::testing {
namespace {

class GridKeysTest : public WindowTest {
protected:
    // The grid of window w, active and holding the focus.
    static MatrixGrid* focused_grid(QWidget* w) {
        activate(w);
        MatrixGrid* grid = grid_of(w);
        grid->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(grid->hasFocus());
        return grid;
    }

    // The value editor on 4 vertices, active, its grid holding the focus on
    // cell (1, 2), reached by the keys.
    f_matrice* editor_on_cell_1_2() {
        f_matrice* e = open_editor(4);
        focused_grid(e);
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_Right);
        return e;
    }

    static void expect_current(const MatrixGrid* grid, int row, int col) {
        EXPECT_EQ(grid->Row(), row);
        EXPECT_EQ(grid->Col(), col);
        // In view, whole.
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())))
            << row << "," << col << " out of view";
    }
};

TEST_F(GridKeysTest, KeysMoveTheCurrentCellAmongTheCellsIntoView) {
    Form4* w = open_form4(30);
    MatrixGrid* grid = focused_grid(w);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    } steps[] = {
        {Qt::Key_End, Qt::ControlModifier, 30, 30},  // the current cell as opened, out of view
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {Qt::Key_Up, {}, 1, 1},  // never onto the headers
        {Qt::Key_Left, {}, 1, 1},
        {Qt::Key_Down, {}, 2, 1},
        {Qt::Key_Right, {}, 2, 2},
        {Qt::Key_End, {}, 2, 30},
        {Qt::Key_Right, {}, 2, 30},
        {Qt::Key_Home, {}, 2, 1},
        {Qt::Key_End, Qt::ControlModifier, 30, 30},
        {Qt::Key_Down, {}, 30, 30},
        {Qt::Key_Up, {}, 29, 30},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key | s.modifiers).toString().toStdString());
        press(s.key, s.modifiers);
        expect_current(grid, s.row, s.col);
    }
    press(Qt::Key_PageDown);
    EXPECT_GT(grid->Row(), 10);  // a page of rows at once
    EXPECT_EQ(grid->Col(), 1);
    expect_current(grid, grid->Row(), 1);
    press(Qt::Key_PageUp);
    expect_current(grid, 1, 1);

    // Tab and Shift+Tab leave the grid.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(w, "b_revenir"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    expect_current(grid, 1, 1);
}

TEST_F(GridKeysTest, Form4SpaceOrEnterOnTheCurrentCellIsAClick) {
    GraphStore& g = nav->store();
    g.Mat_Adj[2][2] = 1;  // a loop: the diagonal is never changed here
    g.Mat_Val[1][2] = 7;
    MatrixGrid* grid = focused_grid(open_form4(4));
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Right);

    press(Qt::Key_Space);
    EXPECT_EQ(g.Mat_Adj[1][2], 1);
    EXPECT_EQ(g.Mat_Val[1][2], 1);
    EXPECT_EQ(grid->cell_text(1, 2), "1");
    EXPECT_EQ(grid->cell_back(1, 2), kArcBlue);
    press(Qt::Key_Return);
    EXPECT_EQ(g.Mat_Adj[1][2], 0);
    EXPECT_EQ(g.Mat_Val[1][2], 0);
    EXPECT_EQ(grid->cell_text(1, 2), "0");
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(g.Mat_Adj[1][2], 1);

    press(Qt::Key_Down);
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(g.Mat_Adj[2][2], 1);
    EXPECT_EQ(grid->cell_text(2, 2), "1");
    expect_current(grid, 2, 2);
    EXPECT_EQ(g.Mat_Adj[2][1] + g.Mat_Adj[1][1] + g.Mat_Adj[2][3], 0);
}

// Both windows open with the focus on their grid; Tab goes on to the buttons.
TEST_F(GridKeysTest, WindowsOpenWithTheFocusOnTheirGrid) {
    Form4* w = open_form4(3);
    activate(w);
    EXPECT_EQ(QApplication::focusWidget(), grid_of(w));
    f_matrice* e = open_editor(3);
    activate(e);
    EXPECT_EQ(QApplication::focusWidget(), grid_of(e));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(e, "b_menu"));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(e, "b_r_a_z"));
}

TEST_F(GridKeysTest, EditorTakesValuesTypedOnTheCurrentCell) {
    GraphStore& g = nav->store();
    f_matrice* e = editor_on_cell_1_2();
    MatrixGrid* grid = grid_of(e);
    QLineEdit* box = field(e, "Text1");

    // A digit on the current cell: the box over it, holding the digit and the
    // keys that follow.
    press_keys("12");
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "12");
    EXPECT_TRUE(box->geometry().contains(cell_in(e, grid, 1, 2).center()));
    // Enter commits it into its cell and the box goes, so that the value
    // shows; the grid has the focus again, there.
    press(Qt::Key_Return);
    EXPECT_EQ(g.Mat_Val[1][2], 12);
    EXPECT_EQ(grid->cell_text(1, 2), "12");
    EXPECT_EQ(grid->cell_back(1, 2), kArcBlue);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    expect_current(grid, 1, 2);
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(box->isVisible());

    // F2 on another cell is a click on it: the box goes there, the focus
    // stays on the grid.
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_F2);
    EXPECT_TRUE(box->geometry().contains(cell_in(e, grid, 2, 3).center()));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(g.Mat_Val[1][2], 12);

    // Escape hides the box and keeps its text for the next commit, as a
    // click on the window background does.
    press_keys("-3");
    ASSERT_TRUE(box->hasFocus());
    press(Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->text(), "-3");
    EXPECT_EQ(QApplication::focusWidget(), grid);
    expect_current(grid, 2, 3);
    EXPECT_EQ(g.Mat_Val[2][3], 0);
    press(Qt::Key_Down);
    press(Qt::Key_Return);  // a click on (3, 3): the text goes into (2, 3)
    EXPECT_EQ(g.Mat_Val[2][3], -3);
    EXPECT_EQ(grid->cell_text(2, 3), "-3");
    EXPECT_TRUE(box->geometry().contains(cell_in(e, grid, 3, 3).center()));

    // Other characters start nothing.
    press_keys("x ");
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(box->text(), "");

    // Every character that can start a number does.
    for (const char* start : {"0", "9", "+", "-", ".", "&"}) {
        SCOPED_TRACE(start);
        press(Qt::Key_Escape);
        grid->setFocus();
        press_keys(start);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), start);
        press(Qt::Key_Escape);
    }

    // A mouse click shows the box without giving it the focus.
    click_cell(grid, 4, 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

struct BoxKey {
    const char* name;
    Qt::Key key;
    const char* typed;  // what the box then holds
};

class GridKeysBoxKey : public GridKeysTest, public ::testing::WithParamInterface<BoxKey> {};

// After Enter has stored a value, each key that opens the box on a cell
// brings it back over the current cell, and the value stays stored.
TEST_P(GridKeysBoxKey, EnterShowsTheStoredValueAndAKeyBringsTheBoxBack) {
    const BoxKey& way = GetParam();
    f_matrice* e = editor_on_cell_1_2();
    MatrixGrid* grid = grid_of(e);
    QLineEdit* box = field(e, "Text1");
    press_keys("5");
    press(Qt::Key_Return);
    ASSERT_FALSE(box->isVisible());
    EXPECT_EQ(grid->cell_text(1, 2), "5");

    press(Qt::Key_Down);
    press(way.key);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->geometry().contains(cell_in(e, grid, 2, 2).center()));
    EXPECT_EQ(box->text(), way.typed);
    EXPECT_EQ(nav->store().Mat_Val[1][2], 5);
    EXPECT_EQ(grid->cell_text(1, 2), "5");

    // Back on the cell just stored, the same key shows the box there.
    press(Qt::Key_Escape);
    grid->setFocus();
    press(Qt::Key_Up);
    press(way.key);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->geometry().contains(cell_in(e, grid, 1, 2).center()));
}

INSTANTIATE_TEST_SUITE_P(Rows, GridKeysBoxKey,
                         ::testing::Values(BoxKey{"F2", Qt::Key_F2, ""}, BoxKey{"Enter", Qt::Key_Return, ""},
                                           BoxKey{"a digit", Qt::Key_7, "7"}),
                         ByName{});

// Typed over a cell scrolled out of view, a digit brings the cell and its box
// into view.
TEST_F(GridKeysTest, EditorScrollsTheCurrentCellIntoViewBeforeTyping) {
    f_matrice* e = open_editor(99);
    MatrixGrid* grid = focused_grid(e);
    press(Qt::Key_End, Qt::ControlModifier);  // (99, 99)
    grid->verticalScrollBar()->setValue(0);
    grid->horizontalScrollBar()->setValue(0);
    press_keys("5");
    QLineEdit* box = field(e, "Text1");
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->geometry().contains(cell_in(e, grid, 99, 99).center()));
    press(Qt::Key_Return);
    EXPECT_EQ(nav->store().Mat_Val[99][99], 0);  // the diagonal keeps its value
    press(Qt::Key_Left);
    press_keys("5");
    press(Qt::Key_Return);
    EXPECT_EQ(nav->store().Mat_Val[99][98], 5);
}

}  // namespace
}  // namespace graphe::testing
