// The value editor f_matrice: its cells, its box and its life beside the
// analysis window.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "tests/support/window_test_support.h"
#include "windows/Form2.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/matrix_grid.h"

namespace graphe::testing {
namespace {

using ValueEditorTest = WindowTest;

TEST_F(ValueEditorTest, EditorShowsValuesAndStoresTypedOnes) {
    GraphStore& g = nav->store();
    g.Mat_Val[1][2] = 12;
    g.Mat_Val[2][1] = -4;
    f_matrice* e = open_editor(5);
    EXPECT_EQ(e->windowTitle(), "Remplissage de la matrice...");
    EXPECT_EQ(button(e, "b_menu")->text(), "<---   &Retour       ");
    EXPECT_EQ(button(e, "b_r_a_z")->text(), QString::fromUtf8("Remise à &Zero"));
    EXPECT_EQ(label(e, "Label1")->text(), "Label1");
    EXPECT_EQ(field(e, "Text1")->maxLength(), 2);
    EXPECT_FALSE(field(e, "Text1")->isVisible());
    MatrixGrid* grid = grid_of(e);
    expect_cell(grid, 1, 2, "12", true);
    expect_cell(grid, 2, 1, "0", false);

    click_cell(grid, 2, 3);
    EXPECT_TRUE(field(e, "Text1")->isVisible());
    EXPECT_EQ(field(e, "Text1")->geometry(), QRect(24 + 3 + 3 * 16, 80 + 2 + 2 * 16, 16, 16));
    QTest::keyClicks(field(e, "Text1"), "7");
    click_cell(grid, 4, 1);
    EXPECT_EQ(g.Mat_Val[2][3], 7);
    expect_cell(grid, 2, 3, "7", true);
    EXPECT_EQ(field(e, "Text1")->text(), "");
    EXPECT_EQ(field(e, "Text1")->geometry(), QRect(24 + 3 + 1 * 16, 80 + 2 + 4 * 16, 16, 16));

    QTest::keyClicks(field(e, "Text1"), "x");
    click_cell(grid, 1, 2);
    expect_cell(grid, 4, 1, "0", false);
    QTest::keyClicks(field(e, "Text1"), "0");
    click_cell(grid, 3, 3);
    expect_cell(grid, 1, 2, "0", false);
    EXPECT_EQ(g.Mat_Val[1][2], 0);
    QTest::keyClicks(field(e, "Text1"), "5");  // the diagonal keeps its value
    click_cell(grid, 5, 5);
    expect_cell(grid, 3, 3, "0", false);
    EXPECT_EQ(g.Mat_Val[3][3], 0);
    EXPECT_EQ(field(e, "Text1")->text(), "");

    // The window background hides the box; the text goes, on the next grid
    // click, into the cell clicked before.
    QTest::keyClicks(field(e, "Text1"), "9");
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(px(6000), px(6000)));
    EXPECT_FALSE(field(e, "Text1")->isVisible());
    click_cell(grid, 1, 4);
    EXPECT_EQ(g.Mat_Val[5][5], 0);  // the diagonal again: a value is not stored
    QTest::keyClicks(field(e, "Text1"), "8");
    QTest::mouseClick(label(e, "Label1"), Qt::LeftButton);  // a control is not the background
    EXPECT_TRUE(field(e, "Text1")->isVisible());
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(px(6000), px(6000)));
    click_cell(grid, 2, 5);
    EXPECT_EQ(g.Mat_Val[1][4], 8);
    expect_cell(grid, 1, 4, "8", true);
}

TEST_F(ValueEditorTest, BoxCoversTheClickedCellOfAScrolledGrid) {
    f_matrice* e = open_editor(30);
    MatrixGrid* grid = grid_of(e);
    ASSERT_GE(grid->verticalScrollBar()->maximum(), 5);
    ASSERT_GE(grid->horizontalScrollBar()->maximum(), 2);
    grid->verticalScrollBar()->setValue(5);
    grid->horizontalScrollBar()->setValue(2);
    QApplication::processEvents();

    for (auto [row, col] : {std::pair{28, 25}, {11, 3}}) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
        click_cell(grid, row, col);
        EXPECT_EQ(grid->Row(), row);
        EXPECT_EQ(grid->Col(), col);
        const QRect cell = cell_in(e, grid, row, col);
        const QRect box = field(e, "Text1")->geometry();
        EXPECT_TRUE(box.contains(cell.center()))
            << box.x() << "," << box.y() << " cell " << cell.x() << "," << cell.y();
        EXPECT_GE(box.intersected(cell).width(), 12);
        EXPECT_GE(box.intersected(cell).height(), 12);
        EXPECT_TRUE(e->rect().contains(box));
    }
    // Typed over a scrolled-to cell, stored there.
    QTest::keyClicks(field(e, "Text1"), "42");
    click_cell(grid, 12, 4);
    EXPECT_EQ(nav->store().Mat_Val[11][3], 42);
    expect_cell(grid, 11, 3, "42", true);

    // The box follows its cell when the grid scrolls on.
    grid->verticalScrollBar()->setValue(4);
    QApplication::processEvents();
    const QRect cell = cell_in(e, grid, 12, 4);
    EXPECT_TRUE(field(e, "Text1")->geometry().contains(cell.center()));
}

