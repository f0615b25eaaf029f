/*
 * Checks the window that draws the graph by driving the application as a user does, then reading
 * back what the picture holds: arcs, values, legend, layout and spoken description. A test opens
 * an entry or analysis window, presses Ctrl+D there to get the picture, then edits the graph or
 * asks for an answer and expects the same picture to have followed. The windows work on the one
 * store behind nav, so a change made in one must reach the picture left open beside it. The last
 * test makes its own window instead, feeds it directly, and compares its pixels with a picture
 * painted in one pass.
 */
#include "windows/picture_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "analysis/levels.h"
#include "drawing/picture_painter.h"
#include "tests/support/graph_builders.h"
#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/explanation_window.h"
#include "windows/f_matrice.h"

namespace graphe::testing {
namespace {

using Steps = std::vector<std::pair<int, int>>;

// The protected helpers fall in two groups: those that open windows and menus by simulated input,
// and static ones that flatten the picture into plain strings and pairs, so that one EXPECT_EQ
// compares a whole list and prints it on failure.
class PictureWindowTest : public WindowTest {
protected:
    // Form1 ("b_ok") or Form4 ("b_matrice") through the menu, n typed in it.
    template <class W>
    W* open_entry(const char* menu_button, int n) {
        Form2* menu = find_window<Form2>();
        if (!menu) menu = nav->show_menu();
        // The count can be typed only while its field is enabled. Back from a window the menu
        // shows it disabled, so a later call in the same test leaves the count as it was and its n
        // has no effect.
        if (field(menu, "Text1")->isEnabled()) field(menu, "Text1")->setText(QString::number(n));
        click(button(menu, menu_button));
        return find_window<W>();
    }

    // Ctrl+D in window w, as the user presses it there.
    PictureWindow* draw_from(QWidget* w) {
        // The window is activated first because the shortcut is meant for w: after an earlier
        // draw_from the picture may be the active one. The result is looked up by type, so it is
        // nullptr if no picture opened.
        activate(w);
        press(Qt::Key_D, Qt::ControlModifier);
        QApplication::processEvents();
        return find_window<PictureWindow>();
    }

