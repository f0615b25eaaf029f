/*
 * Exercises the circuits and levels tabs of the analysis window on small graphs whose answers can
 * be worked out by hand. The two tabs share one analysis state, which outlives the window: the
 * levels need the circuit count and search again when it is zero or was made for other arcs. The
 * tests therefore check what one tab does to the other's labels, and what a later opening finds.
 * Questions and progress windows are recorded by the fixture, so answers and cancels must be set
 * before the click that needs them. The last test follows a fake task in the real progress window.
 */
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <atomic>

#include "analysis/analysis_state.h"
#include "tests/support/circuit_families.h"
#include "tests/support/window_test_support.h"
#include "windows/Form2.h"
#include "windows/analysis/f_analyse.h"

namespace graphe::testing {
namespace {

class CircuitsTabTest : public WindowTest {
protected:
    // Unpruned, its first start alone lasts long after the search is
    // cancelled.
    void endless_graph() {
        GraphStore& g = nav->store();
        // Just the size and the adjacency matrix are taken over, which is what a circuit search
        // reads as its graph; the rest of the store stays as it was.
        const GraphStore hard = ring_through_clique_midway(40);
        g.Nb_Sommets = hard.Nb_Sommets;
        g.Mat_Adj = hard.Mat_Adj;
    }

    f_analyse* open(int tab) { return open_analysis(tab); }

    // A member, so it lives as long as the fixture and covers each search a test starts.
    // endless_graph() counts on it to keep its search from ending early.
    const UnprunedCircuitSearch unpruned_;

    // Reads the six rows of a page from top to bottom. Empty rows are kept as empty strings, so a
    // comparison also proves that the rest of the page is blank.
    static std::vector<std::string> lines(const f_analyse* w) {
        std::vector<std::string> out;
        for (const QLabel* l : {label(w, "Label27"), label(w, "Label28"), label(w, "Label29"), label(w, "Label30"),
                                label(w, "Label31"), label(w, "Label32")})
            out.push_back(utf8(l->text()));
        return out;
    }
    // The six level boxes, in page order, with the same treatment of empty ones as lines().
    static std::vector<std::string> levels(const f_analyse* w) {
        std::vector<std::string> out;
        for (const QLineEdit* b : {field(w, "Text11"), field(w, "Text12"), field(w, "Text13"), field(w, "Text14"),
                                   field(w, "Text15"), field(w, "Text16")})
            out.push_back(utf8(b->text()));
        return out;
    }
    // The captions beside the level boxes, which change with the page, as the boxes do.
    static std::vector<std::string> titles(const f_analyse* w) {
        std::vector<std::string> out;
        for (const QLabel* l : {label(w, "Label35"), label(w, "Label36"), label(w, "Label37"), label(w, "Label38"),
                                label(w, "Label39"), label(w, "Label40")})
            out.push_back(utf8(l->text()));
        return out;
    }

    // All the circuits and levels tabs show and all the state they keep.
    struct Snapshot {
        std::vector<std::string> lines, levels, titles;
        std::string count;
        // isVisible() is also false for a button on a tab that is not in front, so snapshots taken
        // on different tabs compare these two flags fairly just when both buttons are hidden
        // anyway.
        bool more_circuits_visible, more_levels_visible;
        // Compared by address, so tables replaced by others show up even when their contents are
        // equal. The record counts below catch a change made inside the same tables.
        const CircuitTables* tables;
        std::vector<std::string> Liste_Circuits;
        int Nb_Circuits, Debut_Page_Circuits;
        bool Deja_Analyse, incomplete;
        VertexTable arcs;
        bool arcs_taken;
        std::vector<std::string> Lignes_Niveaux;
        int Dernier_Niveau, Debut_Page_Niveaux;
        VertexTable Niveaux;
        RecordCounts Nb_Res_Temp, Nb_Tab_Circuits;
        // Compares member by member, so a field added to the struct joins the comparison by
        // itself.
        bool operator==(const Snapshot&) const = default;
    };
    // The values are matched to the members by position: a new field needs its value at the same
    // place in this list.
    Snapshot snapshot(const f_analyse* w) {
        const AnalysisState& s = nav->analysis_state();
        return {lines(w),
                levels(w),
                titles(w),
                utf8(label(w, "Label33")->text()),
                button(w, "b_autre")->isVisible(),
                button(w, "b_autre_niveau")->isVisible(),
                &s.circuits.tables(),
                s.circuits.Liste_Circuits,
                s.circuits.Nb_Circuits,
                s.circuits.Debut_Page_Circuits,
                s.circuits.Deja_Analyse,
                s.circuits.incomplete,
                s.circuits.arcs.adj,
                s.circuits.arcs.taken,
                {s.levels.Lignes_Niveaux.begin(), s.levels.Lignes_Niveaux.end()},
                s.levels.Dernier_Niveau,
                s.levels.Debut_Page_Niveaux,
                s.levels.Niveaux,
                s.circuits.tables().Nb_Res_Temp,
                s.circuits.tables().Nb_Tab_Circuits};
    }

