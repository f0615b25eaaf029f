/*
 * Drives the window that shows one vertex's successors and predecessors, through its real buttons,
 * field and keys, and compares what it displays with the adjacency table in the shared store. Most
 * tests enter by open_list, which goes through the menu, and then add arcs by click or by key. The
 * window has two modes, browsing and adding, and the expect_ helpers check which buttons each one
 * enables. Row i of Mat_Adj holds the successors of vertex i and column i its predecessors, both
 * counted from 1. Messages are captured in boxes, so a refused or an accepted entry can be told
 * apart.
 */
#include "windows/Form1.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include "tests/support/window_test_support.h"
#include "windows/Form2.h"

namespace graphe::testing {
namespace {

class ListWindowTest : public WindowTest {
protected:
    // Opens Form1 the way a user does: the count typed in the menu.
    Form1* open_list(const char* count) {
        // A menu already on screen is reused, so the helper also works after a return from the
        // list window.
        Form2* menu = find_window<Form2>();
        if (!menu) menu = nav->show_menu();
        // After such a return the field is disabled and already holds the count. The count
        // argument is then ignored and the menu's own value is used.
        if (field(menu, "Text1")->isEnabled()) type(field(menu, "Text1"), count);
        click(button(menu, "b_ok"));
        Form1* f = find_window<Form1>();
        // The ASSERT_ macros need a function returning void, so a missing window is only recorded
        // here and the null pointer still goes back to the caller.
        EXPECT_NE(f, nullptr);
        return f;
    }

    // Adds one successor with "&Ajouter..." then "&Confirmer".
    void add(Form1* f, const char* successor) {
        // This click has to come first: while browsing, "&Confirmer" is disabled, so the successor
        // could not be confirmed. Call add only from the browsing mode, because in the adding mode
        // this button is the disabled one.
        click(button(f, "b_ajout_suiv"));
        type(field(f, "Text1"), successor);
        click(button(f, "b_confirm"));
    }

    // Converts to std::string so that a failed comparison prints readable text.
    static std::string text(QLabel* l) { return l->text().toStdString(); }

