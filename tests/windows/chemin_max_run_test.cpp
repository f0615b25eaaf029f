#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "window_test_support.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/cell_grid.h"

namespace graphe::testing {
namespace {

using CheminMaxRunTest = WindowTest;

void click_cell(CellGrid* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(row, col).center());
    QApplication::processEvents();
}

// The whole exercise as a user does it: arcs clicked in the matrix, values
// typed in the value editor, levels shown on the fourth tab, then the paths.
TEST_F(CheminMaxRunTest, ValuesTypedLevelsShownThenTheTwoBestPaths) {
    Form2* menu = app->show_menu();
    type(menu->Text1, "4");
    click(menu->b_matrice);
    Form4* matrix = find_window<Form4>();
    ASSERT_NE(matrix, nullptr);
    const int arcs[][3] = {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}};
    for (const auto& a : arcs) click_cell(matrix->Matrice, a[0], a[1]);
    click(matrix->b_revenir);

    click(find_window<Form2>()->b_analyse);
    f_analyse* w = find_window<f_analyse>();
    ASSERT_NE(w, nullptr);
    w->SSTab1->setCurrentIndex(4);
    click(w->b_remplire);
    f_matrice* editor = find_window<f_matrice>();
    ASSERT_NE(editor, nullptr);
    for (const auto& a : arcs) {
        click_cell(editor->Matrice, a[0], a[1]);
        QTest::keyClicks(editor->Text1, QString::number(a[2]));
    }
    click_cell(editor->Matrice, 1, 1);  // commits the last value
    click(editor->b_menu);
    for (const auto& a : arcs) EXPECT_EQ(app->store().Mat_Val[a[0]][a[1]], a[2]);

    w->SSTab1->setCurrentIndex(3);
    click(w->b_afficher_niveau);
    EXPECT_TRUE(boxes.shown.empty());  // no circuit, no question
    EXPECT_EQ(w->Text12->text(), "{ 2 - 3 }");

    w->SSTab1->setCurrentIndex(4);
    type(w->Text17, "1");
    type(w->Text18, "4");
    click(w->b_maximum);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w->Text19->text(), "1  ---> 2  ---> 4 ");
    EXPECT_EQ(w->Text20->text(), "1  ---> 3  ---> 4 ");
    EXPECT_EQ(w->Text21->text(), "");
}

}  // namespace
}  // namespace graphe::testing
