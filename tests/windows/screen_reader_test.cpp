// What a screen reader is told, as its events reach it: the words a window
// says as it changes, each cell read with its arc, the tables with what their
// rows and columns mean, the words of captions drawn with arrows.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/matrix_grid.h"
#include "windows/toolkit/screen_reader.h"

namespace graphe::testing {
namespace {

// What the windows say while it lives: the name of a window's voice each
// time it shows, which Qt's bridge tells as a notification shown. (The
// offscreen platform has no bridge to listen to; Orca's own log, in the
// screen reader run, checks the rest of the way.)
class Heard : public QObject {
public:
    // Installed on the application, the filter sees the events of every widget, so windows opened
    // later are heard too. Where a test creates its Heard decides which sentences count: those
    // said earlier are not in the list.
    Heard() { QApplication::instance()->installEventFilter(this); }
    ~Heard() override { QApplication::instance()->removeEventFilter(this); }

    // In the order shown, one entry for each Show; the same sentence said twice stays as two
    // entries.
    std::vector<QString> said;

protected:
    // A filter runs before the widget handles the event, so the name must already be set when the
    // announcer is shown; one set afterwards would be recorded too late.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("graphe_announcer")) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(watched);
            EXPECT_EQ(a->role(), QAccessible::Notification);
            // Read at once, since the next announcement may give the same widget another name.
            said.push_back(a->text(QAccessible::Name));
        }
        // Returning true would keep the event from its widget, and this filter sees the whole
        // application.
        return false;
    }
};

// A widget without an accessible interface gives an empty string, which fails a comparison with
// expected words instead of crashing the test.
QString accessible(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what) : QString();
}

// Cell (row, col) of a grid as a screen reader reads it, rows and columns
// from 1.
QString cell_read(MatrixGrid* grid, int row, int col, QAccessible::Text what) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    // The accessible table counts from 0 and without the headings: cell (2, 3), the arc from 2 to
    // 3, is cellAt(1, 2).
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 1, col - 1);
    return cell ? cell->text(what) : QString();
}

class ScreenReaderTest : public WindowTest {};

TEST_F(ScreenReaderTest, Form1SaysTheVertexAndItsListsAtEachChange) {
    set_arcs(3, {{1, 2}, {3, 1}});
    // Created before the menu so that the sentence Form1 says as it opens is the first one in the
    // list.
    Heard heard;
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("3");
    click(button(menu, "b_ok"));
    Form1* w = find_window<Form1>();
    ASSERT_NE(w, nullptr);
    activate(w);
    // Opening the entry field says nothing; the second sentence comes with the confirmation, once
    // 3 has joined the successors of 1.
    click(button(w, "b_ajout_suiv"));
    type(field(w, "Text1"), "3");
    click(button(w, "b_confirm"));
    click(button(w, "b_n_sv"));
    click(button(w, "b_n_prcd"));
    // Going back from vertex 1 wraps round to 3, the last. Its predecessor 1 comes from the arc
    // added above.
    click(button(w, "b_n_prcd"));
    click(button(w, "b_ajout_suiv"));
    // Cancelling changes no arc but says the current vertex again, hence the two equal sentences
    // at the end.
    click(button(w, "b_annul"));
    const std::vector<QString> expected = {
        "Sommet 1. liste des suivant : 2. liste des precedents : 3.",
        "Sommet 1. liste des suivant : 2, 3. liste des precedents : 3.",
        "Sommet 2. liste des suivant : aucun. liste des precedents : 1.",
        "Sommet 1. liste des suivant : 2, 3. liste des precedents : 3.",
        "Sommet 3. liste des suivant : 1. liste des precedents : 1.",
        "Sommet 3. liste des suivant : 1. liste des precedents : 1.",
    };
    // Comparing the whole list also catches a sentence too many, such as one said twice for a
    // single change.
    EXPECT_EQ(heard.said, expected);
    // The lists are read as shown; the vertex without its arrow.
    EXPECT_EQ(accessible(label(w, "Label2"), QAccessible::Name), "X 1, ");
    EXPECT_EQ(accessible(label(w, "Label1"), QAccessible::Name), "X 3");
    EXPECT_EQ(label(w, "Label1")->text(), "X 3 ---------------------------------->");
}

