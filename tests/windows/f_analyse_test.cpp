/*
 * Checks the analysis window by driving it as a user would: arcs go into the store, the window is
 * opened from the menu, and each test switches tabs, types, clicks or moves the focus, then
 * compares what the controls show. Small helpers gather related controls into lists, so that one
 * comparison covers a whole set of answers. Message boxes are scripted: boxes records what was
 * shown, supplies replies and can run code while a box is up. A test loads its arcs first, opens
 * the window, then selects the tab whose controls it uses.
 */
#include "windows/analysis/f_analyse.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "tests/support/window_test_support.h"
#include "windows/Form2.h"

namespace graphe::testing {
namespace {

class AnalysisWindowTest : public WindowTest {
protected:
    // Through the menu, as the user does.
    f_analyse* open() { return open_analysis(); }

    // Events are processed before returning, so that the page is really shown when a test clicks
    // on it, moves the focus there or reads its geometry.
    static void show_tab(f_analyse* w, int t) {
        tabs(w)->setCurrentIndex(t);
        QApplication::processEvents();
    }

    // The labels of the first tab in a fixed order, so a test states its expected result as one
    // list. The cycle 1->2, 2->3, 3->1, for instance, gives Noooo, Ouiii, Ouiii, Ouiii.
    static QStringList answers(const f_analyse* w) {
        return {label(w, "Label2")->text(), label(w, "Label4")->text(), label(w, "Label6")->text(),
                label(w, "Label8")->text()};
    }
    // The same for the path test on the second tab: empty in a window just opened, filled by
    // b_test.
    static QStringList path_answers(const f_analyse* w) {
        return {label(w, "Label22")->text(), label(w, "Label23")->text(), label(w, "Label24")->text(),
                label(w, "Label25")->text()};
    }
    // In path order: index k holds the box Text(k+1), so the box numbered entered in a FaultyBox
    // row is found at entered - 1.
    static std::vector<QLineEdit*> path_boxes(const f_analyse* w) {
        return {field(w, "Text1"), field(w, "Text2"), field(w, "Text3"), field(w, "Text4"), field(w, "Text5"),
                field(w, "Text6"), field(w, "Text7"), field(w, "Text8"), field(w, "Text9"), field(w, "Text10")};
    }

