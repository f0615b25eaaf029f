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

class CheminMinTest : public WindowTest {
protected:
    static void click_cell(CellGrid* grid, int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(row, col).center());
        QApplication::processEvents();
    }

    // Types each value over its cell in the value editor, then closes it.
    void type_values(f_analyse* w, std::initializer_list<std::array<int, 3>> values) {
        click(w->b_remplire);
        f_matrice* editor = find_window<f_matrice>();
        ASSERT_NE(editor, nullptr);
        for (const auto& v : values) {
            click_cell(editor->Matrice, v[0], v[1]);
            QTest::keyClicks(editor->Text1, QString::number(v[2]));
        }
        click_cell(editor->Matrice, 1, 1);  // commits the last value
        click(editor->b_menu);
    }

    static std::vector<std::string> results(f_analyse* w) {
        return {utf8(w->Text19->text()), utf8(w->Text20->text()), utf8(w->Text21->text())};
    }
};

// Arcs clicked in the matrix, values typed in the value editor, levels shown
// on the fourth tab, then the smallest paths; values typed again since the
// levels need no new levels.
TEST_F(CheminMinTest, ValuesTypedLevelsShownThenTheSmallestPaths) {
    Form2* menu = app->show_menu();
    type(menu->Text1, "4");
    click(menu->b_matrice);
    Form4* matrix = find_window<Form4>();
    ASSERT_NE(matrix, nullptr);
    for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}}) click_cell(matrix->Matrice, i, j);
    click(matrix->b_revenir);

    click(find_window<Form2>()->b_analyse);
    f_analyse* w = find_window<f_analyse>();
    ASSERT_NE(w, nullptr);
    w->SSTab1->setCurrentIndex(4);
    type_values(w, {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}});

    w->SSTab1->setCurrentIndex(3);
    click(w->b_afficher_niveau);
    EXPECT_EQ(w->Text12->text(), "{ 2 - 3 }");

    w->SSTab1->setCurrentIndex(4);
    type(w->Text17, "1");
    type(w->Text18, "4");
    click(w->b_minimum);
    EXPECT_EQ(results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}));

    // 1 -> 3 now valued 2: the path through 3 is worth 5, through 2 still 4.
    type_values(w, {{1, 3, 2}});
    click(w->b_minimum);
    EXPECT_EQ(results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "", ""}));
    click(w->b_maximum);
    EXPECT_EQ(results(w), (std::vector<std::string>{"1  ---> 3  ---> 4 ", "", ""}));
    click(w->b_minimum);
    EXPECT_TRUE(boxes.shown.empty());  // no circuit, no question, no warning

    // A rejected field changes none of the three.
    const std::vector<std::string> shown = results(w);
    const struct {
        const char* first;
        const char* second;
        const char* prompt;
    } rejected[] = {
        {"", "4", "Vous devez d'abord donner les noeuds du chemin !!!"},
        {"1", "0", "Vous devez d'abord donner les noeuds du chemin !!!"},
        {"1", "7", "Vous devez entrer un nombre <= au nombre d'elements ( 4 ) !!!"},
    };
    for (const auto& c : rejected) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        w->Text17->setText(c.first);
        w->Text18->setText(c.second);
        boxes.shown.clear();
        click(w->b_minimum);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0], (Message{c.prompt, "Attention...", Icon::Warning, Buttons::Ok}));
        EXPECT_EQ(results(w), shown);
    }
}

}  // namespace
}  // namespace graphe::testing
