/*
 * Checks how the two vertex fields of the analysis window's fifth tab, Text17 and Text18, react
 * when left with a number above the vertex count, and what the path buttons then show or refuse. A
 * test opens the tab, loads the example graph if it needs paths, then moves the focus or clicks.
 * It judges the outcome by the messages gathered in boxes.shown, the focused widget and the result
 * fields. Messages pile up in boxes.shown, so tests that count them clear it just before the step
 * under test. Where the focus after a warning matters, boxes_move_the_focus has to be called
 * before that warning.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

#include "analysis/analysis_state.h"
#include "tests/support/window_test_support.h"
#include "windows/Form2.h"
#include "windows/analysis/f_analyse.h"

namespace graphe::testing {
namespace {

class ValuePathTabTest : public WindowTest {
protected:
    // The analysis window on its fifth tab.
    f_analyse* open_fifth_tab(int n) {
        // This count is the bound for the fields: with n = 5, a 5 is accepted and a 7 brings the
        // warning.
        nav->store().Nb_Sommets = static_cast<Int16>(n);
        // Tab indexes start at 0, so 4 is the fifth tab.
        return open_analysis(4);
    }

    // The best-path example's arcs and values, its levels {1}, {2, 3}, {4}
    // computed.
    void example_graph() {
        GraphStore& g = nav->store();
        for (const ValuedArc& a : kBestPathArcs) {
            g.Mat_Adj[a.from][a.to] = 1;
            g.Mat_Val[a.from][a.to] = static_cast<Int16>(a.value);
        }
        LevelState& s = nav->analysis_state().levels;
        // The index of the last level, not their number: levels 0 to 2 make three.
        s.Dernier_Niveau = 2;
        // Each row starts with its number of vertices: {2, 2, 3} is a level of two, vertices 2 and
        // 3. The loop below runs up to and including that number, so the length is copied along
        // with the vertices.
        const int levels[3][3] = {{1, 1}, {2, 2, 3}, {1, 4}};
        for (int L = 0; L < 3; ++L)
            for (int k = 0; k <= levels[L][0]; ++k) s.Niveaux[L][k] = static_cast<Int16>(levels[L][k]);
        // Comes after the loop over the arcs, so that g already holds them.
        s.arcs.take(g);
    }

    // What a real message box does to the focus: it takes the activation
    // while it is up and gives it back when it closes.
    void boxes_move_the_focus(QWidget* window) {
        // Runs for each message shown. Without it the focus would not travel to a box and back,
        // and the tests could not tell whether the field gets it back. The window is captured as a
        // pointer, so it must still exist when a message comes.
        boxes.on_show = [window](const Message&) {
            QPushButton box("OK");
            box.show();
            box.activateWindow();
            box.setFocus();
            (void)QTest::qWaitForWindowActive(&box);
            box.close();
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window);
        };
    }

    static void leave_to(QWidget* next) {
        // The Tab reason marks a move inside the window, unlike the loss of focus when another
        // window is activated, which must not warn.
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// The count 5 is part of the text, so this matches only in tests that open the tab with five
// vertices.
const Message range5{"Vous devez entrer un nombre <= au nombre d'elements ( 5 ) !!!", "Attention...", Icon::Warning,
                     Buttons::Ok};

TEST_F(ValuePathTabTest, LeavingAVertexFieldAboveTheCountWarnsAndKeepsTheFocus) {
    f_analyse* w = open_fifth_tab(5);
    boxes_move_the_focus(w);
    for (QLineEdit* box : {field(w, "Text17"), field(w, "Text18")}) {
        SCOPED_TRACE(box == field(w, "Text17") ? "Text17" : "Text18");
        boxes.shown.clear();
        type(box, "7");
        leave_to(button(w, "b_maximum"));
        ASSERT_EQ(boxes.shown, std::vector<Message>{range5});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), "7");

        // Going to the other vertex field must warn just as going to a button did, which brings
        // the total from one to two.
        leave_to(box == field(w, "Text17") ? field(w, "Text18") : field(w, "Text17"));  // each leave warns once
        EXPECT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(QApplication::focusWidget(), box);

        // The bound itself, zero, an empty field and a negative number can all be left in silence,
        // so the total stays at two. The path buttons are stricter and refuse the last three.
        for (const char* fine : {"5", "0", "", "-3"}) {
            type(box, fine);
            leave_to(button(w, "b_minimum"));
            EXPECT_EQ(boxes.shown.size(), 2u) << fine;
        }
    }
}

TEST_F(ValuePathTabTest, BothFieldsAboveTheCountWarnOnlyForTheOneLeft) {
    f_analyse* w = open_fifth_tab(5);
    boxes_move_the_focus(w);
    // setText does not move the focus, so Text18 holds a bad number without having been entered or
    // left.
    field(w, "Text18")->setText("9");
    type(field(w, "Text17"), "8");
    boxes.shown.clear();
    // The focus goes to Text18 and back to Text17: Text18 is not being left.
    leave_to(field(w, "Text18"));
    // A second message here would mean that sending the focus back to Text17 had counted as
    // leaving Text18.
    EXPECT_EQ(boxes.shown, std::vector<Message>{range5});
    EXPECT_EQ(QApplication::focusWidget(), field(w, "Text17"));
}

// A click on a button leaves the field: the box comes up while the button is
// being pressed, and the release goes to the box. The button must not stay
// drawn pressed, nor run its click.
TEST_F(ValuePathTabTest, AButtonClickedAwayFromAFieldAboveTheCountIsNotLeftPressed) {
    f_analyse* w = open_fifth_tab(5);
    boxes_move_the_focus(w);
    for (QPushButton* button : {button(w, "b_maximum"), button(w, "b_revenir")}) {
        SCOPED_TRACE(utf8(button->text()));
        boxes.shown.clear();
        type(field(w, "Text17"), "7");
        // Only the press is sent: it moves the focus to the button, which is what leaves the field
        // and brings up the box.
        QTest::mousePress(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(boxes.shown, std::vector<Message>{range5});
        EXPECT_EQ(QApplication::focusWidget(), field(w, "Text17"));
        EXPECT_FALSE(button->isDown());
        // The button itself gets no release, so it must already have been raised by the warning.
        QTest::mouseRelease(field(w, "Text17"), Qt::LeftButton);  // where the box let go of it
        QApplication::processEvents();
        EXPECT_EQ(boxes.shown.size(), 1u);
        // Had b_revenir run its click, the analysis window would be gone.
        EXPECT_EQ(find_window<f_analyse>(), w);
    }
}

// A quick click whose release comes once the box has closed: the warning of
// the field left is the click's one message, and the button's own handler
// (the same warning from the paths, the editor, the return) does not run.
class ValuePathTabClick : public ValuePathTabTest,
                          public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ValuePathTabClick, AClickThatLeavesAFieldAboveTheCountShowsOneMessageAndRunsNothing) {
    const auto& [field_name, button_name] = GetParam();
    f_analyse* w = open_fifth_tab(5);
    boxes_move_the_focus(w);
    QLineEdit* box = field(w, field_name);
    QPushButton* clicked = button(w, button_name);
    type(box, "12");
    boxes.shown.clear();
    // Press and release both go to the button here, so the release arrives after the box has
    // closed and could still trigger the click.
    QTest::mouseClick(clicked, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.shown, std::vector<Message>{range5});
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(clicked->isDown());
    EXPECT_EQ(find_window<f_analyse>(), w);
    // b_remplire would have opened f_matrice and b_revenir would have brought back Form2; neither
    // may exist.
    EXPECT_EQ(find_window<f_matrice>(), nullptr);
    EXPECT_EQ(find_window<Form2>(), nullptr);

    // The next click, the field being left no more, is the button's own.
    type(box, "");
    boxes.shown.clear();
    // Only the path buttons are tried again: with a field empty, they answer with a message that
    // proves their handler runs.
    if (clicked == button(w, "b_maximum") || clicked == button(w, "b_minimum")) {
        click(clicked);
        EXPECT_EQ(boxes.shown, (std::vector<Message>{{"Vous devez d'abord donner les noeuds du chemin !!!",
                                                      "Attention...", Icon::Warning, Buttons::Ok}}));
    }
}

std::string field_then_button(const ::testing::TestParamInfo<std::tuple<const char*, const char*>>& row) {
    return std::string(std::get<0>(row.param)) + "_then_" + std::get<1>(row.param);
}

INSTANTIATE_TEST_SUITE_P(Rows, ValuePathTabClick,
                         ::testing::Combine(::testing::Values("Text17", "Text18"),
                                            ::testing::Values("b_maximum", "b_minimum", "b_remplire", "b_revenir")),
                         field_then_button);

TEST_F(ValuePathTabTest, AnotherWindowTakingTheFocusIsNoLeave) {
    f_analyse* w = open_fifth_tab(5);
    type(field(w, "Text17"), "7");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(boxes.shown.empty());

    // Coming back must restore the focus to Text17 with its 7 intact, so that a real leave
    // afterwards still warns.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::focusWidget(), field(w, "Text17"));
    leave_to(field(w, "Text18"));
    EXPECT_EQ(boxes.shown, std::vector<Message>{range5});
}

TEST_F(ValuePathTabTest, CheminMaxFillsTheResultFields) {
    f_analyse* w = open_fifth_tab(4);
    example_graph();
    type(field(w, "Text17"), "1");
    type(field(w, "Text18"), "4");
    click(button(w, "b_maximum"));
    EXPECT_TRUE(boxes.shown.empty());
    // Both routes from 1 to 4 are equally good, so each fills a field and the third stays empty.
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"1  ---> 2  ---> 4 ", "1  ---> 3  ---> 4 ", ""}));

    type(field(w, "Text17"), "3");
    click(button(w, "b_maximum"));
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"3  ---> 4 ", "", ""}));
    // Start and end are the same vertex: the path is that vertex alone.
    type(field(w, "Text18"), "3");
    click(button(w, "b_maximum"));
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"3 ", "", ""}));
    // No path leads from 4 to 3: the earlier result is cleared, and no message appears.
    type(field(w, "Text17"), "4");
    click(button(w, "b_maximum"));
    EXPECT_EQ(value_path_results(w), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(boxes.shown.empty());
}

const char* const kMissing = "Vous devez d'abord donner les noeuds du chemin !!!";

struct RejectedClick {
    const char* first;
    const char* second;
    const char* prompt;
};

// The last row fixes the order of the checks: 7 is above the count, yet the missing vertex is
// reported first. The c_str() pointers stay valid because range5 is a constant defined earlier in
// this file.
const RejectedClick rejected_clicks[] = {
    {"", "4", kMissing},
    {"0", "4", kMissing},
    {"1", "-3", kMissing},
    {".4", "4", kMissing},
    {"7", "4", range5.prompt.c_str()},
    {"1", "50", range5.prompt.c_str()},
    {"7", "0", kMissing},
};

class ValuePathTabRejection : public ValuePathTabTest,
                              public ::testing::WithParamInterface<std::tuple<RejectedClick, const char*>> {};

TEST_P(ValuePathTabRejection, RejectedClicksLeaveTheResults) {
    const auto& [c, button_name] = GetParam();
    f_analyse* w = open_fifth_tab(5);
    example_graph();
    field(w, "Text17")->setText("1");
    field(w, "Text18")->setText("4");
    click(button(w, "b_maximum"));
    const std::vector<std::string> shown = value_path_results(w);
    // Makes sure there is a result to preserve; otherwise the final comparison could pass on empty
    // fields.
    ASSERT_EQ(shown[0], "1  ---> 2  ---> 4 ");

    // Filled with setText so that no field is left by the focus, and the one message expected
    // comes from the button.
    field(w, "Text17")->setText(c.first);
    field(w, "Text18")->setText(c.second);
    boxes.shown.clear();
    click(button(w, button_name));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (Message{c.prompt, "Attention...", Icon::Warning, Buttons::Ok}));
    EXPECT_EQ(value_path_results(w), shown);
}

std::string rejected_click_name(const ::testing::TestParamInfo<std::tuple<RejectedClick, const char*>>& row) {
    const RejectedClick& c = std::get<0>(row.param);
    // typed_name turns texts such as "" or "-3" into something usable in a test name, where
    // GoogleTest allows only letters, digits and underscores.
    return typed_name(c.first) + "_then_" + typed_name(c.second) + '_' + std::get<1>(row.param);
}

INSTANTIATE_TEST_SUITE_P(Rows, ValuePathTabRejection,
                         ::testing::Combine(::testing::ValuesIn(rejected_clicks),
                                            ::testing::Values("b_maximum", "b_minimum")),
                         rejected_click_name);

}  // namespace
}  // namespace graphe::testing
