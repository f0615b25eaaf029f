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

class CheminMinTest : public WindowTest {
protected:
    // Types each value over its cell in the value editor, then closes it.
    void type_values(f_analyse* w, std::initializer_list<std::array<int, 3>> values) {
        click(button(w, "b_remplire"));
        f_matrice* editor = find_window<f_matrice>();
        ASSERT_NE(editor, nullptr);
        for (const auto& v : values) {
            click_cell(grid_of(editor), v[0], v[1]);
            QTest::keyClicks(field(editor, "Text1"), QString::number(v[2]));
        }
        click_cell(grid_of(editor), 1, 1);  // commits the last value
        click(button(editor, "b_menu"));
    }

    static std::vector<std::string> results(f_analyse* w) {
        return {utf8(field(w, "Text19")->text()), utf8(field(w, "Text20")->text()), utf8(field(w, "Text21")->text())};
    }
};

// Arcs clicked in the matrix, values typed in the value editor, levels shown
// on the fourth tab, then the smallest paths; values typed again since the
// levels need no new levels.
TEST_F(CheminMinTest, ValuesTypedLevelsShownThenTheSmallestPaths) {
    Form2* menu = nav->show_menu();
    type(field(menu, "Text1"), "4");
    click(button(menu, "b_matrice"));
    Form4* matrix = find_window<Form4>();
    ASSERT_NE(matrix, nullptr);
    for (auto [i, j] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}}) click_cell(grid_of(matrix), i, j);
    click(button(matrix, "b_revenir"));

    click(button(find_window<Form2>(), "b_analyse"));
    f_analyse* w = find_window<f_analyse>();
    ASSERT_NE(w, nullptr);
    tabs(w)->setCurrentIndex(4);
    type_values(w, {{1, 2, 3}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}});

    tabs(w)->setCurrentIndex(3);
    click(button(w, "b_afficher_niveau"));
    EXPECT_EQ(field(w, "Text12")->text(), "{ 2 - 3 }");

    tabs(w)->setCurrentIndex(4);
    type(field(w, "Text17"), "1");
    type(field(w, "Text18"), "4");
    click(button(w, "b_minimum"));
    EXPECT_EQ(results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}));

    // 1 -> 3 now valued 2: the path through 3 is worth 5, through 2 still 4.
    type_values(w, {{1, 3, 2}});
    click(button(w, "b_minimum"));
    EXPECT_EQ(results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "", ""}));
    click(button(w, "b_maximum"));
    EXPECT_EQ(results(w), (std::vector<std::string>{"1  ---> 3  ---> 4 ", "", ""}));
    click(button(w, "b_minimum"));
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
        field(w, "Text17")->setText(c.first);
        field(w, "Text18")->setText(c.second);
        boxes.shown.clear();
        click(button(w, "b_minimum"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0], (Message{c.prompt, "Attention...", Icon::Warning, Buttons::Ok}));
        EXPECT_EQ(results(w), shown);
    }
}

}  // namespace
}  // namespace graphe::testing