TEST_F(ScreenReaderTest, TheMenuSaysTheCountItLocked) {
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("4");
    click(button(menu, "b_ok"));
    // Listening starts once Form1 is open, so its own opening sentence stays out and the count is
    // all that is heard.
    Heard heard;
    click(button(find_window<Form1>(), "b_revenir"));
    EXPECT_EQ(heard.said, std::vector<QString>{"Nombre de sommet : 4"});
}

TEST_F(ScreenReaderTest, CellsAreReadWithTheirArcAndTablesWithTheirMeaning) {
    // A single arc one way tells rows from columns: (2, 3) must read 1 and (3, 2) must read 0,
    // which a swapped reading would reverse.
    set_arcs(3, {{2, 3}});
    Form4* matrix = open_form4(3);
    MatrixGrid* adjacency = grid_of(matrix);
    EXPECT_EQ(accessible(adjacency, QAccessible::Description), "Lignes : origine de l'arc. Colonnes : sa fin.");
    EXPECT_EQ(cell_read(adjacency, 2, 3, QAccessible::Name), "2 vers 3 : 1");
    EXPECT_EQ(cell_read(adjacency, 3, 2, QAccessible::Name), "3 vers 2 : 0");
    // The name already holds the arc and its value; a description would make the reader say more
    // for each cell.
    EXPECT_TRUE(cell_read(adjacency, 2, 3, QAccessible::Description).isEmpty());
    click(button(matrix, "b_revenir"));

    // Written before the editor opens, because its grid is filled at the opening and would not
    // show a later change to the store. The arc 1 to 3 is not among those set, yet its value is
    // read.
    nav->store().Mat_Val[1][3] = 7;
    MatrixGrid* values = grid_of(open_editor(3));
    EXPECT_EQ(accessible(values, QAccessible::Description), "Lignes : origine de l'arc. Colonnes : sa fin.");
    EXPECT_EQ(cell_read(values, 1, 3, QAccessible::Name), "1 vers 3 : 7");
    EXPECT_EQ(cell_read(values, 3, 1, QAccessible::Name), "3 vers 1 : 0");
}

TEST_F(ScreenReaderTest, AToggledArcIsSaidAtOnce) {
    Form4* matrix = open_form4(3);
    activate(matrix);
    MatrixGrid* grid = grid_of(matrix);
    Heard heard;
    // The graph starts without arcs, so the click turns (1, 2) from 0 to 1 and makes it the
    // current cell; Space then turns the same cell back to 0.
    click_cell(grid, 1, 2);
    grid->setFocus();
    press(Qt::Key_Space);
    click_cell(grid, 2, 2);  // the diagonal: nothing changes, nothing said
    // The extra parentheses keep the comma between the strings from splitting the macro's
    // arguments; the lists of one string need none.
    EXPECT_EQ(heard.said, (std::vector<QString>{"1 vers 2 : 1", "1 vers 2 : 0"}));
    EXPECT_EQ(cell_read(grid, 1, 2, QAccessible::Name), "1 vers 2 : 0");
}

TEST_F(ScreenReaderTest, TheValueBoxIsNamedByItsArcAndAStoredValueSaid) {
    set_arcs(3, {{1, 2}});
    f_matrice* editor = open_editor(3);
    activate(editor);
    MatrixGrid* grid = grid_of(editor);
    QLineEdit* box = field(editor, "Text1");
    Heard heard;
    grid->setFocus();
    grid->set_current(1, 2);
    // F2 moves to the box and says its arc, the first sentence heard.
    press(Qt::Key_F2);
    EXPECT_EQ(accessible(box, QAccessible::Name), "Valeur de l'arc 1 vers 2");
    press_keys("7");
    // Return stores the value from the box, so without the focus there the steps after it would
    // mean nothing.
    ASSERT_TRUE(box->hasFocus());
    press(Qt::Key_Return);
    grid->set_current(3, 1);
    // Typing straight from the grid also opens the box and renames it for the new cell, but does
    // not say the arc: only the stored value is heard for (3, 1).
    press_keys("5");
    EXPECT_EQ(accessible(box, QAccessible::Name), "Valeur de l'arc 3 vers 1");
    press(Qt::Key_Return);
    EXPECT_EQ(heard.said, (std::vector<QString>{"Valeur de l'arc 1 vers 2", "1 vers 2 : 7", "3 vers 1 : 5"}));
}

