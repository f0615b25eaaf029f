#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "tests/support/window_test_support.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe::testing {
namespace {

using MatrixWindowTest = WindowTest;

TEST_F(MatrixWindowTest, Form4ShowsTheArcsOfTheStore) {
    // Arcs as the successor-list window writes them, a loop among them.
    GraphStore& g = nav->store();
    g.Mat_Adj[1][2] = 1;
    g.Mat_Adj[3][1] = 1;
    g.Mat_Adj[2][2] = 1;
    Form4* w = open_form4(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Remplissage par matrice...");
    EXPECT_EQ(button(w, "b_revenir")->text(), "<---    &Retour       ");
    EXPECT_EQ(label(w, "Label1")->text(), "Remplissage de la matrice...");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(w->pos(), QPoint(106, 106));

    MatrixGrid* grid = grid_of(w);
    ASSERT_EQ(grid->Rows(), 4);
    ASSERT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->cell_text(0, 0), "");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(grid->cell_text(0, k), QString::number(k));
        EXPECT_EQ(grid->cell_text(k, 0), QString::number(k));
    }
    expect_cell(grid, 1, 2, "1", true);
    expect_cell(grid, 3, 1, "1", true);
    expect_cell(grid, 2, 2, "1", true);
    expect_cell(grid, 2, 1, "0", false);
    expect_cell(grid, 1, 3, "0", false);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 3);
}

// The names of a cell's header cells. Qt makes them anew for each call and
// leaves them to the caller, who hands them to its cache to be deleted.
QStringList header_names(const QList<QAccessibleInterface*>& headers) {
    QStringList names;
    for (QAccessibleInterface* h : headers) {
        names << h->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(h));
    }
    return names;
}

// What a screen reader reads: a table of the cells, with the vertex numbers
// as row and column headers, the clicked cell selected and focused.
TEST_F(MatrixWindowTest, BothGridsAreTablesWithTheirCellsAndHeaders) {
    GraphStore& g = nav->store();
    g.Mat_Adj[1][2] = 1;
    g.Mat_Val[2][3] = 12;
    Form4* form4 = open_form4(3);
    f_matrice* editor = open_editor(3);
    const struct {
        QWidget* window;
        const char* cells[3][3];
    } cases[] = {
        {form4, {{"0", "1", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}},
        {editor, {{"0", "0", "0"}, {"0", "0", "12"}, {"0", "0", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        MatrixGrid* grid = grid_of(c.window);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->role(), QAccessible::Table);
        QAccessibleTableInterface* table = view->tableInterface();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 3);
        ASSERT_EQ(table->columnCount(), 3);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                QAccessibleInterface* cell = table->cellAt(r, k);
                ASSERT_NE(cell, nullptr) << r << "," << k;
                EXPECT_EQ(cell->text(QAccessible::Name),
                          QString("%1 vers %2 : %3").arg(r + 1).arg(k + 1).arg(c.cells[r][k]))
                    << r << "," << k;
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                EXPECT_EQ(header_names(place->rowHeaderCells()), QStringList{QString::number(r + 1)});
                EXPECT_EQ(header_names(place->columnHeaderCells()), QStringList{QString::number(k + 1)});
            }

        c.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        click_cell(grid, 2, 3);
        ASSERT_EQ(table->selectedCellCount(), 1);
        QAccessibleTableCellInterface* selected = table->selectedCells()[0]->tableCellInterface();
        EXPECT_EQ(selected->rowIndex(), 1);
        EXPECT_EQ(selected->columnIndex(), 2);
        EXPECT_TRUE(table->cellAt(1, 2)->state().focused);
    }
}

// The current cell is shown by a focus frame: its arc blue is never painted
// over by a selection colour.
TEST_F(MatrixWindowTest, TheCurrentCellKeepsItsOwnColour) {
    nav->store().Mat_Adj[1][2] = 1;
    Form4* w = open_form4(3);
    MatrixGrid* grid = grid_of(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    grid->setFocus();
    click_cell(grid, 1, 2);  // removes the arc
    click_cell(grid, 1, 2);  // and adds it again: blue, current and focused
    ASSERT_TRUE(grid->hasFocus());
    ASSERT_EQ(grid->Row(), 1);
    ASSERT_EQ(grid->Col(), 2);
    const QImage shot = grid->grab().toImage();
    for (const auto& [row, col, colour] : {std::tuple{1, 2, kArcBlue}, {1, 3, QColor(Qt::white)}}) {
        // Inside the cell, off its text and off the focus frame.
        const QPoint spot = shown_cell(grid, row, col).topLeft() + QPoint(3, 12);
        EXPECT_EQ(QColor(shot.pixel(spot * shot.devicePixelRatio())), colour) << row << "," << col;
    }
}

struct SizeCase {
    int n;
    QSize form4, editor, grid;  // pixels: client sizes, or outer ones where `outer`
    bool scrolls, outer;
};

const SizeCase size_cases[] = {
    {10, {399, 262}, {466, 435}, {190, 190}, false, false},
    {11, {321, 268}, {409, 441}, {206, 206}, false, false},  // 100 twips taller, widened to hold the buttons
    {13, {305, 302}, {409, 475}, {240, 240}, false, false},  // Form4 1400 twips narrower: its button fits
    {27, {539, 535}, {606, 708}, {473, 473}, false, false},  // every cell shown
    {28, {px(8000), px(8000)}, {px(8000), px(8000)}, {466, 433}, true, true},  // outer 8000 x 8000
    {99, {px(8000), px(8000)}, {px(8000), px(8000)}, {466, 433}, true, true},
};

// The outside of a window as its platform frames it (Qt's offscreen
// platform draws a frame of its own around every window).
void expect_size(QWidget* w, QSize size, bool outer) {
    if (outer) {
        EXPECT_EQ(w->frameGeometry().size(), size);
        EXPECT_EQ(w->size(), size - (w->frameGeometry().size() - w->geometry().size()));
    } else {
        EXPECT_EQ(w->size(), size);
    }
}

class MatrixWindowSize : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MatrixWindowSize, WindowsAreSizedByTheVertexCount) {
    const SizeCase& c = GetParam();
    Form4* w = open_form4(c.n);
    ASSERT_NE(w, nullptr);
    expect_size(w, c.form4, c.outer);
    EXPECT_EQ(grid_of(w)->size(), c.grid);
    EXPECT_EQ(grid_of(w)->verticalScrollBar()->maximum() > 0, c.scrolls);
    EXPECT_EQ(grid_of(w)->horizontalScrollBar()->maximum() > 0, c.scrolls);

    f_matrice* e = open_editor(c.n);
    expect_size(e, c.editor, c.outer);
    EXPECT_EQ(grid_of(e)->size(), c.grid);
    EXPECT_EQ(grid_of(e)->verticalScrollBar()->maximum() > 0, c.scrolls);

    // A size the user gives is kept.
    w->resize(620, 580);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(620, 580));
}