    // Compared in full with the recorded box, so the text must match to the letter, along with
    // title, icon and buttons.
    const Message question{"Le graph a un ou plusieurs circuits !!!, voulez vous afficher les niveaux quand même ?",
                           "Circuit détécté...", Icon::None, Buttons::YesNo};
};

const std::vector<std::string> six_empty(6, "");

TEST_F(CircuitsTabTest, AnalysisListsTheCircuitsAndTheirCount) {
    // Two circuits that meet in vertex 3, so the search must list both and not stop at a vertex it
    // has already used.
    set_arcs(5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 3}});
    f_analyse* w = open(2);
    click(button(w, "b_analyse"));
    EXPECT_EQ(label(w, "Label33")->text(), "2");
    EXPECT_EQ(lines(w), (std::vector<std::string>{"1--->2--->3--->1", "3--->4--->5--->3", "", "", "", ""}));
    EXPECT_TRUE(button(w, "b_autre")->isHidden());
    EXPECT_TRUE(progress.shown.empty()) << "a quick search shows no progress window";

    set_arcs(5, {});  // as if changed between two openings
    click(button(w, "b_analyse"));
    EXPECT_EQ(label(w, "Label33")->text(), "0");
    EXPECT_EQ(label(w, "Label27")->text(),
              " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------");
    EXPECT_EQ(label(w, "Label28")->text(), "3--->4--->5--->3");  // rows past the first keep their captions
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CircuitsTabTest, FifteenLinesTakeThreePages) {
    set_arcs(15, {});
    // An arc from a vertex to itself is a circuit of one vertex. Fifteen of them give fifteen
    // lines, on pages of 6, 6 and 3.
    for (int v = 1; v <= 15; ++v) nav->store().Mat_Adj[v][v] = 1;
    f_analyse* w = open(2);
    click(button(w, "b_analyse"));
    EXPECT_EQ(label(w, "Label33")->text(), "15");
    EXPECT_EQ(lines(w), (std::vector<std::string>{"1--->1", "2--->2", "3--->3", "4--->4", "5--->5", "6--->6"}));
    click(button(w, "b_autre"));
    EXPECT_EQ(lines(w), (std::vector<std::string>{"7--->7", "8--->8", "9--->9", "10--->10", "11--->11", "12--->12"}));
    EXPECT_TRUE(button(w, "b_autre")->isVisible());
    click(button(w, "b_autre"));
    // A later page blanks the rows it does not fill, unlike the message for no circuits, which
    // rewrites just the first.
    EXPECT_EQ(lines(w), (std::vector<std::string>{"13--->13", "14--->14", "15--->15", "", "", ""}));
    EXPECT_TRUE(button(w, "b_autre")->isHidden());

    click(button(w, "b_analyse"));  // again: the same first page
    EXPECT_EQ(label(w, "Label33")->text(), "15");
    EXPECT_EQ(label(w, "Label27")->text(), "1--->1");
    EXPECT_TRUE(button(w, "b_autre")->isVisible());
}

