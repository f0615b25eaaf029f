/*
 * Checks the explanation window, first alone with a fixed text and then beside the analysis
 * window. The first test covers copying, selection and closing. The others open it with Ctrl+E or
 * the context menu, act on the windows as a user would, and wait for the text to catch up with the
 * tab shown, the latest result or the changed arcs. Because the text may follow later than the
 * click, those checks poll through shows() and says() and do not read it once. The last tests
 * cover what happens when the analysis window closes first.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

#include "analysis/explanations/explanation.h"
#include "tests/support/window_test_support.h"
#include "windows/explanation_window.h"

namespace graphe::testing {
namespace {

// Two paragraphs with accents and arrows, enough to show that they are joined by a blank line and
// that a selection can stop at the end of the first.
ExplanationText two_paragraphs() {
    ExplanationText t;
    t.add("Propriétés du graphe");
    t.add("L'arc 1 → 2 existe, mais pas l'arc 2 → 1.");
    return t;
}

TEST(ExplanationWindowTest, ReadOnlyTextCopiedWholeOrSelectedAndEscapeCloses) {
    // QPointer turns null when the window is deleted, which lets the end of the test tell a
    // deleted window from a hidden one without touching freed memory.
    QPointer<ExplanationWindow> w = new ExplanationWindow;
    w->show_text(two_paragraphs());
    w->show();
    activate(w);
    EXPECT_EQ(w->windowTitle(), "Explications...");
    auto* text = control<QPlainTextEdit>(w, "explanation_text");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->accessibleName(), "Explication des réponses de l'onglet affiché");
    EXPECT_EQ(w->text(), "Propriétés du graphe\n\nL'arc 1 → 2 existe, mais pas l'arc 2 → 1.");
    // The text has the focus as soon as the window is active, so Ctrl+C works without a click in
    // it first.
    EXPECT_EQ(QApplication::focusWidget(), text);

    QClipboard* clipboard = QGuiApplication::clipboard();
    // Emptied before each copy, so that text left from earlier cannot pass for the result of this
    // one.
    clipboard->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), w->text()) << "nothing selected: the whole text";

    // textCursor() returns a copy, so moving it selects nothing until setTextCursor() hands it
    // back. From position 0 to the end of the block with the anchor kept, it covers the 20
    // characters of the first paragraph.
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    clipboard->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "Propriétés du graphe") << "the selection";

    // The same text again keeps the selection.
    w->show_text(two_paragraphs());
    EXPECT_TRUE(text->textCursor().hasSelection());

    press(Qt::Key_Escape);
    QApplication::processEvents();
    // Right after Escape the window may be already deleted or just hidden with its deletion
    // pending; both count as closed here.
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << "Escape closes it";
    // processEvents() does not carry out a pending deleteLater(), so the deletion is delivered by
    // hand before the pointer is expected to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

class ExplanationFollowsTest : public WindowTest {
protected:
    // Activates the given window first, so that Ctrl+E reaches it and not the one last used. The
    // result can be null, and the tests check it before reading the text.
    ExplanationWindow* explain_from(QWidget* w) {
        activate(w);
        press(Qt::Key_E, Qt::ControlModifier);
        QApplication::processEvents();
        return find_window<ExplanationWindow>();
    }

    // Waits, with a hang guard, until the explanation's text starts as given.
    static bool shows(ExplanationWindow* e, const char* start) {
        // qWaitFor() runs the event loop between polls and returns as soon as the condition holds.
        // The 60000 milliseconds are a ceiling, and reaching it gives false.
        return QTest::qWaitFor([&] { return e->text().startsWith(QString::fromUtf8(start)); }, 60000);
    }
    // Looks anywhere in the text, for a sentence further down; shows() ties the given words to the
    // beginning.
    static bool says(ExplanationWindow* e, const char* part) {
        return QTest::qWaitFor([&] { return e->text().contains(QString::fromUtf8(part)); }, 60000);
    }
};

// A text field takes Ctrl+E for the end of its line on X11 (not on the
// offscreen platform: run under xcb, or see tests/atspi); the window's Ctrl+E
// wins there.
TEST_F(ExplanationFollowsTest, CtrlEOpensItFromATextField) {
    set_arcs(4, {{1, 2}, {2, 4}});
    f_analyse* w = open_analysis(4);
    ASSERT_NE(w, nullptr);
    activate(w);
    QLineEdit* first = field(w, "Text17");
    first->setFocus();
    QApplication::processEvents();
    // The test means nothing unless the field really holds the focus when the shortcut is pressed,
    // so it stops here otherwise.
    ASSERT_EQ(QApplication::focusWidget(), first);
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_NE(find_window<ExplanationWindow>(), nullptr);
    EXPECT_EQ(first->text(), "") << "no letter typed";
}

TEST_F(ExplanationFollowsTest, OpenedByCtrlEOrTheContextMenuOneAtATime) {
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open_analysis(0);
    ASSERT_NE(w, nullptr);
    ExplanationWindow* e = explain_from(w);
    ASSERT_NE(e, nullptr);
    // The graph is the circuit 1 → 2 → 3 → 1. The arc 1 → 2 has no arc back, which is enough for
    // the answer no and is the example the text gives.
    EXPECT_TRUE(shows(e, "Propriétés du graphe\n\na- Symétrique : Noooo\n\nL'arc 1 → 2 existe"));
    EXPECT_EQ(explain_from(w), e) << "Ctrl+E again shows the same window";
    activate(e);
    press(Qt::Key_Escape);
    EXPECT_EQ(find_window<ExplanationWindow>(), nullptr) << "Escape closes it";

    // "Expliquer" in the context menu of a control without a menu of its own.
    QWidget* label = control<QWidget>(w, "Label2");
    QContextMenuEvent event(QContextMenuEvent::Mouse, label->rect().center(),
                            label->mapToGlobal(label->rect().center()));
    // sendEvent() returns before the popup is looked up below, so the menu has to be shown without
    // blocking in a loop of its own.
    QApplication::sendEvent(label, &event);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == "Expliquer") entry = a;
    ASSERT_NE(entry, nullptr);
    // trigger() runs the action without a click on the menu, so the menu stays open and is closed
    // by the next line.
    entry->trigger();
    menu->close();
    QApplication::processEvents();
    EXPECT_NE(find_window<ExplanationWindow>(), nullptr);
}

TEST_F(ExplanationFollowsTest, FollowsTheTabAndEachNewResult) {
    // Vertex 1 leads to 2 and 3, and both lead to 4: no circuit, three levels, and two paths from
    // 1 to 4. Each tab below therefore has a known answer.
    set_arcs(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    f_analyse* w = open_analysis(0);
    ASSERT_NE(w, nullptr);
    ExplanationWindow* e = explain_from(w);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(shows(e, "Propriétés du graphe"));

    tabs(w)->setCurrentIndex(1);
    // Changing the tab is enough to change the text, before any button on the new tab is used.
    EXPECT_TRUE(says(e, "Aucun chemin n'a encore été testé"));
    type(field(w, "Text1"), "1");
    type(field(w, "Text2"), "2");
    type(field(w, "Text3"), "4");
    click(button(w, "b_test"));
    EXPECT_TRUE(says(e, "Le chemin testé : 1 → 2 → 4 (3 sommets, 2 pas)."));
    EXPECT_TRUE(says(e, "Le chemin a 3 sommets ; le graphe en a 4."));

    tabs(w)->setCurrentIndex(2);
    EXPECT_TRUE(shows(e, "Les circuits du graphe\n\nAucune recherche de circuits n'a encore été faite"));
    click(button(w, "b_analyse"));
    EXPECT_TRUE(says(e, "La recherche n'a trouvé aucun circuit"));

    tabs(w)->setCurrentIndex(3);
    click(button(w, "b_afficher_niveau"));
    EXPECT_TRUE(says(e, "Niveau 1 : les sommets 2 et 3 n'ont plus de prédécesseur."));

    tabs(w)->setCurrentIndex(4);
    EXPECT_TRUE(says(e, "Aucun chemin n'a encore été cherché"));
    // Values are given to the four arcs so that both paths tie: 3 + 1 by vertex 2 and 1 + 3 by
    // vertex 3. The text for vertex 4 must then name both predecessors with the mark 4.
    GraphStore& g = nav->store();
    g.Mat_Val[1][2] = 3;
    g.Mat_Val[1][3] = 1;
    g.Mat_Val[2][4] = 1;
    g.Mat_Val[3][4] = 3;
    type(field(w, "Text17"), "1");
    type(field(w, "Text18"), "4");
    click(button(w, "b_maximum"));
    EXPECT_TRUE(says(e, "Niveau 2, sommet 4 : marque 4, par 2 (3 + 1) et 3 (1 + 3)."));
    click(button(w, "b_minimum"));
    // A new result on the same tab replaces the text of the maximum search.
    EXPECT_TRUE(shows(e, "Chemin de plus petite valeur de 1 à 4"));

    // Ctrl+C in the window copies the whole explanation.
    activate(e);
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), e->text());
    EXPECT_TRUE(e->text().endsWith("1 → 3 → 4 : valeur 1 + 3 = 4."));
}

TEST_F(ExplanationFollowsTest, TheRunEndsWithTheLastDesignedWindowThoughTheExplanationIsOpen) {
    // Quitting with the last window is switched on for this test alone. The destructor switches it
    // off again on each way out, a failed ASSERT included, so later tests can close their windows
    // without ending the application.
    struct QuitPolicy {
        QuitPolicy() { QApplication::setQuitOnLastWindowClosed(true); }
        ~QuitPolicy() { QApplication::setQuitOnLastWindowClosed(false); }
    } policy;
    set_arcs(2, {});
    f_analyse* w = open_analysis(0);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(explain_from(w), nullptr);
    // Runs once exec() has started its loop; closing the window before that would leave nothing to
    // end the run. With w as context, the call is dropped if the window is gone by then.
    QTimer::singleShot(0, w, [w] { w->close(); });
    QTimer guard;  // against a hang only
    guard.setSingleShot(true);
    // The guard exits with 1 and a normal quit gives 0, so the result of exec() tells a run that
    // ended by itself from one that was stopped.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);
    EXPECT_EQ(QApplication::exec(), 0) << "the run did not end with f_analyse";
}

// A circuit row clicked is the circuit whose arcs are given.
TEST_F(ExplanationFollowsTest, GivesTheArcsOfTheCircuitChosen) {
    // Two circuits that share vertex 3: 1 → 2 → 3 → 1 on the first line and 3 → 4 → 5 → 3 on the
    // second.
    set_arcs(5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}});
    f_analyse* w = open_analysis(2);
    ASSERT_NE(w, nullptr);
    ExplanationWindow* e = explain_from(w);
    ASSERT_NE(e, nullptr);
    activate(w);
    click(button(w, "b_analyse"));
    EXPECT_TRUE(says(e, "Le circuit 1--->2--->3--->1 (ligne 1)")) << "the first line without a choice";
    QLabel* second = label(w, "Label28");
    QTest::mouseMove(second);
    QTest::mouseClick(second, Qt::LeftButton);
    // Moves the pointer off the row, so the text has to come from the click and not from a pointer
    // still resting there.
    QTest::mouseMove(label(w, "Label26"));
    EXPECT_TRUE(says(e, "Le circuit 3--->4--->5--->3 (ligne 2)\n\nIl emprunte les 3 arcs 3 → 4, 4 → 5 et 5 → 3"));
}

// The explanation outlives the analysis window and follows the arcs clicked
// in the adjacency matrix afterwards.
TEST_F(ExplanationFollowsTest, FollowsTheArcsChangedAfterTheAnalysisWindow) {
    set_arcs(2, {{1, 2}});
    f_analyse* w = open_analysis(0);
    ASSERT_NE(w, nullptr);
    ExplanationWindow* e = explain_from(w);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(says(e, "L'arc 1 → 2 existe, mais pas l'arc 2 → 1."));
    click(button(w, "b_revenir"));
    Form2* menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    click(button(menu, "b_matrice"));
    Form4* matrix = find_window<Form4>();
    ASSERT_NE(matrix, nullptr);
    // The same window must have survived the way back through the menu, not a new one opened in
    // its place.
    ASSERT_EQ(find_window<ExplanationWindow>(), e);
    // Clicking row 2, column 1 adds the arc 2 → 1. With 1 → 2 already there, each arc has its
    // opposite and the graph becomes symmetric.
    click_cell(grid_of(matrix), 2, 1);
    EXPECT_TRUE(says(e, "a- Symétrique : Ouiii"));
}

}  // namespace
}  // namespace graphe::testing