// The typical run's analysis: each answer said as it shows and kept on its
// button; the tabs by words.
TEST_F(ScreenReaderTest, TheAnalysisSaysEachAnswerAsItShows) {
    set_arcs(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    // Listening starts before the window opens, yet the list below begins with the path test: the
    // properties are given as the window's description, not as an announcement.
    Heard heard;
    f_analyse* w = open_analysis();
    ASSERT_NE(w, nullptr);
    // Read with the window's title as it opens.
    EXPECT_EQ(accessible(w, QAccessible::Description),
              "a- Symétries : Noooo. b- Antisymétrique : Noooo. c- Fortement connexe : Noooo. "
              "d- Graphe complet : Noooo.");
    QTabWidget* t = tabs(w);
    EXPECT_EQ(accessible(t, QAccessible::Name), "Analyse du graphe");
    const QString tab_names[] = {"Propriétés", "Chemin", "Circuits", "Niveaux", "Chemin de valeur"};
    // The order is that of the tab indexes used below: 1 for the path, 2 for the circuits, 3 for
    // the levels.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(t->tabBar()->accessibleTabName(k), tab_names[k]);
    EXPECT_EQ(accessible(button(w, "b_revenir"), QAccessible::Name), "Retour");

    t->setCurrentIndex(1);
    field(w, "Text1")->setText("1");
    field(w, "Text2")->setText("2");
    field(w, "Text3")->setText("3");
    click(button(w, "b_test"));
    t->setCurrentIndex(2);
    click(button(w, "b_analyse"));
    t->setCurrentIndex(3);
    // Queued before the click, because the question comes up inside the button's handler. It is
    // asked as the graph has the circuit 1, 2, 3, and without a Yes no levels are computed.
    boxes.answers.push_back(Answer::Yes);
    click(button(w, "b_afficher_niveau"));
    const std::vector<QString> expected = {
        "Hamiltonien : Noooo. Pré-hamiltonien : Noooo. Eulérien : Noooo. Pré-uelérien : Noooo.",
        "Les circuits du graphe : 1. 1 vers 2 vers 3 vers 1.",
        "Niveau 0 : 1, 2, 3, 4.",
    };
    // The sentences stand in the order of the three clicks; each is then looked for again on the
    // button that gave it.
    EXPECT_EQ(heard.said, expected);
    // Read again when the focus comes back to the button.
    EXPECT_EQ(accessible(button(w, "b_test"), QAccessible::Description), expected[0]);
    EXPECT_EQ(accessible(button(w, "b_analyse"), QAccessible::Description), expected[1]);
    EXPECT_EQ(accessible(button(w, "b_afficher_niveau"), QAccessible::Description), expected[2]);
    // A circuit's row is read in words.
    EXPECT_EQ(accessible(label(w, "Label27"), QAccessible::Name), "1 vers 2 vers 3 vers 1");
    EXPECT_EQ(label(w, "Label27")->text(), "1--->2--->3--->1");
}

TEST_F(ScreenReaderTest, TheBestPathsAreSaidInWords) {
    set_arcs(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    GraphStore& g = nav->store();
    // Both paths from 1 to 4 add up to 4, as 3 + 1 through vertex 2 and 1 + 3 through vertex 3.
    // Neither beats the other, so both must be said.
    g.Mat_Val[1][2] = 3;
    g.Mat_Val[1][3] = 1;
    g.Mat_Val[2][4] = 1;
    g.Mat_Val[3][4] = 3;
    f_analyse* w = open_analysis(3);
    // The path search works from the computed levels, so they come first. This graph has no
    // circuit, so no answer is queued for a question.
    click(button(w, "b_afficher_niveau"));
    tabs(w)->setCurrentIndex(4);
    field(w, "Text17")->setText("1");
    field(w, "Text18")->setText("4");
    // Created after the levels are shown, to leave their sentence out.
    Heard heard;
    click(button(w, "b_maximum"));
    EXPECT_EQ(heard.said, std::vector<QString>{"Chemin 1 : 1 vers 2 vers 4. Chemin 2 : 1 vers 3 vers 4."});
}

// With a screen reader there, Tab goes from a button to the answers it
// fills, the disabled fields read-only in their disabled colours.
TEST_F(ScreenReaderTest, AnswersAreReachedByTabAfterTheirButton) {
    assume_screen_reader(true);
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open_analysis(3);
    // The assumption is needed only while the window opens: the tab order and the fields checked
    // below keep what they were given then.
    assume_screen_reader(false);
    QLineEdit* level = field(w, "Text11");
    EXPECT_EQ(button(w, "b_afficher_niveau")->nextInFocusChain(), level);
    // A disabled field cannot take the focus, so it is enabled but read-only, and its active text
    // colour is the disabled one to look the same.
    EXPECT_TRUE(level->isEnabled());
    EXPECT_TRUE(level->isReadOnly());
    EXPECT_EQ(level->palette().color(QPalette::Active, QPalette::Text),
              level->palette().color(QPalette::Disabled, QPalette::Text));
    // Tab goes from the button to the summary in Label33, then to the first circuit's row.
    EXPECT_EQ(button(w, "b_analyse")->nextInFocusChain(), label(w, "Label33"));
    EXPECT_EQ(label(w, "Label33")->nextInFocusChain(), label(w, "Label27"));
    EXPECT_EQ(button(w, "b_maximum")->nextInFocusChain(), field(w, "Text19"));
    // The answer read with its question.
    EXPECT_EQ(label(w, "Label18")->buddy(), label(w, "Label22"));
}

// The counterpart of the test above, with no screen reader assumed: the field stays disabled and
// the answer label out of the tab order.
TEST_F(ScreenReaderTest, WithoutAScreenReaderTheAnswersStayAsDesigned) {
    set_arcs(3, {{1, 2}});
    f_analyse* w = open_analysis(3);
    EXPECT_FALSE(field(w, "Text11")->isEnabled());
    EXPECT_EQ(label(w, "Label22")->focusPolicy(), Qt::NoFocus);
}

struct CaptionCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    const char* caption;
    const char* words;
};

// Needs no window, as caption_words turns one string into another.
class CaptionWordsTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionWordsTest, DropsArrowsDashesAndTheAccessKey) {
    // The literals hold accents and a degree sign, so both sides are decoded as UTF-8 before the
    // comparison.
    EXPECT_EQ(caption_words(QString::fromUtf8(GetParam().caption)), QString::fromUtf8(GetParam().words));
}