    // Text1 is left out on purpose: it is disabled after a confirmed entry but stays enabled after
    // a cancelled one, and both count as browsing.
    static void expect_browsing(Form1* f) {
        EXPECT_TRUE(button(f, "b_n_prcd")->isEnabled());
        EXPECT_TRUE(button(f, "b_n_sv")->isEnabled());
        EXPECT_TRUE(button(f, "b_ajout_suiv")->isEnabled());
        EXPECT_FALSE(button(f, "b_confirm")->isEnabled());
        EXPECT_FALSE(button(f, "b_annul")->isEnabled());
        EXPECT_TRUE(button(f, "b_revenir")->isEnabled());
    }
    // The mirror image of expect_browsing, except that b_revenir stays enabled: the user may leave
    // in the middle of an entry.
    static void expect_adding(Form1* f) {
        EXPECT_FALSE(button(f, "b_n_prcd")->isEnabled());
        EXPECT_FALSE(button(f, "b_n_sv")->isEnabled());
        EXPECT_FALSE(button(f, "b_ajout_suiv")->isEnabled());
        EXPECT_TRUE(button(f, "b_confirm")->isEnabled());
        EXPECT_TRUE(button(f, "b_annul")->isEnabled());
        EXPECT_TRUE(button(f, "b_revenir")->isEnabled());
    }
};

// The arcs are put in the store before the window exists, so the labels must come from the table.
// For vertex 1, Mat_Adj[1][3] lies in its row and gives the successor "X 3, ", while Mat_Adj[2][1]
// lies in its column and gives the predecessor "X 2, ".
TEST_F(ListWindowTest, OpensAtVertexOneWithTheArcsAlreadyThere) {
    nav->store().Mat_Adj[1][3] = 1;  // as the matrix window would leave them
    nav->store().Mat_Adj[2][1] = 1;
    Form1* f = open_list("3");
    EXPECT_EQ(f->windowTitle(), "Remplissage...");
    EXPECT_EQ(f->size(), QSize(441, 360));
    EXPECT_EQ(f->minimumSize(), QSize(0, 0));  // resizable
    EXPECT_EQ(text(label(f, "Label1")), "X 1 ---------------------------------->");
    EXPECT_EQ(text(label(f, "Label2")), "X 3, ");
    EXPECT_EQ(text(label(f, "Label3")), "X 2, ");
    EXPECT_EQ(label(f, "Label2")->parentWidget(), frame(f, "Frame1"));
    EXPECT_EQ(label(f, "Label3")->parentWidget(), frame(f, "Frame2"));
    EXPECT_EQ(label(f, "Label2")->frameShape(), QFrame::Box);
    EXPECT_EQ(label(f, "Label3")->frameShape(), QFrame::Box);
    EXPECT_EQ(frame(f, "Frame1")->title(), "liste des suivant :");
    EXPECT_EQ(frame(f, "Frame2")->title(), "liste des precedents :");
    EXPECT_EQ(button(f, "b_ajout_suiv")->text(), "&Ajouter un suivant    --------------------->");
    EXPECT_EQ(button(f, "b_revenir")->text(), "<---   &Retour       ");
    EXPECT_FALSE(field(f, "Text1")->isEnabled());
    EXPECT_EQ(field(f, "Text1")->text(), "");
    expect_browsing(f);

    // Qt keeps the focus chain as a ring, so the walk starts at Text1 and stops on coming round to
    // it. Widgets that do not accept Tab, such as labels, are dropped. The policy does not depend
    // on the enabled state, so disabled controls still appear in the list.
    std::vector<QWidget*> chain;
    QWidget* w = field(f, "Text1");
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != field(f, "Text1"));
    // This is the full Tab order. At run time Tab skips whichever of these the current mode
    // disables.
    EXPECT_EQ(chain, (std::vector<QWidget*>{field(f, "Text1"), button(f, "b_n_sv"), button(f, "b_ajout_suiv"),
                                            button(f, "b_confirm"), button(f, "b_n_prcd"), button(f, "b_annul"),
                                            button(f, "b_revenir")}));
}

// Opens on 99 vertices and steps back once from vertex 1, which wraps to 99 and gives a caption
// with a two-digit number.
TEST_F(ListWindowTest, CaptionsFitTheirControls) {
    Form1* f = open_list("99");
    click(button(f, "b_n_prcd"));
    ASSERT_EQ(text(label(f, "Label1")), "X 99 ---------------------------------->");
    const QFontMetrics fm = label(f, "Label1")->fontMetrics();
    // The height of 1000 leaves room for wrapped lines, so the result is the space the caption
    // really needs at the label's width. The wrap flag follows the label's own setting, otherwise
    // a wrapping label would be measured as a single line.
    const QRect needed =
        fm.boundingRect(QRect(0, 0, label(f, "Label1")->width(), 1000),
                        label(f, "Label1")->wordWrap() ? Qt::TextWordWrap : 0, label(f, "Label1")->text());
    EXPECT_LE(needed.width(), label(f, "Label1")->width());
    // The arrow has no descender: the baseline of its line is what must fit.
    EXPECT_LE(needed.height() - fm.descent(), label(f, "Label1")->height());
    for (QPushButton* b : {button(f, "b_n_sv"), button(f, "b_ajout_suiv"), button(f, "b_confirm"),
                           button(f, "b_n_prcd"), button(f, "b_annul"), button(f, "b_revenir")}) {
        // The '&' only marks the access key and is not drawn, so counting it would overstate the
        // width. The 8 extra pixels leave a margin for the button's border.
        const QString caption = b->text().remove('&');
        EXPECT_LE(b->fontMetrics().horizontalAdvance(caption) + 8, b->width()) << caption.toStdString();
    }
    for (QGroupBox* g : {frame(f, "Frame1"), frame(f, "Frame2")})
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 8, g->width());
}