    // The context menu the user opens on control c, or nullptr.
    static QMenu* context_menu_on(QWidget* c) {
        // The event is sent straight to the control, with its position given twice, in the
        // control's coordinates and in the screen's. The menu is then found as the active popup;
        // anything else that popped up, or nothing, gives nullptr through the cast.
        QContextMenuEvent event(QContextMenuEvent::Mouse, c->rect().center(), c->mapToGlobal(c->rect().center()));
        QApplication::sendEvent(c, &event);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static std::vector<std::string> entries(const QMenu* menu) {
        std::vector<std::string> out;
        for (const QAction* a : menu->actions()) out.push_back(utf8(a->text()));
        return out;
    }

    // Read through the accessibility interface, so the tests check the very text a screen reader
    // would get for the picture.
    static std::string description(PictureWindow* p) {
        return utf8(QAccessible::queryAccessibleInterface(p)->text(QAccessible::Description));
    }

    static std::vector<std::string> legend(const PictureWindow* p) {
        std::vector<std::string> out;
        for (const LegendEntry& e : p->picture().legend) out.push_back(e.text);
        return out;
    }

    // A stroke carries the index of the legend entry it belongs to, and -1 marks the arcs of the
    // graph itself. So arcs(p) lists the graph, and arcs(p, 0) only the strokes drawn for the
    // first legend line. The order is that of the picture, which the expected lists rely on.
    static Steps arcs(const PictureWindow* p, int legend_entry = -1) {
        Steps out;
        for (const ArcStroke& a : p->picture().arcs)
            if (a.legend_entry == legend_entry) out.emplace_back(a.from, a.to);
        return out;
    }

    // Each caption becomes one string with its arc, such as "1->2: 7", so a right value beside the
    // wrong arc fails too.
    static std::vector<std::string> values(const PictureWindow* p) {
        std::vector<std::string> out;
        for (const Caption& c : p->picture().values)
            out.push_back(std::to_string(c.from) + "->" + std::to_string(c.to) + ": " + c.text);
        return out;
    }
};

TEST_F(PictureWindowTest, OpenedOneAtATimeFromTheEntryAndAnalysisWindows) {
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
        const char* control;               // one without a menu of its own
        std::vector<std::string> entries;  // of its context menu
    };
    // The windows are opened by functions, not here: each case needs the one before it to have
    // gone back to the menu.
    const Case cases[] = {
        {"Form1",
         [&] { return static_cast<QWidget*>(open_entry<Form1>("b_ok", 4)); },
         "b_n_sv",
         {"Dessiner le graphe"}},
        {"Form4",
         [&] { return static_cast<QWidget*>(open_entry<Form4>("b_matrice", 4)); },
         "b_revenir",
         {"Dessiner le graphe"}},
        {"f_analyse",
         [&] { return static_cast<QWidget*>(open_analysis(2)); },
         "Label27",
         {"Dessiner le graphe", "Expliquer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), c.window);
        ASSERT_EQ(find_window<PictureWindow>(), nullptr);

        PictureWindow* p = draw_from(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), "Dessin du graphe...");
        EXPECT_EQ(p->picture().vertices.size(), 4u);
        EXPECT_EQ(draw_from(w), p) << "Ctrl+D again shows the same window";
        int pictures = 0;
        // Counts the pictures among all top-level widgets, since find_window would return one even
        // if a second had been opened.
        for (QWidget* top : QApplication::topLevelWidgets()) pictures += qobject_cast<PictureWindow*>(top) != nullptr;
        EXPECT_EQ(pictures, 1);
        activate(p);
        press(Qt::Key_Escape);
        EXPECT_EQ(find_window<PictureWindow>(), nullptr) << "Escape closes it";

        QMenu* menu = context_menu_on(control<QWidget>(w, c.control));
        ASSERT_NE(menu, nullptr);
        // The file entries follow them (file_window_test.cpp).
        const std::vector<std::string> shown = entries(menu);
        ASSERT_GE(shown.size(), c.entries.size());
        // Only the first entries are compared, as many as the case names; the size check above
        // keeps the end iterator within the list.
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(c.entries.size())),
                  c.entries);
        // The first entry is the drawing one in each case, so triggering it must open the picture
        // that Escape has just closed.
        menu->actions().front()->trigger();
        menu->close();
        QApplication::processEvents();
        ASSERT_NE(find_window<PictureWindow>(), nullptr);
        find_window<PictureWindow>()->close();
        // Leaves the window for the menu, from which the next case starts.
        click(button(w, "b_revenir"));
    }
}

TEST_F(PictureWindowTest, TheRunEndsWithTheLastDesignedWindowThoughThePictureIsOpen) {
    // main() turns this policy off for the whole run. The destructor turns it off again even when
    // an ASSERT leaves the test early, so later tests can close windows without a quit.
    struct QuitPolicy {
        QuitPolicy() { QApplication::setQuitOnLastWindowClosed(true); }
        ~QuitPolicy() { QApplication::setQuitOnLastWindowClosed(false); }
    } policy;
    Form1* list = open_entry<Form1>("b_ok", 2);
    ASSERT_NE(draw_from(list), nullptr);
    // The close waits for the event loop: a quit asked for before exec() has started would not end
    // it. With a delay of 0 it runs as soon as the loop turns.
    QTimer::singleShot(0, list, [list] { list->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the open picture kept the application alive, exec() would not return. After 5 s this ends
    // it with code 1, so the test fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the run did not end with Form1";
}

TEST_F(PictureWindowTest, FollowsTheArcsOfForm1AndForm4) {
    QWidget* list = open_entry<Form1>("b_ok", 3);
    PictureWindow* p = draw_from(list);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(description(p), "3 sommets, aucun arc.");

    click(button(list, "b_ajout_suiv"));
    type(field(list, "Text1"), "2");
    click(button(list, "b_confirm"));
    EXPECT_EQ(arcs(p), (Steps{{1, 2}}));
    EXPECT_EQ(description(p), "3 sommets, 1 arc : 1 vers 2.");
    click(button(list, "b_ajout_suiv"));
    type(field(list, "Text1"), "1");
    click(button(list, "b_confirm"));
    // The loop was entered second but comes first: the arcs are listed by origin and then by end,
    // not in the order of entry.
    EXPECT_EQ(arcs(p), (Steps{{1, 1}, {1, 2}})) << "a loop";

    click(button(list, "b_revenir"));
    QWidget* matrix = open_entry<Form4>("b_matrice", 3);
    ASSERT_EQ(find_window<PictureWindow>(), p) << "the picture stays open from window to window";
    click_cell(grid_of(matrix), 2, 1);
    click_cell(grid_of(matrix), 2, 3);
    EXPECT_EQ(arcs(p), (Steps{{1, 1}, {1, 2}, {2, 1}, {2, 3}}));
    // The arc 1 -> 2 came from the list window; a click on its cell in the matrix takes it away,
    // as both windows edit the same store.
    click_cell(grid_of(matrix), 1, 2);
    EXPECT_EQ(arcs(p), (Steps{{1, 1}, {2, 1}, {2, 3}}));
    // The loop entered in the list window has no value to read out, whereas a click in the matrix
    // gives its new arc the value 1. That is why only the last two arcs are followed by one.
    EXPECT_EQ(description(p), "3 sommets, 3 arcs : 1 vers 1, 2 vers 1 (valeur 1), 2 vers 3 (valeur 1).");
}

TEST_F(PictureWindowTest, FollowsTheValuesOfTheEditor) {
    // These arcs start without values, so each caption expected below comes from what is typed in
    // the editor.
    set_arcs(3, {{1, 2}, {2, 3}});
    f_analyse* a = open_analysis(4);
    PictureWindow* p = draw_from(a);
    ASSERT_NE(p, nullptr);
    click(button(a, "b_remplire"));
    f_matrice* e = find_window<f_matrice>();
    ASSERT_NE(e, nullptr);

    click_cell(grid_of(e), 1, 2);
    QTest::keyClicks(field(e, "Text1"), "7");
    EXPECT_EQ(values(p), std::vector<std::string>{}) << "not before it is committed";
    // Moving to another cell is what commits the 7 to 1 -> 2. The box then belongs to 2 -> 3,
    // which still has no value in the description.
    click_cell(grid_of(e), 2, 3);
    EXPECT_EQ(values(p), std::vector<std::string>{"1->2: 7"});
    EXPECT_EQ(description(p), "3 sommets, 2 arcs : 1 vers 2 (valeur 7), 2 vers 3.");
    QTest::keyClicks(field(e, "Text1"), "12");
    click(button(e, "b_menu"));  // closing commits the value left in the box
    EXPECT_EQ(values(p), (std::vector<std::string>{"1->2: 7", "2->3: 12"}));

    click(button(a, "b_remplire"));
    // The reset gives both arcs the value 1. One title then says it for the whole graph, in place
    // of a caption on each arc.
    click(button(find_window<f_matrice>(), "b_r_a_z"));
    EXPECT_EQ(values(p), std::vector<std::string>{}) << "values all alike: none beside the arcs";
    ASSERT_EQ(p->picture().titles.size(), 1u);
    EXPECT_EQ(p->picture().titles[0].text, "Chaque arc vaut 1");
}

TEST_F(PictureWindowTest, MarksTheCircuitUnderTheMouseOrSelected) {
    // The only circuit is 1, 2, 3 and back to 1; the arc 3 -> 4 lies outside it and must not be
    // marked. With one circuit, the row after the first stays empty, which the test uses below.
    set_arcs(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    f_analyse* a = open_analysis(2);
    PictureWindow* p = draw_from(a);
    ASSERT_NE(p, nullptr);
    activate(a);
    click(button(a, "b_analyse"));
    QLabel* first = label(a, "Label27");
    ASSERT_EQ(first->text(), "1--->2--->3--->1");
    EXPECT_EQ(legend(p), std::vector<std::string>{});

    // The mouse over a control, then a click there.
    auto move_to = [](QWidget* w) {
        QTest::mouseMove(w);
        QApplication::processEvents();
    };
    auto press_on = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    };
    // The title serves as a neutral place: moving there takes the mouse off the rows, so what the
    // legend still shows is the selection alone.
    QLabel* title = label(a, "Label26");
    const std::vector<std::string> circuit{"Circuit : 1--->2--->3--->1"};
    const std::vector<std::string> none;

    move_to(first);
    EXPECT_EQ(legend(p), circuit);
    // The graph's own arcs keep the index -1; the circuit is drawn as three further strokes tied
    // to legend entry 0.
    EXPECT_EQ(arcs(p, 0), (Steps{{1, 2}, {2, 3}, {3, 1}}));
    EXPECT_EQ(description(p),
              "4 sommets, 4 arcs : 1 vers 2, 2 vers 3, 3 vers 1, 3 vers 4. "
              "Circuit : 1 vers 2 vers 3 vers 1.");
    move_to(title);
    EXPECT_EQ(legend(p), none);

    press_on(first);
    move_to(title);
    EXPECT_EQ(legend(p), circuit) << "selected, it stays when the mouse leaves";
    move_to(label(a, "Label28"));
    EXPECT_EQ(legend(p), circuit) << "an empty row shows the selected circuit";
    move_to(title);
    press_on(first);
    move_to(title);
    EXPECT_EQ(legend(p), none) << "a second click lets it go";

    // The circuit is selected again first, so that the empty legend after the new analysis shows
    // that the selection was dropped, not that there was none.
    press_on(first);
    move_to(title);
    click(button(a, "b_analyse"));
    EXPECT_EQ(legend(p), none) << "a new list selects nothing";
    EXPECT_EQ(first->text(), "1--->2--->3--->1") << "the rows are as designed";
    EXPECT_FALSE(first->isEnabled());
}

// Down and Up step through the circuit rows from the keyboard; the row chosen,
// by key or by click, is marked and drawn.
TEST_F(PictureWindowTest, ChoosesACircuitRowByKeyboard) {
    // Two separate circuits, between 1 and 2 and between 2 and 3, fill exactly two rows. The third
    // stays empty, which gives Down an end to stop at.
    set_arcs(3, {{1, 2}, {2, 1}, {2, 3}, {3, 2}});
    f_analyse* a = open_analysis(2);
    PictureWindow* p = draw_from(a);
    ASSERT_NE(p, nullptr);
    activate(a);
    click(button(a, "b_analyse"));
    QLabel* first = label(a, "Label27");
    QLabel* second = label(a, "Label28");
    ASSERT_FALSE(first->text().isEmpty());
    ASSERT_FALSE(second->text().isEmpty());
    ASSERT_TRUE(label(a, "Label29")->text().isEmpty());
    // The colour is taken before a row is chosen and serves as the reference for marked(). It is
    // read from the Disabled group, the one asked for in both places, so the comparison does not
    // depend on whether the row is enabled at that moment.
    const QColor designed = first->palette().color(QPalette::Disabled, QPalette::Window);
    auto marked = [&](const QLabel* row) {
        return row->palette().color(QPalette::Disabled, QPalette::Window) != designed;
    };
    auto drawn = [&]() { return legend(p).empty() ? std::string() : legend(p)[0]; };
    const std::string first_circuit = "Circuit : " + utf8(first->text());
    const std::string second_circuit = "Circuit : " + utf8(second->text());
    EXPECT_EQ(drawn(), "");
    EXPECT_FALSE(marked(first)) << "unused, the rows look as designed";

    press(Qt::Key_Down);
    EXPECT_EQ(drawn(), first_circuit);
    EXPECT_TRUE(marked(first));
    press(Qt::Key_Down);
    EXPECT_EQ(drawn(), second_circuit);
    EXPECT_FALSE(marked(first));
    EXPECT_TRUE(marked(second));
    press(Qt::Key_Down);
    EXPECT_EQ(drawn(), second_circuit) << "no line past the last shown";
    // The Down that went nowhere must not have been counted: from the second row, one Up reaches
    // the first and the next one leaves the rows.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(drawn(), "") << "Up from the first lets it go";
    EXPECT_FALSE(marked(first));
    EXPECT_FALSE(marked(second));

    QTest::mouseClick(second, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(marked(second)) << "a click marks the row too";
    click(button(a, "b_analyse"));
    EXPECT_FALSE(marked(second)) << "a new list chooses nothing";
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(first->focusPolicy(), Qt::NoFocus);
}

// While the explanation is open, its facts are drawn and listed in the legend;
// they follow the tab explained and go when it closes.
TEST_F(PictureWindowTest, DrawsTheWitnessOfTheExplanationShown) {
    set_arcs(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    f_analyse* a = open_analysis(0);
    PictureWindow* p = draw_from(a);
    ASSERT_NE(p, nullptr);
    activate(a);
    press(Qt::Key_E, Qt::ControlModifier);
    QApplication::processEvents();
    // A QPointer becomes null when its window is deleted, so the test can check further down that
    // closing the explanation also destroys it.
    QPointer<ExplanationWindow> e = find_window<ExplanationWindow>();
    ASSERT_NE(e, nullptr);
    // The facts may reach the picture some time after the window opens, so the test waits for the
    // legend to fill. The 60 s are only the limit; the wait ends as soon as it does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !legend(p).empty(); }, 60000));
    // All five follow from the arcs: 1 -> 2 has no arc back, 1 and 4 are the first pair with no
    // arc either way, 4 has no arc out and so no path to 1, and the circuit holds 1, 2 and 3
    // together while 4 stands alone.
    const std::vector<std::string> properties{
        "Non symétrique : 1 → 2 sans 2 → 1", "Non antisymétrique : aucun arc entre 1 et 4",
        "Non fortement connexe : aucun chemin de 4 à 1", "Composantes fortement connexes : {1, 2, 3}, {4}",
        "Non complet : aucun arc entre 1 et 4"};
    EXPECT_EQ(legend(p), properties);
    ASSERT_FALSE(p->picture().shades.empty());
    // The first fact is about an arc the graph lacks, so the picture has a stroke 2 -> 1 that is
    // not among the arcs of the store. A dashed line tells it from a real arc.
    EXPECT_EQ(arcs(p, 0), (Steps{{2, 1}}));
    EXPECT_TRUE(p->picture().arcs.back().dashed);

    // The levels tab: its steps stand in columns, though no table was made.
    activate(a);
    tabs(a)->setCurrentIndex(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->picture().layout == LayoutKind::Levels; }, 60000));
    // Each vertex has an arc coming in: 1 from 3, 2 from 1, 3 from 2 and 4 from 3. No vertex can
    // therefore open the first level, and 4 stays without one although it is not on the circuit.
    EXPECT_EQ(legend(p), (std::vector<std::string>{"Sans niveau : 1, 2, 3 et 4", "Circuit qui reste : 1 → 2 → 3 → 1"}));

    e->close();
    // A deletion put off with deleteLater is not carried out by plain event processing here; it
    // has to be asked for by its event type before the pointer can be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return legend(p).empty(); }, 60000)) << "closed, it marks nothing";
    EXPECT_EQ(p->picture().layout, LayoutKind::Hierarchical);
}

TEST_F(PictureWindowTest, DrawsTheBestPathsOnTheLevels) {
    set_arcs(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    GraphStore& g = nav->store();
    // The values make both ways from 1 to 4 equal: 3 + 1 = 4 through 2 and 1 + 3 = 4 through 3.
    // The search for the largest must then report two paths, each with its own legend line and
    // strokes.
    g.Mat_Val[1][2] = 3;
    g.Mat_Val[1][3] = 1;
    g.Mat_Val[2][4] = 1;
    g.Mat_Val[3][4] = 3;
    f_analyse* a = open_analysis(3);
    PictureWindow* p = draw_from(a);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->picture().layout, LayoutKind::Hierarchical);
    activate(a);
    click(button(a, "b_afficher_niveau"));
    EXPECT_EQ(p->picture().layout, LayoutKind::Levels);

    tabs(a)->setCurrentIndex(4);
    type(field(a, "Text17"), "1");
    type(field(a, "Text18"), "4");
    click(button(a, "b_maximum"));
    EXPECT_EQ(legend(p), (std::vector<std::string>{"Chemin MAX 1 (valeur 4) : 1  ---> 2  ---> 4",
                                                   "Chemin MAX 2 (valeur 4) : 1  ---> 3  ---> 4"}));
    EXPECT_EQ(arcs(p, 0), (Steps{{1, 2}, {2, 4}}));
    EXPECT_EQ(arcs(p, 1), (Steps{{1, 3}, {3, 4}}));
    EXPECT_EQ(description(p),
              "4 sommets, 4 arcs : 1 vers 2 (valeur 3), 1 vers 3 (valeur 1), 2 vers 4 (valeur 1), 3 vers 4 (valeur 3)."
              " Chemin MAX 1 (valeur 4) : 1 vers 2 vers 4. Chemin MAX 2 (valeur 4) : 1 vers 3 vers 4.");
    // The smallest paths name their kind; a warning leaves the fields, and the kind, as they were.
    g.Mat_Val[1][2] = 2;
    // With 1 -> 2 lowered to 2, the way through 2 is worth 2 + 1 = 3 and the other still 4, so a
    // single smallest path remains.
    click(button(a, "b_minimum"));
    EXPECT_EQ(legend(p), (std::vector<std::string>{"Chemin MIN 1 (valeur 3) : 1  ---> 2  ---> 4"}));
    type(field(a, "Text18"), "x");
    // The count before the click is kept, so the check is for exactly one new message box,
    // whatever was shown earlier.
    const std::size_t boxes_shown = boxes.shown.size();
    click(button(a, "b_maximum"));
    ASSERT_EQ(boxes.shown.size(), boxes_shown + 1) << "a warning";
    EXPECT_EQ(legend(p), (std::vector<std::string>{"Chemin MIN 1 (valeur 3) : 1  ---> 2  ---> 4"}));

    click(button(a, "b_revenir"));
    EXPECT_EQ(legend(p), std::vector<std::string>{}) << "a closed window shows no answer";
    EXPECT_EQ(p->picture().layout, LayoutKind::Levels) << "the level table outlives it";
}

TEST_F(PictureWindowTest, CopiesThePictureAsPngAndSvg) {
    set_arcs(2, {{1, 2}});
    PictureWindow* p = draw_from(open_entry<Form1>("b_ok", 2));
    ASSERT_NE(p, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Both ways of copying must leave the same formats on the clipboard, so they share the checks
    // in the loop below.
    struct Way {
        const char* name;
        std::function<void()> copy;
    };
    const Way ways[] = {
        {"Ctrl+C", [] { press(Qt::Key_C, Qt::ControlModifier); }},
        {"the context menu by Shift+F10",
         [] {
             press(Qt::Key_F10, Qt::ShiftModifier);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             // The image and file entries follow it (file_window_test.cpp).
             ASSERT_FALSE(entries(menu).empty());
             // A failed ASSERT in this lambda leaves only the lambda. The loop then goes on to its
             // own checks, which find the clipboard still empty.
             ASSERT_EQ(entries(menu).front(), "Copier l'image");
             menu->actions().front()->trigger();
             menu->close();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Emptied before each way, or the picture copied by the first would satisfy the checks on
        // the second.
        clipboard->clear();
        activate(p);
        way.copy();
        QApplication::processEvents();
        const QMimeData* data = clipboard->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasImage());
        const QImage png = QImage::fromData(data->data("image/png"), "PNG");
        ASSERT_FALSE(png.isNull());
        // The copy has the resolution of the screen: on a display with ratio 2, a window 400 wide
        // gives an image 800 wide.
        EXPECT_EQ(png.size(), p->size() * p->devicePixelRatio());
        // An image of the right size could still be blank. The scan looks for one pixel of the
        // exact fill colour and stops both loops at the first it finds.
        bool vertex_fill = false;
        for (int y = 0; y < png.height() && !vertex_fill; ++y)
            for (int x = 0; x < png.width() && !vertex_fill; ++x)
                vertex_fill = png.pixelColor(x, y) == QColor(192, 192, 255);
        EXPECT_TRUE(vertex_fill) << "the vertices are painted";
        const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
        EXPECT_TRUE(svg.contains("<svg")) << utf8(svg.left(200));
        EXPECT_TRUE(svg.contains("<title>Dessin du graphe...</title>"));
    }
}

// The largest difference of a channel between two images of one size.
int largest_difference(QImage a, QImage b) {
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    // 256 is more than two channels can differ, 255 at most, so images of unequal size fail
    // whatever tolerance the caller allows. It also keeps the loops below from reading outside the
    // smaller image.
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// The complete graph on n vertices, every arc valued 1, as the matrix enters it.
GraphStore complete(int n) {
    // Vertices are numbered from 1, and loops are left out, so n vertices give n * (n - 1) arcs:
    // 1560 for the 40 used below.
    GraphStore g;
    g.Nb_Sommets = static_cast<Int16>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j) g.Mat_Adj[i][j] = 1, g.Mat_Val[i][j] = 1;
    return g;
}

// The window keeps the graph's own parts painted, paints only the answers
// and the vertices again, and for a dense graph scales the parts it kept
// for a moment: what it shows once the user pauses, and what it copies at
// once, must be the whole picture painted at once, whatever was shown before.
TEST_F(PictureWindowTest, ShowsWhatThePictureIsPaintedAtOnce) {
    GraphStore small = graph_of(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 4}});
    small.Mat_Val[1][2] = 3;
    small.Mat_Val[3][4] = 12;
    struct Graph {
        const char* name;
        GraphStore g;
    };
    const Graph graphs[] = {{"typical run, a loop and values", small}, {"complete on 40 vertices", complete(40)}};
    // The circuit 1, 2, 3, 1 and the path 3 -> 4 exist in both graphs, so the same answers suit
    // either. The two empty strings add nothing: the legend gets two lines, one for the circuit
    // and one for the path.
    const ShownResults answers{"1--->2--->3--->1", {"3  ---> 4 ", "", ""}, {}, {}};
    for (const Graph& graph : graphs) {
        SCOPED_TRACE(graph.name);
        GraphStore g = graph.g;
        LevelState levels;
        compute_levels(levels, g);
        PictureWindow w(nullptr);
        w.resize(640, 480);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The reference: the current picture painted in one go on a new image, at the window's
        // size and pixel ratio, with nothing kept from earlier paintings.
        auto whole = [&] {
            QImage image(w.size() * w.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(w.devicePixelRatio());
            QPainter painter(&image);
            paint_picture(painter, w.picture(), w.size());
            return image;
        };
        auto on_screen = [&] { return w.grab().toImage(); };
        // The caller owns the data that picture_data() returns, hence the unique_ptr; the image is
        // taken out before it is deleted.
        auto copied = [&] {
            std::unique_ptr<QMimeData> data(w.picture_data());
            return qvariant_cast<QImage>(data->imageData());
        };
        // The screen may show a scaled stand-by for a moment, so it is grabbed again until it
        // matches, while the copy gets a single try. A channel may be off by 2 out of 255.
        auto expect_whole = [&] {
            // 60 s: a hang guard, not a time the repaint is to keep.
            QTRY_VERIFY_WITH_TIMEOUT(largest_difference(on_screen(), whole()) <= 2, 60000);
            EXPECT_LE(largest_difference(copied(), whole()), 2);
        };
        struct Step {
            const char* name;
            const LevelState* levels;
            ShownResults shown;
            int value = 3;  // of 1 -> 2
        };
        const LevelState none;
        // One window goes through all the steps in this order, so each starts from what the
        // previous one left painted. Answers come and go with the layout unchanged, then the
        // layout changes while they are shown, and they return once more.
        const Step steps[] = {
            {"not by levels", &none, {}},
            {"not by levels, answers shown", &none, answers},
            {"not by levels, hidden", &none, {}},
            {"not by levels, another value of the same width", &none, {}, 4},
            {"by levels, answers shown", &levels, answers, 4},
            {"by levels", &levels, {}, 4},
            {"by levels, answers shown again", &levels, answers, 4},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            // Going from 3 to 4 changes a digit but not the room it takes, so the layout gives no
            // sign of the change: parts painted for the old value must still be replaced.
            g.Mat_Val[1][2] = static_cast<Int16>(step.value);
            w.draw(g, *step.levels, step.shown);
            EXPECT_EQ(w.picture().legend.size(), step.shown.circuit.empty() ? 0u : 2u);
            w.repaint();
            expect_whole();
        }
        // What was kept was painted for 640 x 480. The last step's graph is not drawn again, so
        // the resize alone must bring the picture to the new size.
        w.resize(500, 500);
        SCOPED_TRACE("resized");
        expect_whole();
    }
}

}  // namespace
}  // namespace graphe::testing