// Runs of dashes, arrow heads and trailing dots go, with the spaces around them, while a single
// hyphen stays: "TP 2 --> N° 3-4" gives "TP 2 N° 3-4". One & marks the access key and is dropped,
// but && stands for a real one. A caption that is all arrow gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionWordsTest,
    ::testing::Values(CaptionCase{"return", "<---   &Retour       ", "Retour"},
                      CaptionCase{"add", "&Ajouter un suivant    --------------------->", "Ajouter un suivant"},
                      CaptionCase{"vertex", "X 12 ---------------------------------->", "X 12"},
                      CaptionCase{"tab", "TP 2 --> N° 3-4", "TP 2 N° 3-4"},
                      CaptionCase{"word_dash", "Pré-hamiltonien ------------------------->", "Pré-hamiltonien"},
                      CaptionCase{"dots", "Niveau 3............................", "Niveau 3"},
                      CaptionCase{"question", "a- Symétries     ---------------------->", "a- Symétries"},
                      CaptionCase{"arrow_only", "----->", ""}, CaptionCase{"double_ampersand", "A && B", "A & B"}),
    [](const ::testing::TestParamInfo<CaptionCase>& row) { return std::string(row.param.name); });

TEST_F(ScreenReaderTest, ButtonsDrawnWithArrowsAreNamedByTheirWordsCaptionsUnchanged) {
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("2");
    click(button(menu, "b_ok"));
    Form1* w = find_window<Form1>();
    EXPECT_EQ(accessible(button(w, "b_revenir"), QAccessible::Name), "Retour");
    // The words go into the accessible name alone; the drawn caption keeps its arrow, its spaces
    // and the & that makes its access key.
    EXPECT_EQ(button(w, "b_revenir")->text(), "<---   &Retour       ");
    EXPECT_EQ(accessible(button(w, "b_ajout_suiv"), QAccessible::Name), "Ajouter un suivant");
    // A caption of words only keeps Qt's own name.
    EXPECT_EQ(accessible(button(w, "b_n_sv"), QAccessible::Name), "Noeud suivant");
}

}  // namespace
}  // namespace graphe::testing