TEST_F(ListWindowTest, AddingModeConfirmAndCancel) {
    Form1* f = open_list("4");
    // QApplication::focusWidget reports the focus of the active window, so the focus check below
    // needs this one to be active.
    QApplication::setActiveWindow(f);
    // The click will disable the very button that holds the focus, and Qt then moves the focus on
    // by itself. Starting from here proves that it still ends up in Text1.
    button(f, "b_ajout_suiv")->setFocus();
    click(button(f, "b_ajout_suiv"));
    expect_adding(f);
    EXPECT_TRUE(field(f, "Text1")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), field(f, "Text1"));  // not the return button
    type(field(f, "Text1"), "123");
    EXPECT_EQ(field(f, "Text1")->text(), "12");  // two characters at most

    // The new text replaces the "12" left above, as the check after the cancel expects exactly
    // "2".
    type(field(f, "Text1"), "2");
    click(button(f, "b_annul"));
    expect_browsing(f);
    EXPECT_TRUE(field(f, "Text1")->isEnabled());  // left as it was
    EXPECT_EQ(field(f, "Text1")->text(), "2");
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 0);
    EXPECT_EQ(text(label(f, "Label2")), "");

    // Starting a new entry clears the text that the cancel left behind, so an abandoned number
    // cannot be confirmed by accident.
    click(button(f, "b_ajout_suiv"));
    EXPECT_EQ(field(f, "Text1")->text(), "");
    type(field(f, "Text1"), "03");
    click(button(f, "b_confirm"));
    EXPECT_TRUE(boxes.shown.empty());
    expect_browsing(f);
    EXPECT_FALSE(field(f, "Text1")->isEnabled());
    EXPECT_EQ(field(f, "Text1")->text(), "");
    EXPECT_EQ(nav->store().Mat_Adj[1][3], 1);
    EXPECT_EQ(text(label(f, "Label2")), "X 3, ");  // the vertex, not the typed "03"

    add(f, "3");  // again: still listed once
    EXPECT_EQ(text(label(f, "Label2")), "X 3, ");
    // The list follows vertex order and not the order of entry: 2 is added after 3 but shown
    // before it.
    add(f, "2");
    EXPECT_EQ(text(label(f, "Label2")), "X 2, X 3, ");
}

// The ways to enter the adding mode that the parameterized test below runs through, one per
// instance.
enum class AddingStart { Click, AccessKey, SpaceOnTheButton };

// Combines the list helpers with a parameter, so each AddingStart value runs the same test body in
// a fresh fixture.
class ListWindowAddingStart : public ListWindowTest, public ::testing::WithParamInterface<AddingStart> {};

// However the adding mode starts, the digits typed next go to Text1; there
// Escape does what "A&nnuler" does.
TEST_P(ListWindowAddingStart, TakesItsSuccessorFromTheKeyboard) {
    Form1* f = open_list("4");
    activate(f);
    QLineEdit* successor = field(f, "Text1");
    // Puts the focus on a neutral button first, so that finding it in Text1 later can only come
    // from starting the adding mode.
    button(f, "b_n_sv")->setFocus();
    switch (GetParam()) {
        case AddingStart::Click:
            click(button(f, "b_ajout_suiv"));
            break;
        case AddingStart::AccessKey:
            press(Qt::Key_A, Qt::AltModifier);
            break;
        case AddingStart::SpaceOnTheButton:
            // Space acts on the focused button, unlike the access key, which works from any
            // control of the window.
            button(f, "b_ajout_suiv")->setFocus();
            press(Qt::Key_Space);
            break;
    }
    expect_adding(f);
    EXPECT_EQ(QApplication::focusWidget(), successor);
    press_keys("2");
    press(Qt::Key_Escape);
    expect_browsing(f);
    EXPECT_EQ(successor->text(), "2");  // left as it was, as "A&nnuler" leaves it
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 0);
    // The "2" is still in the field, so a Return that ignored the mode would store the arc 1 to 2.
    press(Qt::Key_Return);  // "&Confirmer" is disabled: nothing
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// Test names may hold only letters, digits and underscores and must be unique within the suite,
// hence a spelled-out name for each value.
std::string adding_start_name(const ::testing::TestParamInfo<AddingStart>& row) {
    switch (row.param) {
        case AddingStart::Click:
            return "a_click";
        case AddingStart::AccessKey:
            return "the_access_key";
        case AddingStart::SpaceOnTheButton:
            return "Space_on_the_button";
    }
    // Every enumerator returns above; this keeps a return on all paths for a value outside the
    // enum.
    return "";
}

INSTANTIATE_TEST_SUITE_P(Rows, ListWindowAddingStart,
                         ::testing::Values(AddingStart::Click, AddingStart::AccessKey, AddingStart::SpaceOnTheButton),
                         adding_start_name);

