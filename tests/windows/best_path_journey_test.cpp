// The best-path exercise as a user does it: arcs clicked in the matrix,
// values typed in the value editor, levels shown on the fourth tab, then the
// paths of the last tab.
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

class BestPathJourneyTest : public WindowTest {
protected:
    // The best-path example entered by hand, its levels shown, and the
    // analysis window left on its last tab with the fields 1 and 4.
    f_analyse* enter_the_best_path_example() {
        Arcs arcs;
        for (const ValuedArc& a : kBestPathArcs) arcs.push_back({a.from, a.to});
        click_arcs_in_form4(4, arcs);
        click(button(find_window<Form2>(), "b_analyse"));
        f_analyse* w = find_window<f_analyse>();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        tabs(w)->setCurrentIndex(4);
        type_values(w, kBestPathArcs);
        for (const ValuedArc& a : kBestPathArcs) EXPECT_EQ(nav->store().Mat_Val[a.from][a.to], a.value);

        tabs(w)->setCurrentIndex(3);
        click(button(w, "b_afficher_niveau"));
        EXPECT_TRUE(boxes.shown.empty());  // no circuit, no question
        EXPECT_EQ(field(w, "Text12")->text(), "{ 2 - 3 }");

        tabs(w)->setCurrentIndex(4);
        type(field(w, "Text17"), "1");
        type(field(w, "Text18"), "4");
        return w;
    }
};

TEST_F(BestPathJourneyTest, ValuesTypedLevelsShownThenTheTwoGreatestPaths) {
    f_analyse* w = enter_the_best_path_example();
    ASSERT_NE(w, nullptr);
    click(button(w, "b_maximum"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}));
}

// Values typed again since the levels need no new levels.
TEST_F(BestPathJourneyTest, ValuesTypedLevelsShownThenTheSmallestPaths) {
    f_analyse* w = enter_the_best_path_example();
    ASSERT_NE(w, nullptr);
    click(button(w, "b_minimum"));
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}));

    // 1 -> 3 now valued 2: the path through 3 is worth 5, through 2 still 4.
    type_values(w, {{1, 3, 2}});
    click(button(w, "b_minimum"));
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "", ""}));
    click(button(w, "b_maximum"));
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"1  ---> 3  ---> 4 ", "", ""}));
    click(button(w, "b_minimum"));
    EXPECT_TRUE(boxes.shown.empty());  // no circuit, no question, no warning
}

struct RejectedFields {
    const char* name;
    const char* first;
    const char* second;
    const char* prompt;
};

class BestPathJourneyRejection : public BestPathJourneyTest, public ::testing::WithParamInterface<RejectedFields> {};

// A rejected field changes none of the three.
TEST_P(BestPathJourneyRejection, ChangesNoneOfTheSmallestPaths) {
    const RejectedFields& c = GetParam();
    f_analyse* w = enter_the_best_path_example();
    ASSERT_NE(w, nullptr);
    type_values(w, {{1, 3, 2}});
    click(button(w, "b_minimum"));
    const std::vector<std::string> shown = value_path_results(w);
    ASSERT_EQ(shown, (std::vector<std::string>{"1  ---> 2  ---> 4 ", "", ""}));

    field(w, "Text17")->setText(c.first);
    field(w, "Text18")->setText(c.second);
    boxes.shown.clear();
    click(button(w, "b_minimum"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (Message{c.prompt, "Attention...", Icon::Warning, Buttons::Ok}));
    EXPECT_EQ(value_path_results(w), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BestPathJourneyRejection,
    ::testing::Values(RejectedFields{"no_first_vertex", "", "4", "Vous devez d'abord donner les noeuds du chemin !!!"},
                      RejectedFields{"second_vertex_0", "1", "0", "Vous devez d'abord donner les noeuds du chemin !!!"},
                      RejectedFields{"second_vertex_above_the_count", "1", "7",
                                     "Vous devez entrer un nombre <= au nombre d'elements ( 4 ) !!!"}),
    ByName{});

}  // namespace
}  // namespace graphe::testing
