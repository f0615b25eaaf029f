#include "windows/Form2.h"

#include <QLineEdit>

#include "window_test_support.h"
#include "windows/Form1.h"
#include "windows/Form4.h"
#include "windows/f_analyse.h"

namespace graphe::testing {
namespace {

using MenuTest = WindowTest;

TEST_F(MenuTest, ParListeTrimsTheFieldAndOpensTheListWindow) {
    Form2* menu = app->show_menu();
    type(menu->Text1, " 5");
    click(menu->b_ok);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(app->store().Nb_Sommets, 5);
    EXPECT_NE(find_window<Form1>(), nullptr);
    EXPECT_EQ(find_window<Form2>(), nullptr);
}

TEST_F(MenuTest, RejectionsKeepTheMenuAndTheCount) {
    const struct {
        const char* text;
        QPushButton* Form2::*button;
        const char* prompt;
    } cases[] = {
        {"", &Form2::b_ok, "il faut rentrer le nombre de sommet"},
        {"  ", &Form2::b_ok, "il faut rentrer le nombre de sommet"},
        {"0", &Form2::b_ok, "il faut rentrer des nombre strictement positifs"},
        {"-3", &Form2::b_ok, "il faut rentrer des nombre strictement positifs"},
        {".4", &Form2::b_ok, "il faut rentrer des nombre strictement positifs"},
        {"3a", &Form2::b_ok, "il faut rentrer des nombre strictement positifs"},
        {"", &Form2::b_matrice, "Vous devez etnrer un nombre > 0 ..."},
        {".5", &Form2::b_matrice, "Vous devez etnrer un nombre > 0 ..."},
        {"-3", &Form2::b_analyse, "Vous devez etnrer un nombre > 0 ..."},
        {".1", &Form2::b_analyse, "Vous devez etnrer un nombre > 0 ..."},
    };
    Form2* menu = app->show_menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " -> " + c.prompt);
        boxes.shown.clear();
        menu->Text1->setText(c.text);
        click(menu->*c.button);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, c.prompt);
        EXPECT_EQ(boxes.shown[0].icon, Icon::Stop);
        EXPECT_EQ(app->store().Nb_Sommets, 0);
        EXPECT_EQ(find_window<Form2>(), menu);
    }
    menu->Text1->setText("  ");
    click(menu->b_ok);
    EXPECT_EQ(menu->Text1->text(), "");  // trimmed, even when refused
}

TEST_F(MenuTest, LeadingNumberOpensMatrixAndAnalysisWindows) {
    Form2* menu = app->show_menu();
    type(menu->Text1, "3a");
    click(menu->b_matrice);
    EXPECT_EQ(app->store().Nb_Sommets, 3);
    ASSERT_NE(find_window<Form4>(), nullptr);

    Form2* again = app->show_menu();
    type(again->Text1, "7");
    click(again->b_analyse);
    EXPECT_NE(find_window<f_analyse>(), nullptr);
}

TEST_F(MenuTest, QuitterAsksAndEndsTheRunOnlyOnYes) {
    Form2* menu = app->show_menu();
    click(menu->b_annul);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (Message{"Etes vous sur de vouloir QUITTER ?", "Quitter", Icon::None, Buttons::YesNo}));
    EXPECT_FALSE(app->quit_requested());
    EXPECT_EQ(find_window<Form2>(), menu);

    // The value editor outlives the analysis window's return to the menu:
    // the run still ends at once, the editor with it.
    type(menu->Text1, "4");
    click(menu->b_analyse);
    app->show_value_editor();
    Form2* back = app->return_to_menu(find_window<f_analyse>());
    ASSERT_EQ(visible_windows(), 2);
    boxes.answers = {Answer::Yes};
    click(back->b_annul);
    EXPECT_TRUE(app->quit_requested());
    EXPECT_EQ(visible_windows(), 0);
}

}  // namespace
}  // namespace graphe::testing
