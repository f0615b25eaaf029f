#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "tests/support/window_test_support.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"

namespace graphe::testing {
namespace {

using CheminMaxRunTest = WindowTest;

// The whole exercise as a user does it: arcs clicked in the matrix, values
// typed in the value editor, levels shown on the fourth tab, then the paths.
TEST_F(CheminMaxRunTest, ValuesTypedLevelsShownThenTheTwoBestPaths) {
    Form2* menu = nav->show_menu();
    type(field(menu, "Text1"), "4");
    click(button(menu, "b_matrice"));
    Form4* matrix = find_window<Form4>();
    ASSERT_NE(matrix, nullptr);
    const int arcs[][3] = {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}};
    for (const auto& a : arcs) click_cell(grid_of(matrix), a[0], a[1]);
    click(button(matrix, "b_revenir"));

    click(button(find_window<Form2>(), "b_analyse"));
    f_analyse* w = find_window<f_analyse>();
    ASSERT_NE(w, nullptr);
    tabs(w)->setCurrentIndex(4);
    click(button(w, "b_remplire"));
    f_matrice* editor = find_window<f_matrice>();
    ASSERT_NE(editor, nullptr);
    for (const auto& a : arcs) {
        click_cell(grid_of(editor), a[0], a[1]);
        QTest::keyClicks(field(editor, "Text1"), QString::number(a[2]));
    }
    click_cell(grid_of(editor), 1, 1);  // commits the last value
    click(button(editor, "b_menu"));
    for (const auto& a : arcs) EXPECT_EQ(nav->store().Mat_Val[a[0]][a[1]], a[2]);

    tabs(w)->setCurrentIndex(3);
    click(button(w, "b_afficher_niveau"));
    EXPECT_TRUE(boxes.shown.empty());  // no circuit, no question
    EXPECT_EQ(field(w, "Text12")->text(), "{ 2 - 3 }");

    tabs(w)->setCurrentIndex(4);
    type(field(w, "Text17"), "1");
    type(field(w, "Text18"), "4");
    click(button(w, "b_maximum"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(field(w, "Text19")->text(), "1  ---> 2  ---> 4 ");
    EXPECT_EQ(field(w, "Text20")->text(), "1  ---> 3  ---> 4 ");
    EXPECT_EQ(field(w, "Text21")->text(), "");
}

}  // namespace
}  // namespace graphe::testing