TEST_F(ValueEditorTest, BoxGoesWithItsCellWhenScrolledOutOfView) {
    f_matrice* e = open_editor(99);
    MatrixGrid* grid = grid_of(e);
    click_cell(grid, 3, 12);
    QTest::keyClicks(field(e, "Text1"), "6");

    // Behind the header row, then above the grid over the buttons, then
    // past the left edge: the cell is not shown, nor is its box.
    const QRect scrolled_area(grid->viewport()->mapTo(e, QPoint(0, 0)), grid->viewport()->size());
    for (auto [top, left] : {std::pair{3, 0}, {6, 0}, {0, 20}}) {
        SCOPED_TRACE(std::to_string(top) + "," + std::to_string(left));
        grid->verticalScrollBar()->setValue(top);
        grid->horizontalScrollBar()->setValue(left);
        QApplication::processEvents();
        EXPECT_FALSE(field(e, "Text1")->isVisible() && !scrolled_area.contains(field(e, "Text1")->geometry().center()))
            << field(e, "Text1")->geometry().x() << "," << field(e, "Text1")->geometry().y();
    }
    EXPECT_FALSE(field(e, "Text1")->isVisible());

    // Back in view the box is there again with its text, which still goes
    // into its cell.
    grid->verticalScrollBar()->setValue(1);
    grid->horizontalScrollBar()->setValue(2);
    QApplication::processEvents();
    EXPECT_TRUE(field(e, "Text1")->isVisible());
    const QRect cell = cell_in(e, grid, 3, 12);
    EXPECT_TRUE(field(e, "Text1")->geometry().contains(cell.center()));
    EXPECT_EQ(field(e, "Text1")->text(), "6");
    click_cell(grid, 4, 5);
    EXPECT_EQ(nav->store().Mat_Val[3][12], 6);

    // Hidden by a click on the window background, it stays hidden however
    // the grid scrolls.
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(px(6000), px(600)));
    ASSERT_FALSE(field(e, "Text1")->isVisible());
    grid->verticalScrollBar()->setValue(2);
    QApplication::processEvents();
    EXPECT_FALSE(field(e, "Text1")->isVisible());
}

TEST_F(ValueEditorTest, ResetRefillsFromTheArcsAndKeepsTheWindowSize) {
    GraphStore& g = nav->store();
    g.Mat_Adj[1][2] = 1;
    g.Mat_Adj[2][3] = 1;
    g.Mat_Val[1][2] = 6;
    g.Mat_Val[3][1] = 4;
    f_matrice* e = open_editor(11);
    const QSize opened = e->size();
    click_cell(grid_of(e), 2, 5);
    QTest::keyClicks(field(e, "Text1"), "3");

    click(button(e, "b_r_a_z"));
    EXPECT_EQ(e->size(), opened);
    const QSize dragged = opened + QSize(40, 30);  // the user widens the window
    e->resize(dragged);
    click(button(e, "b_r_a_z"));
    EXPECT_EQ(e->size(), dragged);
    EXPECT_EQ(grid_of(e)->size(), QSize(206, 206));
    for (int i = 1; i <= 11; ++i)
        for (int j = 1; j <= 11; ++j) ASSERT_EQ(g.Mat_Val[i][j], g.Mat_Adj[i][j]) << i << "," << j;
    expect_cell(grid_of(e), 1, 2, "1", true);
    expect_cell(grid_of(e), 2, 3, "1", true);
    expect_cell(grid_of(e), 3, 1, "0", false);
    expect_cell(grid_of(e), 2, 5, "0", false);

    // The box and the remembered cell are kept through the reset.
    EXPECT_EQ(field(e, "Text1")->text(), "3");
    click_cell(grid_of(e), 4, 4);
    EXPECT_EQ(g.Mat_Val[2][5], 3);
}

TEST_F(ValueEditorTest, OneEditorAtATimeKeepingItsCellForTheRun) {
    f_matrice* e = open_editor(5);
    nav->store().Mat_Val[1][1] = 5;
    EXPECT_EQ(nav->show_value_editor(), e);
    EXPECT_EQ(grid_of(e)->cell_text(1, 1), "0");  // not loaded again

    click_cell(grid_of(e), 3, 4);
    QTest::keyClicks(field(e, "Text1"), "6");
    QPointer<f_matrice> closed = e;
    click(button(e, "b_menu"));  // the typed text goes into its cell first
    flush_deletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(nav->store().Mat_Val[3][4], 6);
    EXPECT_EQ(nav->value_editor_state().Derniere_Ligne, 3);
    EXPECT_EQ(nav->value_editor_state().Derniere_Colonne, 4);

    f_matrice* reopened = nav->show_value_editor();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(grid_of(reopened)->cell_text(1, 1), "5");
    EXPECT_EQ(grid_of(reopened)->cell_text(3, 4), "6");
    EXPECT_FALSE(field(reopened, "Text1")->isVisible());
    nav->store().Mat_Val[3][4] = 9;  // "Remise à &Zero" or Form4 meanwhile: not overwritten
    click_cell(grid_of(reopened), 2, 1);
    EXPECT_EQ(nav->store().Mat_Val[3][4], 9);
    QTest::keyClicks(field(reopened, "Text1"), "2");
    click_cell(grid_of(reopened), 1, 2);
    EXPECT_EQ(nav->store().Mat_Val[2][1], 2);
}