    // Holds for a window just opened, whatever was done in the one before. It is checked after a
    // first opening and after a reopening, where a leftover text, tab or button state would fail
    // here.
    static void expect_design_state(const f_analyse* w) {
        EXPECT_EQ(tabs(w)->currentIndex(), 0);
        for (QLineEdit* box : path_boxes(w)) EXPECT_EQ(box->text(), "");
        EXPECT_EQ(path_answers(w), QStringList({"", "", "", ""}));
        EXPECT_EQ(label(w, "Label33")->text(), "");
        for (QLabel* line : {label(w, "Label27"), label(w, "Label28"), label(w, "Label29"), label(w, "Label30"),
                             label(w, "Label31"), label(w, "Label32")}) {
            EXPECT_EQ(line->text(), "");
            EXPECT_FALSE(line->isEnabled());
        }
        // isHidden() reads the button's own state. isVisible() would also be false for a button
        // that merely stands on a page not in front, such as b_analyse on the third tab.
        EXPECT_TRUE(button(w, "b_autre")->isHidden());
        EXPECT_TRUE(button(w, "b_autre_niveau")->isHidden());
        EXPECT_FALSE(button(w, "b_analyse")->isHidden());
        EXPECT_FALSE(button(w, "b_afficher_niveau")->isHidden());
        const QLabel* rows[] = {label(w, "Label35"), label(w, "Label36"), label(w, "Label37"),
                                label(w, "Label38"), label(w, "Label39"), label(w, "Label40")};
        // Compared character for character: the row for level 3 has no space before its dots,
        // unlike the other five.
        const char* titles[] = {"Niveau 0 ............................", "Niveau 1 ............................",
                                "Niveau 2 ............................", "Niveau 3............................",
                                "Niveau 4 ............................", "Niveau 5 ............................"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(rows[k]->text(), titles[k]);
        // Text17 and Text18 are left out of this list because the user types into them; for those
        // two only the text is checked.
        for (QLineEdit* box :
             {field(w, "Text11"), field(w, "Text12"), field(w, "Text13"), field(w, "Text14"), field(w, "Text15"),
              field(w, "Text16"), field(w, "Text19"), field(w, "Text20"), field(w, "Text21")}) {
            EXPECT_EQ(box->text(), "");
            EXPECT_FALSE(box->isEnabled());
        }
        EXPECT_EQ(field(w, "Text17")->text(), "");
        EXPECT_EQ(field(w, "Text18")->text(), "");
    }
};

TEST_F(AnalysisWindowTest, OpeningShowsTheFourAnswersOnTheFirstTab) {
    set_arcs(4, kTypicalRunArcs);
    f_analyse* w = open();
    EXPECT_EQ(w->windowTitle(), "Analyse...");
    EXPECT_EQ(answers(w), QStringList({"Noooo", "Noooo", "Noooo", "Noooo"}));
    EXPECT_TRUE(label(w, "Label2")->isVisible());
    expect_design_state(w);

    // The uneven spaces and arrows are part of the captions and are compared too.
    const char* captions[] = {"TP 1  ---> N° 1", "  TP 1 ---> N° 2", "TP 2 ---> N° 1", "TP 2 ---> N° 2",
                              "TP 2 --> N° 3-4"};
    ASSERT_EQ(tabs(w)->count(), 5);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(tabs(w)->tabText(t), QString::fromUtf8(captions[t]));
}

TEST_F(AnalysisWindowTest, ControlsStandInsideTheirPages) {
    set_arcs(2, {{1, 2}, {2, 1}});
    f_analyse* w = open();
    EXPECT_EQ(w->size(), QSize(px(8955), px(6795)));
    for (int t = 0; t < 5; ++t) {
        // The page is brought to the front before measuring, because a page not shown yet may not
        // have its final size.
        tabs(w)->setCurrentIndex(t);
        QApplication::processEvents();
        QWidget* page = tabs(w)->widget(t);
        // Direct children only: geometry() is relative to the parent, so a control nested deeper
        // could not be compared with the page's rectangle.
        for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(page->rect().contains(c->geometry())) << "tab " << t << ": " << utf8(c->objectName());
    }
    // Each control's own place: DesignTest walks the tabs' tables.
    // Text17 lies over Frame1 without belonging to it.
    EXPECT_EQ(field(w, "Text17")->parentWidget(), frame(w, "Frame1")->parentWidget());
    // Both rectangles are in the coordinates of the same parent, as just checked, so they can be
    // compared directly.
    EXPECT_TRUE(frame(w, "Frame1")->geometry().contains(field(w, "Text17")->geometry()));
    // childAt() finds visible children only and returns the topmost one, so the last tab has to be
    // in front. Getting Text17 itself proves that Frame1 does not cover it.
    tabs(w)->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_EQ(field(w, "Text17")->parentWidget()->childAt(field(w, "Text17")->geometry().center()), field(w, "Text17"));
    // Two characters are enough for the highest vertex number, 99.
    EXPECT_EQ(field(w, "Text17")->maxLength(), 2);
    EXPECT_EQ(field(w, "Text18")->maxLength(), 2);
}

TEST_F(AnalysisWindowTest, EveryCaptionFitsItsControl) {
    set_arcs(1, {});
    f_analyse* w = open();
    for (QLabel* label : w->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << utf8(label->text());
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        // A single ampersand marks the shortcut letter and is not drawn, so it must not count in
        // the width.
        const QString caption = button->text().remove('&');
        // The 8 pixels on top of the text leave room for the button's border, which width()
        // includes.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 8, button->width()) << utf8(caption);
    }
    for (int t = 0; t < 5; ++t) {
        const QString caption = tabs(w)->tabText(t);
        EXPECT_LE(tabs(w)->tabBar()->fontMetrics().horizontalAdvance(caption), tabs(w)->tabBar()->tabRect(t).width())
            << utf8(caption);
    }
}

// The analysis state is reached through the navigator and outlasts the window; the contents of the
// tabs start afresh with each window. The test marks both, closes the window first by its button
// and then by the title bar, and looks again.
TEST_F(AnalysisWindowTest, ReopeningKeepsTheStateAndAnswersForTheNewArcs) {
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open();
    EXPECT_EQ(answers(w), QStringList({"Noooo", "Ouiii", "Ouiii", "Ouiii"}));
    AnalysisState* state = &nav->analysis_state();
    // Marks written straight into the state, with no analysis run. Finding them after reopening
    // shows that the state was neither replaced nor reset.
    state->circuits.Nb_Circuits = 1;
    state->levels.Dernier_Niveau = 2;
    show_tab(w, 1);
    // Leaves a typed box, tested answers and another current tab behind, which
    // expect_design_state() would catch if they came back.
    field(w, "Text1")->setText("1");
    click(button(w, "b_test"));
    show_tab(w, 2);

    click(button(w, "b_revenir"));
    EXPECT_EQ(find_window<f_analyse>(), nullptr);
    Form2* menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(field(menu, "Text1")->text(), "3");
    EXPECT_FALSE(field(menu, "Text1")->isEnabled());
    menu->close();

    // The reverse of each arc is added, so all three pairs are joined both ways: the first answer
    // turns to Ouiii and the second to Noooo.
    nav->store().Mat_Adj[2][1] = 1;  // as an entry window would
    nav->store().Mat_Adj[3][2] = 1;
    nav->store().Mat_Adj[1][3] = 1;
    w = open();
    EXPECT_EQ(answers(w), QStringList({"Ouiii", "Noooo", "Ouiii", "Ouiii"}));
    expect_design_state(w);
    EXPECT_EQ(&nav->analysis_state(), state);
    EXPECT_EQ(state->circuits.Nb_Circuits, 1);
    EXPECT_EQ(state->levels.Dernier_Niveau, 2);

    // Leaves 1->2, 1->3, 2->3 and 3->2: nothing leads back to 1, and only 2 and 3 are joined both
    // ways, yet each pair is still joined. The fourth answer alone stays Ouiii.
    nav->store().Mat_Adj[3][1] = 0;
    nav->store().Mat_Adj[2][1] = 0;
    w->close();  // the title bar: no menu
    QApplication::processEvents();
    EXPECT_EQ(visible_windows(), 0);
    w = open();
    EXPECT_EQ(answers(w), QStringList({"Noooo", "Noooo", "Noooo", "Ouiii"}));
    EXPECT_EQ(&nav->analysis_state(), state);
}

// The texts of path go into Text1 onwards, one per box, so a row holds ten at most; an empty text
// leaves a gap. expected follows the order of path_answers().
struct TestedPath {
    const char* name;
    std::vector<const char*> path;
    QStringList expected;
};

class AnalysisWindowPathTest : public AnalysisWindowTest, public ::testing::WithParamInterface<TestedPath> {};

TEST_P(AnalysisWindowPathTest, TesterFillsTheFourAnswers) {
    const TestedPath& c = GetParam();
    // A chain of three vertices with no arc from 3 back to 1, the step that the second row tries.
    set_arcs(3, {{1, 2}, {2, 3}});
    f_analyse* w = open();
    show_tab(w, 1);
    for (size_t k = 0; k < c.path.size(); ++k) path_boxes(w)[k]->setText(c.path[k]);
    click(button(w, "b_test"));
    EXPECT_EQ(path_answers(w), c.expected);
    // setText() moves no focus, so the check made on entering a box does not run here, even for
    // the row with a gap.
    EXPECT_TRUE(boxes.shown.empty());
}

// The last two rows both leave a gap. In the fourth, the boxes before it already hold the whole
// chain 1, 2, 3, so the 7 in Text10, which is no vertex of this graph, changes nothing. In the
// third, only 1, 2 stand before the gap and the 3 after it does not complete the chain.
INSTANTIATE_TEST_SUITE_P(
    Rows, AnalysisWindowPathTest,
    ::testing::Values(TestedPath{"the_chain", {"1", "2", "3"}, {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}},
                      TestedPath{"a_step_that_is_no_arc", {"1", "2", "3", "1"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
                      TestedPath{
                          "an_empty_box_ends_the_path", {"1", "2", "", "3"}, {"Noooo", "Noooo", "Noooo", "Noooo"}},
                      TestedPath{"what_follows_the_end_is_ignored",
                                 {"1", "2", "3", "", "", "", "", "", "", "7"},
                                 {"Ouiii", "Ouiii", "Ouiii", "Ouiii"}}),
    ByName{});

const Message warning{"Remplissez d'abord correctement le champs précedent !!!", "Attention...", Icon::Warning,
                      Buttons::Ok};
// The warning for entering Text8 has two spaces after "d'abord". The comparison is exact, so it
// needs a constant of its own.
const Message warning_text8{"Remplissez d'abord  correctement le champs précedent !!!", "Attention...", Icon::Warning,
                            Buttons::Ok};

// The texts fill the boxes from Text1 on, and entered is the number of the box then clicked. The
// faulty box is the one just before it: the last one filled, or an empty one when entered skips a
// box.
struct FaultyBox {
    std::vector<const char*> texts;
    int entered;  // 2..10
    Message shown;
};

class AnalysisWindowBoxTest : public AnalysisWindowTest, public ::testing::WithParamInterface<FaultyBox> {};

TEST_P(AnalysisWindowBoxTest, EnteringABoxAfterAFaultyOneWarnsOnceAndGoesBackToText1) {
    const FaultyBox& c = GetParam();
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    const auto path = path_boxes(w);
    for (size_t k = 0; k < c.texts.size(); ++k) path[k]->setText(c.texts[k]);
    // The focus starts on Text1 so that the click is a real entry into the other box; the record
    // is cleared afterwards so that only the click's warning is counted.
    path[0]->setFocus();
    boxes.shown.clear();
    QTest::mouseClick(path[c.entered - 1], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], c.shown);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "Text1"));
    EXPECT_FALSE(path[c.entered - 1]->hasFocus());
    // Nothing is cleared.
    for (size_t k = 0; k < path.size(); ++k) EXPECT_EQ(utf8(path[k]->text()), k < c.texts.size() ? c.texts[k] : "");
}

// Two rows enter Text2, and test names must differ, so the last text typed is added. In the row
// with Text5 empty that is the 4 of Text4, not the faulty box.
std::string entered_name(const ::testing::TestParamInfo<FaultyBox>& row) {
    return "Text" + std::to_string(row.param.entered) + "_after_" + typed_name(row.param.texts.back());
}

// The graph has 4 vertices, so 5 is too high and 0 too low; the other rows try an empty box, a
// negative number and a fraction. Each fault stands right before the box entered.
INSTANTIATE_TEST_SUITE_P(Rows, AnalysisWindowBoxTest,
                         ::testing::Values(FaultyBox{{"5"}, 2, warning}, FaultyBox{{"0"}, 2, warning},
                                           FaultyBox{{"1", "2", "3", "4"}, 6, warning},  // Text5 empty
                                           FaultyBox{{"1", "2", "3", "4", "1", "2", "-3"}, 8, warning_text8},
                                           FaultyBox{{"1", "2", "3", "4", "1", "2", "3", "4", "4.5"}, 10, warning}),
                         entered_name);

// Text1 itself has no check: its content warns on entering Text2.
TEST_F(AnalysisWindowTest, Text1HasNoCheckOfItsOwn) {
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    field(w, "Text1")->setText("9");
    // The 9 is no vertex of this graph, so entering Text2 raises the one warning counted below.
    // Returning to Text1 adds none.
    field(w, "Text2")->setFocus();
    field(w, "Text1")->setFocus();
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(AnalysisWindowTest, TabMovesThroughTheBoxesAndTester) {
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    // A valid vertex number in each box keeps the entry checks silent; a warning would send the
    // focus back to Text1 and break the walk.
    for (QLineEdit* box : path_boxes(w)) box->setText("2");
    field(w, "Text1")->setFocus();
    // b_test comes between Text7 and Text8, not after the last box.
    const QWidget* order[] = {field(w, "Text2"), field(w, "Text3"), field(w, "Text4"),   field(w, "Text5"),
                              field(w, "Text6"), field(w, "Text7"), button(w, "b_test"), field(w, "Text8"),
                              field(w, "Text9"), field(w, "Text10")};
    for (const QWidget* next : order) {
        // The key goes to whatever has the focus now, so each step starts where the one before
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << utf8(next->objectName());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// While the warning is up, the focus comes back to the box being entered (a
// pending click, the window activated again): none of it warns again.
TEST_F(AnalysisWindowTest, FocusMovesWhileTheWarningIsUpDoNotRaiseItAgain) {
    set_arcs(4, {});
    f_analyse* w = open();
    show_tab(w, 1);
    field(w, "Text1")->setText("7");
    field(w, "Text1")->setFocus();
    boxes.on_show = [&](const Message&) {
        // The box being shown is already counted, so the first call sees 1. If focus moves raised
        // the warning again, this code would call itself without end; the failed assertion leaves
        // the lambda and breaks the chain.
        ASSERT_LE(boxes.shown.size(), 3u) << "the warning loops";
        field(w, "Text2")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field(w, "Text2"), Qt::Key_Tab);
        field(w, "Text3")->setFocus(Qt::TabFocusReason);
    };
    QTest::mouseClick(field(w, "Text2"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "Text1"));

    // A modal box takes the activation; the window gets it back while the
    // box closes, or after.
    for (bool back_while_up : {true, false}) {
        SCOPED_TRACE(back_while_up);
        boxes.shown.clear();
        boxes.on_show = [&](const Message&) {
            ASSERT_LE(boxes.shown.size(), 3u) << "the warning loops";
            // A real dialog is needed to take the activation from the window. The timer closes it
            // from within the event loop that exec() runs.
            QDialog box(w);
            box.setModal(true);
            QTimer::singleShot(20, &box, &QDialog::accept);
            box.exec();
            // In the first pass the window is active again before the warning returns; in the
            // second that happens only after the click has been handled.
            if (back_while_up) {
                w->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            }
        };
        QTest::mouseClick(field(w, "Text2"), Qt::LeftButton);
        QApplication::processEvents();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(QApplication::focusWidget(), field(w, "Text1"));
    }

    // The next entry into a box warns again.
    boxes.on_show = nullptr;
    boxes.shown.clear();
    // Text1 still holds the faulty 7. Text2 gets a text because a line edit reached by Tab selects
    // its content, which would betray even a brief focus.
    field(w, "Text2")->setText("3");
    QTest::keyClick(field(w, "Text1"), Qt::Key_Tab);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), field(w, "Text1"));
    EXPECT_FALSE(field(w, "Text2")->hasSelectedText());  // Text2 never took the focus
}

// What each tab shows comes out of the window as a signal, with the texts
// shown: an explanation or an announcement can follow the answers there.
TEST_F(AnalysisWindowTest, EachTabsAnswersComeOutOfTheWindow) {
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    nav->analysis_state();
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("3");
    click(button(menu, "b_analyse"));
    f_analyse* w = find_window<f_analyse>();
    ASSERT_NE(w, nullptr);
    activate(w);
    // The spies are attached once the window is open, so signals sent during the opening are not
    // counted.
    QSignalSpy changed(w, &f_analyse::answersChanged);
    QSignalSpy tested(w, &f_analyse::pathTested);
    QSignalSpy listed(w, &f_analyse::circuitsListed);
    QSignalSpy hovered(w, &f_analyse::circuitHovered);
    QSignalSpy chosen(w, &f_analyse::circuitChosen);
    QSignalSpy levels(w, &f_analyse::levelsShown);
    QSignalSpy paths(w, &f_analyse::pathsShown);

    show_tab(w, 1);
    // The box's own digit is typed into it: Text1 gets 1, Text2 gets 2 and Text3 gets 3, which
    // gives the path 1, 2, 3.
    for (const char* name : {"Text1", "Text2", "Text3"}) field(w, name)->setText(QString(name).right(1));
    click(button(w, "b_test"));
    ASSERT_EQ(tested.size(), 1);
    EXPECT_EQ(tested[0][0].toStringList(), path_answers(w));
    EXPECT_EQ(changed.size(), 0);  // the picture shows no path test

    show_tab(w, 2);
    click(button(w, "b_analyse"));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0][0].toString(), "1");
    QLabel* first = label(w, "Label27");
    QTest::mouseMove(first);
    QApplication::processEvents();
    // A lower bound only, as one move may be reported more than once; the last signal is the one
    // that counts.
    ASSERT_GE(hovered.size(), 1);
    EXPECT_EQ(hovered.last()[0].toString(), "1--->2--->3--->1");
    QTest::mouseClick(first, Qt::LeftButton);
    // Leaving the line sends an empty hover text, while the choice made by the click stands:
    // chosen still has one entry.
    QTest::mouseMove(label(w, "Label26"));
    QApplication::processEvents();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString(), "1--->2--->3--->1");
    EXPECT_EQ(hovered.last()[0].toString(), "");
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].toString(), "") << "a second click lets it go";

    show_tab(w, 3);
    // The reply has to be in place before the click, since a question is answered while the click
    // is being handled.
    boxes.answers = {Answer::Yes};
    // Forgets earlier signals, so that the count below belongs to the levels alone.
    changed.clear();
    click(button(w, "b_afficher_niveau"));
    EXPECT_EQ(levels.size(), 1);
    EXPECT_GE(changed.size(), 1);  // the picture stands by levels now

    show_tab(w, 4);
    field(w, "Text17")->setText("1");
    field(w, "Text18")->setText("3");
    click(button(w, "b_maximum"));
    ASSERT_EQ(paths.size(), 1);
    // The signal carries the three result boxes in this order, exactly as shown.
    EXPECT_EQ(paths[0][0].toStringList(),
              QStringList({field(w, "Text19")->text(), field(w, "Text20")->text(), field(w, "Text21")->text()}));
}

}  // namespace
}  // namespace graphe::testing