TEST_F(CircuitsTabTest, LevelsAskFirstWhenTheGraphHasCircuits) {
    // Vertex 4 leads into the circuit 1 → 2 → 3 → 1 but is not part of it. The levels tab is
    // opened first, so its button has to search for circuits by itself.
    set_arcs(4, {{4, 1}, {1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open(3);
    boxes.answers = {Answer::No};
    click(button(w, "b_afficher_niveau"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], question);
    // Refusing the levels does not throw away the count that the search has just made.
    EXPECT_EQ(nav->analysis_state().circuits.Nb_Circuits, 1);
    EXPECT_EQ(levels(w), six_empty);
    EXPECT_EQ(nav->analysis_state().levels.Lignes_Niveaux[0], "");

    // The count is known now: no search, the circuits tab is left alone.
    tabs(w)->setCurrentIndex(2);
    click(button(w, "b_analyse"));
    tabs(w)->setCurrentIndex(3);
    boxes.answers = {Answer::Yes};
    click(button(w, "b_afficher_niveau"));
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(label(w, "Label27")->text(), "1--->2--->3--->1");
    EXPECT_EQ(label(w, "Label33")->text(), "1");
    // Vertex 4 has no predecessor and forms the first level. Vertices 1, 2 and 3 each keep one
    // inside the circuit, so none can come before the others and they share the last line.
    EXPECT_EQ(levels(w), (std::vector<std::string>{"{ 4 }", "{ 1 - 2 - 3 }", "", "", "", ""}));
}

TEST_F(CircuitsTabTest, LevelsOfAGraphWithoutCircuitsComeWithoutAQuestion) {
    set_arcs(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    f_analyse* w = open(2);
    click(button(w, "b_analyse"));
    tabs(w)->setCurrentIndex(3);
    click(button(w, "b_afficher_niveau"));
    EXPECT_TRUE(boxes.shown.empty());
    // Removing 1 frees both 2 and 3, and removing those frees 4, so three levels fill the first
    // three boxes.
    EXPECT_EQ(levels(w), (std::vector<std::string>{"{ 1 }", "{ 2 - 3 }", "{ 4 }", "", "", ""}));
    // The count was 0: the search ran again and cleared the circuit labels.
    EXPECT_EQ(label(w, "Label27")->text(), "");
    EXPECT_EQ(label(w, "Label33")->text(), "");
}

// A level longer than its box shows from its start, as a text box does, and
// the circuit labels the levels clear keep no tooltip of the line they lost.
TEST_F(CircuitsTabTest, LevelBoxesShowTheStartOfALongLevel) {
    // The arc from 1 to itself keeps vertex 1 off the first level, while the 39 others have no
    // predecessor and share it. That makes one line far too long for its box, and one circuit,
    // hence the question.
    set_arcs(40, {{1, 1}});
    f_analyse* w = open(3);
    boxes.answers = {Answer::Yes};
    click(button(w, "b_afficher_niveau"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(utf8(field(w, "Text11")->text().left(12)), "{ 2 - 3 - 4 ");
    // Setting the text of a QLineEdit leaves the cursor at its end and scrolls a long text there;
    // the cursor at 0 is what brings the start into view.
    EXPECT_EQ(field(w, "Text11")->cursorPosition(), 0);
    EXPECT_EQ(label(w, "Label27")->text(), "");
    EXPECT_EQ(utf8(label(w, "Label27")->toolTip()), "");
}

// A count made for other arcs is searched again; without it the
// question would be asked of a graph that lost its circuit since.
TEST_F(CircuitsTabTest, LevelsCountTheCircuitsAgainAfterTheArcsChanged) {
    set_arcs(3, {{1, 2}, {2, 3}, {3, 1}});
    f_analyse* w = open(2);
    click(button(w, "b_analyse"));
    ASSERT_EQ(nav->analysis_state().circuits.Nb_Circuits, 1);
    click(button(w, "b_revenir"));

    // The matrix is changed directly in the store, so nothing tells the analysis state that its
    // count of 1 is out of date; it has to notice by comparing the arcs.
    nav->store().Mat_Adj[3][1] = 0;  // as the list window would
    w = open(3);
    click(button(w, "b_afficher_niveau"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(nav->analysis_state().circuits.Nb_Circuits, 0);
    // Without the arc 3 → 1 the graph is the chain 1 → 2 → 3, one vertex to a level.
    EXPECT_EQ(levels(w), (std::vector<std::string>{"{ 1 }", "{ 2 }", "{ 3 }", "", "", ""}));
}

TEST_F(CircuitsTabTest, LevelsOfAnEightVertexChainTakeTwoPages) {
    // A chain gives one level to each vertex: eight levels, six on the first page and two on the
    // second.
    set_arcs(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}});
    f_analyse* w = open(3);
    click(button(w, "b_afficher_niveau"));
    EXPECT_EQ(levels(w), (std::vector<std::string>{"{ 1 }", "{ 2 }", "{ 3 }", "{ 4 }", "{ 5 }", "{ 6 }"}));
    ASSERT_TRUE(button(w, "b_autre_niveau")->isVisible());
    click(button(w, "b_autre_niveau"));
    // The captions run on from 6 to 11 although the levels end at the eighth, numbered 7; the
    // boxes beside the others stay empty.
    EXPECT_EQ(titles(w), (std::vector<std::string>{
                             "Niveau 6............................", "Niveau 7............................",
                             "Niveau 8............................", "Niveau 9............................",
                             "Niveau 10............................", "Niveau 11............................"}));
    EXPECT_EQ(levels(w), (std::vector<std::string>{"{ 7 }", "{ 8 }", "", "", "", ""}));
    EXPECT_TRUE(button(w, "b_autre_niveau")->isHidden());

    click(button(w, "b_afficher_niveau"));
    // Showing the levels again goes back to the first page and its own captions. Their spacing
    // before the dots is not uniform, and the comparison is exact.
    EXPECT_EQ(titles(w), (std::vector<std::string>{
                             "Niveau 0 ............................", "Niveau 1 ............................",
                             "Niveau 2 ............................", "Niveau 3............................",
                             "Niveau 4 ............................", "Niveau 5 ............................"}));
    EXPECT_EQ(field(w, "Text11")->text(), "{ 1 }");
    EXPECT_TRUE(button(w, "b_autre_niveau")->isVisible());
}

// A search that would run for hours can be cancelled, and cancelling
// changes nothing at all.
TEST_F(CircuitsTabTest, CancellingALongSearchLeavesEverythingAsBefore) {
    // Some state left by an earlier opening: fifteen circuits on their second
    // page, three levels.
    set_arcs(15, {{1, 2}, {2, 3}});
    // Each vertex from 4 to 15 gets an arc to itself, twelve circuits in all, which fill exactly
    // two pages of six.
    for (int v = 4; v <= 15; ++v) nav->store().Mat_Adj[v][v] = 1;
    f_analyse* w = open(2);
    click(button(w, "b_analyse"));
    click(button(w, "b_autre"));
    tabs(w)->setCurrentIndex(3);
    boxes.answers = {Answer::Yes};
    click(button(w, "b_afficher_niveau"));
    click(button(w, "b_revenir"));

    endless_graph();
    w = open(2);
    // Set after the searches that build the earlier state, because with cancel on they could be
    // stopped too.
    progress.wait = std::chrono::milliseconds(0);
    progress.cancel = true;
    // Taken after the window is opened again, so that what the opening itself does to the labels
    // is not counted as a change made by the search.
    const Snapshot before = snapshot(w);
    // The levels shown above have already asked once, so the later check compares with this number
    // and not with zero.
    const std::size_t questions = boxes.shown.size();

    click(button(w, "b_analyse"));
    ASSERT_EQ(progress.shown.size(), 1u);
    // The text still names the first of the 40 starts: the cancel comes while the search is under
    // way, not after it.
    EXPECT_EQ(progress.shown[0], "Recherche des circuits...\nSommet de départ 1 sur 40");
    EXPECT_TRUE(before == snapshot(w));

    tabs(w)->setCurrentIndex(3);
    click(button(w, "b_afficher_niveau"));  // the count was for other arcs: it searches
    EXPECT_EQ(progress.shown.size(), 2u);
    EXPECT_EQ(boxes.shown.size(), questions) << "no question after a cancel";
    EXPECT_TRUE(before == snapshot(w));
    // The count is still that of the earlier graph, not a zero or a partial count left by the
    // search that was stopped.
    EXPECT_EQ(nav->analysis_state().circuits.Nb_Circuits, 12);
}

// The real progress window: it shows the task's words and "Annuler" stops
// the task.
class FakeTask final : public LongTask {
public:
    // Returns at once with no real waiting, and reports the end just when cancelled. A window that
    // follows this task therefore stays open until its button has done its work.
    bool wait_for(std::chrono::milliseconds) override { return cancelled; }
    std::string progress_text() const override { return "Recherche des circuits...\nSommet de départ 3 sur 40"; }
    void cancel() override { cancelled = true; }
    std::atomic<bool> cancelled{false};
};

TEST_F(CircuitsTabTest, ProgressWindowCancelsItsTaskWithAnnuler) {
    set_arcs(3, {});
    f_analyse* w = open(2);
    FakeTask task;
    QString title, text;
    bool modal = false;
    // Queued before follow() is called, because that call does not return while the window is
    // open; the lambda runs inside the window's own event loop. It can write to the local
    // variables by reference since this function is still waiting below.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        modal = true;
        title = box->windowTitle();
        text = box->findChild<QLabel*>()->text();
        // The button is found by its caption and clicked with the mouse, so the test covers its
        // connection to the task's cancel() as well.
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == "Annuler") QTest::mouseClick(b, Qt::LeftButton);
    });
    QtProgressWindows().follow(w, task);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(task.cancelled);
    EXPECT_EQ(title, "Circuits...");
    EXPECT_EQ(text, "Recherche des circuits...\nSommet de départ 3 sur 40");
    // The window must be gone by the time follow() returns, or it would keep blocking input to the
    // analysis window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace graphe::testing