// No typed value is dropped: closed before another cell is clicked, the
// editor first commits its box, by the rules of a click on another cell.
struct ClosingCase {
    const char* how;
    int row, col;
    const char* typed;
    bool background_click;  // the box hidden first, its text kept
    Int16 stored;
    const char* shown;
};

// clang-format off
const ClosingCase closing_cases[] = {
    {"<---   &Retour", 3, 4, "6", false, 6, "6"},
    {"the title bar", 3, 4, "6", false, 6, "6"},
    {"<---   &Retour", 2, 1, "7", true, 7, "7"},
    {"the title bar", 2, 5, "x", false, 0, "0"},   // not a number: cleared
    {"<---   &Retour", 2, 2, "5", false, 4, "4"},  // the diagonal keeps its value
    {"the title bar", 4, 1, "", false, 4, "4"},    // an empty box changes nothing
};
// clang-format on

class ValueEditorClosing : public WindowTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ValueEditorClosing, CommitsTheTypedValue) {
    const ClosingCase& c = GetParam();
    nav->store().Mat_Val[c.row][c.col] = 4;
    f_matrice* e = open_editor(5);
    click_cell(grid_of(e), c.row, c.col);
    QTest::keyClicks(field(e, "Text1"), c.typed);
    if (c.background_click) QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(px(6000), px(6000)));
    if (std::string(c.how) == "the title bar")
        e->close();
    else
        click(button(e, "b_menu"));
    flush_deletes();
    EXPECT_EQ(find_window<f_matrice>(), nullptr);
    EXPECT_EQ(nav->store().Mat_Val[c.row][c.col], c.stored);
    EXPECT_EQ(grid_of(nav->show_value_editor())->cell_text(c.row, c.col), c.shown);
}

std::string closing_name(const ::testing::TestParamInfo<ClosingCase>& row) {
    return test_name(std::string(row.param.how) + " cell " + std::to_string(row.param.row) + " " +
                     std::to_string(row.param.col)) +
           '_' + typed_name(row.param.typed) + (row.param.background_click ? "_box_hidden" : "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueEditorClosing, ::testing::ValuesIn(closing_cases), closing_name);

// "Chemin &MAX" reads Mat_Val: the value typed last, still in the open
// editor's box, is in it by then (the best-path example's values).
TEST_F(ValueEditorTest, CheminMaxReadsTheValueStillInTheEditorsBox) {
    set_arcs(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    f_analyse* w = open_analysis(3);
    click(button(w, "b_afficher_niveau"));
    tabs(w)->setCurrentIndex(4);
    click(button(w, "b_remplire"));
    f_matrice* e = find_window<f_matrice>();
    ASSERT_NE(e, nullptr);
    for (const auto& [i, j, v] : {std::tuple{1, 2, "3"}, {1, 3, "1"}, {2, 4, "1"}, {3, 4, "3"}}) {
        click_cell(grid_of(e), i, j);
        QTest::keyClicks(field(e, "Text1"), v);
    }
    EXPECT_EQ(nav->store().Mat_Val[3][4], 0);  // typed, not committed yet

    field(w, "Text17")->setText("1");
    field(w, "Text18")->setText("4");
    click(button(w, "b_maximum"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(field(w, "Text19")->text(), "1  ---> 2  ---> 4 ");
    EXPECT_EQ(field(w, "Text20")->text(), "1  ---> 3  ---> 4 ");
    EXPECT_EQ(nav->store().Mat_Val[3][4], 3);
    EXPECT_EQ(grid_of(e)->cell_text(3, 4), "3");
    EXPECT_EQ(grid_of(e)->cell_back(3, 4), kArcBlue);
    EXPECT_EQ(field(e, "Text1")->text(), "");
    EXPECT_TRUE(field(e, "Text1")->isVisible());  // still over its cell
}

TEST_F(ValueEditorTest, EditorStaysOpenWhenTheAnalysisWindowReturns) {
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("4");
    click(button(menu, "b_analyse"));
    f_analyse* analyse = find_window<f_analyse>();
    ASSERT_NE(analyse, nullptr);
    f_matrice* e = nav->show_value_editor();
    click(button(analyse, "b_revenir"));
    flush_deletes();
    EXPECT_EQ(find_window<f_analyse>(), nullptr);
    EXPECT_EQ(find_window<f_matrice>(), e);
    EXPECT_NE(find_window<Form2>(), nullptr);
}

}  // namespace
}  // namespace graphe::testing