// In the adding mode Enter does what "&Confirmer" does.
TEST_F(ListWindowTest, EnterInTheAddingModeConfirms) {
    Form1* f = open_list("4");
    activate(f);
    QLineEdit* successor = field(f, "Text1");
    press(Qt::Key_A, Qt::AltModifier);
    press(Qt::Key_Return);  // an empty field is refused, the mode stays
    EXPECT_EQ(last_prompt(), "vous devez entrez une valeure strictement positive !!!");
    expect_adding(f);
    EXPECT_EQ(QApplication::focusWidget(), successor);
    // Typed without starting again: the refusal kept both the mode and the focus, so the digit
    // lands in Text1.
    press_keys("3");
    // The keypad's Enter is a different key code from Key_Return used above, and both have to
    // confirm.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    expect_browsing(f);
    EXPECT_EQ(nav->store().Mat_Adj[1][3], 1);
    EXPECT_EQ(text(label(f, "Label2")), "X 3, ");
    EXPECT_EQ(QApplication::focusWidget(), button(f, "b_n_sv"));  // Text1 is disabled again
}

// The first half of the typical run, without the mouse, each key pressed
// at once after the one before: an access key acts at once, so the digit
// typed next is never lost.
TEST_F(ListWindowTest, TypicalRunByKeyboardAlone) {
    Form2* menu = nav->show_menu();
    activate(menu);
    press_keys("4");
    press(Qt::Key_L, Qt::AltModifier);
    Form1* f = find_window<Form1>();
    ASSERT_NE(f, nullptr);
    activate(f);
    // Hides the fixture's add within this test, because that one clicks. Here the access key, the
    // digits and Return are sent to whatever holds the focus.
    const auto add = [](const char* successor) {
        press(Qt::Key_A, Qt::AltModifier);
        press_keys(successor);
        press(Qt::Key_Return);
    };
    add("2");
    press(Qt::Key_S, Qt::AltModifier);
    add("3");
    press(Qt::Key_S, Qt::AltModifier);
    add("1");
    add("4");
    EXPECT_EQ(text(label(f, "Label1")), "X 3 ---------------------------------->");
    EXPECT_EQ(text(label(f, "Label2")), "X 1, X 4, ");
    press(Qt::Key_R, Qt::AltModifier);

    EXPECT_TRUE(boxes.shown.empty());
    // Comparing the whole table also catches a stray arc, which the labels of vertex 3 alone would
    // not show.
    EXPECT_EQ(nav->store().Mat_Adj, typical_run().Mat_Adj);
    menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(field(menu, "Text1")->text(), "4");
    EXPECT_FALSE(field(menu, "Text1")->isEnabled());
}

// With 3 vertices, one step back from 1 gives 3 and another gives 2; two steps forward then pass
// through 3 and wrap to 1. Noeud_Courant in the store has to follow the label.
TEST_F(ListWindowTest, NavigationWrapsAtBothEnds) {
    Form1* f = open_list("3");
    click(button(f, "b_n_prcd"));
    EXPECT_EQ(text(label(f, "Label1")), "X 3 ---------------------------------->");
    EXPECT_EQ(nav->store().Noeud_Courant, 3);
    click(button(f, "b_n_prcd"));
    EXPECT_EQ(text(label(f, "Label1")), "X 2 ---------------------------------->");
    click(button(f, "b_n_sv"));
    click(button(f, "b_n_sv"));
    EXPECT_EQ(text(label(f, "Label1")), "X 1 ---------------------------------->");
    EXPECT_EQ(nav->store().Noeud_Courant, 1);
}

// With a count of 1 both directions wrap straight back to vertex 1, so neither may leave the
// range.
TEST_F(ListWindowTest, SingleVertexStaysPut) {
    Form1* f = open_list("1");
    click(button(f, "b_n_sv"));
    EXPECT_EQ(text(label(f, "Label1")), "X 1 ---------------------------------->");
    click(button(f, "b_n_prcd"));
    EXPECT_EQ(text(label(f, "Label1")), "X 1 ---------------------------------->");
    EXPECT_EQ(nav->store().Noeud_Courant, 1);
}

