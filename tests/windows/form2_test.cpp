/*
 * Checks how the menu reads the vertex count and which window each button then opens, along with
 * the confirmation before quitting. The field's text is set, a button is clicked, and the outcome
 * is read from the captured messages, the store's Nb_Sommets and the windows on screen. The
 * buttons do not share one rule: b_ok refuses "3a", while b_matrice takes its leading 3.
 */
#include "windows/Form2.h"

#include <QLineEdit>

#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"

namespace graphe::testing {
namespace {

using MenuTest = WindowTest;

// The leading space must not count as an error, and the menu must be gone once the list window is
// open.
TEST_F(MenuTest, ParListeTrimsTheFieldAndOpensTheListWindow) {
    Form2* menu = nav->show_menu();
    type(field(menu, "Text1"), " 5");
    click(button(menu, "b_ok"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(nav->store().Nb_Sommets, 5);
    EXPECT_NE(find_window<Form1>(), nullptr);
    EXPECT_EQ(find_window<Form2>(), nullptr);
}

// One refused count: the field's text, the button clicked and the prompt expected from that
// button.
struct Rejection {
    const char* text;
    const char* button;
    const char* prompt;
};

class MenuRejection : public WindowTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(MenuRejection, KeepsTheMenuAndTheCount) {
    const Rejection& c = GetParam();
    Form2* menu = nav->show_menu();
    // Sets the text directly rather than by typing, so the empty and blank rows are in the field
    // exactly as written.
    field(menu, "Text1")->setText(c.text);
    click(button(menu, c.button));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, c.prompt);
    EXPECT_EQ(boxes.shown[0].icon, Icon::Stop);
    // No count has been accepted in this fixture yet, so 0 means that the refused text never
    // reached the store.
    EXPECT_EQ(nav->store().Nb_Sommets, 0);
    EXPECT_EQ(find_window<Form2>(), menu);
}

// The button is part of the name because the same text appears with several buttons, such as "-3"
// with b_ok and b_analyse, and names must be unique.
std::string rejection_name(const ::testing::TestParamInfo<Rejection>& row) {
    return std::string(row.param.button) + '_' + typed_name(row.param.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuRejection,
                         ::testing::Values(Rejection{"", "b_ok", "il faut rentrer le nombre de sommet"},
                                           Rejection{"  ", "b_ok", "il faut rentrer le nombre de sommet"},
                                           Rejection{"0", "b_ok", "il faut rentrer des nombre strictement positifs"},
                                           Rejection{"-3", "b_ok", "il faut rentrer des nombre strictement positifs"},
                                           Rejection{".4", "b_ok", "il faut rentrer des nombre strictement positifs"},
                                           Rejection{"3a", "b_ok", "il faut rentrer des nombre strictement positifs"},
                                           Rejection{"", "b_matrice", "Vous devez etnrer un nombre > 0 ..."},
                                           Rejection{".5", "b_matrice", "Vous devez etnrer un nombre > 0 ..."},
                                           Rejection{"-3", "b_analyse", "Vous devez etnrer un nombre > 0 ..."},
                                           Rejection{".1", "b_analyse", "Vous devez etnrer un nombre > 0 ..."}),
                         rejection_name);

// The two spaces are removed from the field itself, even though the entry is then refused as
// empty.
TEST_F(MenuTest, ParListeTrimsTheFieldEvenWhenItRefusesIt) {
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("  ");
    click(button(menu, "b_ok"));
    EXPECT_EQ(field(menu, "Text1")->text(), "");
}

TEST_F(MenuTest, LeadingNumberOpensMatrixAndAnalysisWindows) {
    Form2* menu = nav->show_menu();
    type(field(menu, "Text1"), "3a");
    click(button(menu, "b_matrice"));
    EXPECT_EQ(nav->store().Nb_Sommets, 3);
    ASSERT_NE(find_window<Form4>(), nullptr);

    Form2* again = nav->show_menu();
    type(field(again, "Text1"), "7");
    click(button(again, "b_analyse"));
    EXPECT_NE(find_window<f_analyse>(), nullptr);
}

TEST_F(MenuTest, QuitterAsksAndEndsTheRunOnlyOnYes) {
    Form2* menu = nav->show_menu();
    // No answer has been queued, and the checks below expect the run to go on: anything but a Yes
    // leaves the menu open.
    click(button(menu, "b_annul"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (Message{"Etes vous sur de vouloir QUITTER ?", "Quitter", Icon::None, Buttons::YesNo}));
    EXPECT_FALSE(nav->quit_requested());
    EXPECT_EQ(find_window<Form2>(), menu);

    // The value editor outlives the analysis window's return to the menu:
    // the run still ends at once, the editor with it.
    type(field(menu, "Text1"), "4");
    click(button(menu, "b_analyse"));
    nav->show_value_editor();
    click(button(find_window<f_analyse>(), "b_revenir"));
    Form2* back = find_window<Form2>();
    // The menu and the value editor. Without two windows here, the count of 0 at the end would not
    // show that the editor closed as well.
    ASSERT_EQ(visible_windows(), 2);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    boxes.answers = {Answer::Yes};
    click(button(back, "b_annul"));
    EXPECT_TRUE(nav->quit_requested());
    EXPECT_EQ(visible_windows(), 0);
}

}  // namespace
}  // namespace graphe::testing