std::string vertices_name(const ::testing::TestParamInfo<SizeCase>& row) {
    return std::to_string(row.param.n) + "_vertices";
}

INSTANTIATE_TEST_SUITE_P(Rows, MatrixWindowSize, ::testing::ValuesIn(size_cases), vertices_name);

// No control is cut by its own window, whatever the vertex count, also after
// "Remise à &Zero".
class MatrixWindowControls : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(MatrixWindowControls, EveryControlLiesInsideItsWindow) {
    const int n = GetParam();
    Form4* w = open_form4(n);
    f_matrice* e = open_editor(n);
    click(button(e, "b_r_a_z"));
    for (QWidget* window : {static_cast<QWidget*>(w), static_cast<QWidget*>(e)})
        for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isHidden()) continue;
            EXPECT_TRUE(window->rect().contains(c->geometry()))
                << utf8(window->objectName()) << " cuts " << utf8(c->objectName());
        }
}

std::string count_name(const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param) + "_vertices"; }

INSTANTIATE_TEST_SUITE_P(Rows, MatrixWindowControls,
                         ::testing::Values(1, 5, 10, 11, 12, 13, 14, 15, 18, 19, 27, 28, 30, 99), count_name);

TEST_F(MatrixWindowTest, Form4ClicksSwitchArcsBackAndForthWithTheStore) {
    GraphStore& g = nav->store();
    g.Mat_Adj[2][2] = 1;  // a loop: cannot be removed here
    g.Mat_Val[1][3] = 7;  // an arc's value from the editor
    g.Mat_Adj[1][3] = 1;
    Form4* w = open_form4(4);
    MatrixGrid* grid = grid_of(w);

    click_cell(grid, 2, 4);
    expect_cell(grid, 2, 4, "1", true);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(g.Mat_Adj[2][4], 1);
    EXPECT_EQ(g.Mat_Val[2][4], 1);
    EXPECT_EQ(g.Mat_Adj[4][2], 0);

    click_cell(grid, 1, 3);
    expect_cell(grid, 1, 3, "0", false);
    EXPECT_EQ(g.Mat_Adj[1][3], 0);
    EXPECT_EQ(g.Mat_Val[1][3], 0);  // the value is lost

    // A double click is one click (sent to the window, as the platform
    // sends it: press, release, double click, release).
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, cell_in(w, grid, 4, 3).center());
    EXPECT_EQ(g.Mat_Adj[4][3], 1);
    expect_cell(grid, 4, 3, "1", true);

    const VertexTable adj = g.Mat_Adj;
    click_cell(grid, 2, 2);
    click_cell(grid, 3, 3);
    click_cell(grid, 0, 2);  // headers
    click_cell(grid, 3, 0);
    EXPECT_EQ(g.Mat_Adj, adj);
    expect_cell(grid, 2, 2, "1", true);
    expect_cell(grid, 3, 3, "0", false);
    EXPECT_EQ(grid->cell_text(0, 2), "2");
    EXPECT_EQ(grid->Row(), 3);  // a header click leaves the current cell
    EXPECT_EQ(grid->Col(), 3);

    // Back to the menu: the arcs stay in the store for the other windows,
    // and a new opening shows them.
    click(button(w, "b_revenir"));
    Form2* menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(find_window<Form4>(), nullptr);
    EXPECT_FALSE(field(menu, "Text1")->isEnabled());
    flush_deletes();
    g.Mat_Adj[4][1] = 1;  // written meanwhile by the successor-list window
    click(button(menu, "b_matrice"));
    Form4* again = find_window<Form4>();
    ASSERT_NE(again, nullptr);
    expect_cell(grid_of(again), 2, 4, "1", true);
    expect_cell(grid_of(again), 1, 3, "0", false);
    expect_cell(grid_of(again), 4, 1, "1", true);
    expect_cell(grid_of(again), 4, 3, "1", true);
}

}  // namespace
}  // namespace graphe::testing