TEST_F(ListWindowTest, NoVertexNavigationDoesNothing) {
    // The menu refuses a count of 0; the window must still not divide by it.
    auto* f = new Form1(nav->store(), boxes);
    f->show();
    click(button(f, "b_n_sv"));
    click(button(f, "b_n_prcd"));
    EXPECT_EQ(text(label(f, "Label1")), "X 1 ---------------------------------->");
    EXPECT_EQ(text(label(f, "Label2")), "");
}

// A loop on vertex 2 is the single cell Mat_Adj[2][2], which lies in both its row and its column,
// so one entry must update both labels.
TEST_F(ListWindowTest, LoopIsASuccessorAndAPredecessor) {
    Form1* f = open_list("3");
    click(button(f, "b_n_sv"));
    add(f, "2");
    EXPECT_EQ(text(label(f, "Label2")), "X 2, ");
    EXPECT_EQ(text(label(f, "Label3")), "X 2, ");
    EXPECT_EQ(nav->store().Mat_Adj[2][2], 1);
    // Leaving the vertex and coming back makes the window build both lists again for it, not just
    // keep the text set when the arc was added.
    click(button(f, "b_n_sv"));
    click(button(f, "b_n_prcd"));
    EXPECT_EQ(text(label(f, "Label2")), "X 2, ");
    EXPECT_EQ(text(label(f, "Label3")), "X 2, ");
}

// One refused entry: what is typed, and the message and box title it must produce.
struct RejectedSuccessor {
    const char* text;
    const char* prompt;
    const char* title;
};

// The rows assume 4 vertices and hold at most two characters, since Text1 accepts no more. "5" is
// the first number past the count. "9e" gets the same message as "5", so its leading 9 is read,
// whereas "x" has no leading number and is refused as not positive.
const RejectedSuccessor rejected_successors[] = {
    {"", "vous devez entrez une valeure strictement positive !!!", "erreur"},
    {"0", "vous devez entrez une valeure strictement positive !!!", "erreur"},
    {"-3", "vous devez entrez une valeure strictement positive !!!", "erreur"},
    {"x", "vous devez entrez une valeure strictement positive !!!", "erreur"},
    {".1", "vous devez entrez une valeure strictement positive !!!", "erreur"},
    {".5", "vous devez entrez une valeure strictement positive !!!", "erreur"},
    {"5", "le N° du noeud est > au nbr d'els !!!!", "attention..."},
    {"9e", "le N° du noeud est > au nbr d'els !!!!", "attention..."},
};

class ListWindowRejection : public ListWindowTest, public ::testing::WithParamInterface<RejectedSuccessor> {};

// A refusal must keep the mode, the typed text, the label and the table. One arc is stored first
// so that an unwanted reset would show.
TEST_P(ListWindowRejection, LeavesEverythingAsItWas) {
    const RejectedSuccessor& c = GetParam();
    Form1* f = open_list("4");
    add(f, "2");
    // A copy, not a reference: a reference would follow the store and make the last comparison
    // true whatever happened.
    const VertexTable before = nav->store().Mat_Adj;
    click(button(f, "b_ajout_suiv"));
    // Drops earlier messages, so the size check counts just the one from this confirmation.
    boxes.shown.clear();
    type(field(f, "Text1"), c.text);
    click(button(f, "b_confirm"));
    // Stops the test here if no message came, since the next line reads element 0.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (Message{c.prompt, c.title, Icon::Warning, Buttons::Ok}));
    expect_adding(f);
    EXPECT_TRUE(field(f, "Text1")->isEnabled());
    EXPECT_EQ(field(f, "Text1")->text(), c.text);
    EXPECT_EQ(text(label(f, "Label2")), "X 2, ");
    EXPECT_TRUE(nav->store().Mat_Adj == before);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListWindowRejection, ::testing::ValuesIn(rejected_successors), ByText{});

TEST_F(ListWindowTest, RetourShowsTheCountInADisabledField) {
    Form1* f = open_list("4");
    add(f, "2");
    // Opens a second entry and leaves it unconfirmed. Only the confirmed arc 1 to 2 may be in the
    // table afterwards, with Mat_Adj[1][3] still 0.
    click(button(f, "b_ajout_suiv"));
    type(field(f, "Text1"), "3");  // being typed: dropped
    click(button(f, "b_revenir"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(find_window<Form1>(), nullptr);
    Form2* menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(visible_windows(), 1);
    EXPECT_EQ(field(menu, "Text1")->text(), "4");
    EXPECT_FALSE(field(menu, "Text1")->isEnabled());
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 1);
    EXPECT_EQ(nav->store().Mat_Adj[1][3], 0);
}

// The first half of a typical run, as a user goes through it.
TEST_F(ListWindowTest, TypicalRunEntersFourArcsAndComesBack) {
    Form1* f = open_list("4");
    EXPECT_EQ(nav->store().Nb_Sommets, 4);
    add(f, "2");
    click(button(f, "b_n_sv"));
    add(f, "3");
    click(button(f, "b_n_sv"));
    add(f, "1");
    add(f, "4");
    EXPECT_EQ(text(label(f, "Label1")), "X 3 ---------------------------------->");
    EXPECT_EQ(text(label(f, "Label2")), "X 1, X 4, ");
    EXPECT_EQ(text(label(f, "Label3")), "X 2, ");
    click(button(f, "b_revenir"));

    Form2* menu = find_window<Form2>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(field(menu, "Text1")->text(), "4");
    EXPECT_FALSE(field(menu, "Text1")->isEnabled());

    // The menu's field is disabled by now, so this opens on the count kept from before. The window
    // starts again at vertex 1 although it was left on 3.
    f = open_list("4");
    EXPECT_EQ(nav->store().Nb_Sommets, 4);
    // One row per vertex: its caption, its successors and its predecessors. Vertex 4 has no
    // outgoing arc, so its successor list is empty.
    const char* expected[][3] = {
        {"X 1 ---------------------------------->", "X 2, ", "X 3, "},
        {"X 2 ---------------------------------->", "X 3, ", "X 1, "},
        {"X 3 ---------------------------------->", "X 1, X 4, ", "X 2, "},
        {"X 4 ---------------------------------->", "", "X 3, "},
    };
    // Each pass checks one vertex and then moves on; the last click merely wraps to vertex 1.
    for (const auto& e : expected) {
        EXPECT_EQ(text(label(f, "Label1")), e[0]);
        EXPECT_EQ(text(label(f, "Label2")), e[1]);
        EXPECT_EQ(text(label(f, "Label3")), e[2]);
        click(button(f, "b_n_sv"));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The real main leaves Qt's policy on: the run ends when the last window
// closes. A return to the menu must not be taken for that.
TEST_F(ListWindowTest, RunEndsWithTheLastWindowNotOnReturn) {
    // The policy belongs to the whole application, so the destructor switches it off again however
    // the test ends, and later tests can close windows without quitting.
    struct QuitPolicy {
        QuitPolicy() { QApplication::setQuitOnLastWindowClosed(true); }
        ~QuitPolicy() { QApplication::setQuitOnLastWindowClosed(false); }
    } policy;
    // Qt leaves windows with a transient parent out of its last-window count. If the menu or the
    // list had one, closing the other could end the run while it is still on screen.
    auto no_transient_parent = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                EXPECT_EQ(w->windowHandle()->transientParent(), nullptr);
            }
    };
    int steps = 0;
    nav->show_menu();
    // Each step is queued from inside the previous one, so control returns to the event loop
    // between them. A quit wrongly requested by a change of window then takes effect before the
    // next step and leaves steps short.
    QTimer::singleShot(0, [&] {
        open_list("2");
        no_transient_parent();
        ++steps;
        QTimer::singleShot(0, [&] {
            click(button(find_window<Form1>(), "b_revenir"));
            no_transient_parent();
            ++steps;
            QTimer::singleShot(0, [&] {
                open_list("2");
                ++steps;
                // Closes the only window left, which is what should end exec. It is not counted,
                // so steps stops at 3.
                QTimer::singleShot(0, [&] { find_window<Form1>()->close(); });
            });
        });
    });
    // Without this, a run that never quits would hang the test. After 5 seconds it leaves exec
    // with code 1, which the check below reports.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the run did not end when the last window closed";
    // An early quit also returns 0, so only the step count tells it from the proper end.
    EXPECT_EQ(steps, 3) << "the run ended early";
}

}  // namespace
}  // namespace graphe::testing
