// Graph files, undo and the kept graph as the user reaches them: the
// shortcuts and context menus of the windows, a file dropped, the command
// line, the question on unsaved changes, a run killed and its graph taken up.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "drawing/picture_painter.h"
#include "files/graph_file.h"
#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/explanation_window.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"

namespace graphe::testing {
namespace {

// Answers the file dialogs from a script and counts them.
class ScriptedDialogs final : public FileDialogs {
public:
    QString open_path(QWidget*) override { return next(); }
    // Keeps the path offered, so a test can check what the dialog would have started from.
    QString save_path(QWidget*, const QString& offered) override {
        suggested.push_back(offered);
        return next();
    }
    QString picture_path(QWidget*, const QString&) override { return next(); }
    // A PDF printer, printing into the next path.
    bool choose_printer(QWidget*, QPrinter& printer) override {
        // An empty path stands for a cancelled dialog: the printer is left untouched and false is
        // returned.
        const QString p = next();
        if (p.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(p);
        return true;
    }

    // Used from the front, one per dialog, so a test lists them in the order the dialogs will come
    // up.
    std::deque<QString> paths;
    std::vector<QString> suggested;
    int shown = 0;

private:
    // Counts the call even when no path is left. An exhausted script answers with an empty path,
    // which means cancelled, so an unexpected dialog shows up in the count instead of blocking the
    // test.
    QString next() {
        ++shown;
        if (paths.empty()) return {};
        QString p = paths.front();
        paths.pop_front();
        return p;
    }
};

// Adds scripted file dialogs and a temporary directory, removed with the test, to the window
// fixture.
class FileWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Belongs to this navigator only: a test that makes a new one has to hand over the dialogs
        // again if it needs them.
        nav->use_file_dialogs(dialogs);
    }

    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    // The file is flushed and closed when f goes out of scope, so it can be opened as soon as this
    // returns.
    void write(const QString& p, const char* text) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that cannot be opened reads as an empty string, so a test can check for a missing
    // file and an empty one alike.
    static std::string read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // The store's arcs with their values, as "i->j=v".
    std::vector<std::string> arcs() const {
        // The order is the one document_of() gives, and tests compare the whole list, so order
        // counts as well as content.
        std::vector<std::string> out;
        for (const DocumentArc& a : document_of(nav->store()).arcs)
            out.push_back(std::to_string(a.from) + "->" + std::to_string(a.to) + "=" + std::to_string(a.value));
        return out;
    }

    // Ctrl+<key> in window w, where the user presses it.
    void shortcut(QWidget* w, Qt::Key key, Qt::KeyboardModifiers more = {}) {
        // The key press names no window and goes where the focus is, so w has to be active first.
        activate(w);
        press(key, Qt::ControlModifier | more);
        QApplication::processEvents();
    }

    // Returns the texts of the menu that a right click in the middle of the control opens, with
    // "--" for a separator, or an empty list if no menu comes up.
    static std::vector<std::string> menu_entries(QWidget* on) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, on->rect().center(), on->mapToGlobal(on->rect().center()));
        QApplication::sendEvent(on, &event);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        std::vector<std::string> out;
        if (!menu) return out;
        for (const QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "--" : utf8(a->text()));
        // An open popup would take the input meant for the next step.
        menu->close();
        return out;
    }

    ScriptedDialogs dialogs;
    QTemporaryDir dir;
};

// Node names 0, 1 and 2 become vertices 1, 2 and 3, and an arc without a weight gets the value 1,
// so arcs() gives 1->2=4, 2->3=-1, 3->1=1.
const char* const kTriangle = "digraph { 0 -> 1 [weight=4]; 1 -> 2 [weight=-1]; 2 -> 0; }";

TEST_F(FileWindowTest, TheContextMenusHoldTheFileEntries) {
    Form2* menu = nav->show_menu();
    EXPECT_EQ(menu_entries(menu),
              (std::vector<std::string>{"Ouvrir un graphe...", "Enregistrer le graphe", "Enregistrer le graphe sous...",
                                        "Annuler la dernière modification", "Rétablir la modification",
                                        "Reprendre le dernier graphe", "Coller un graphe"}));
    Form4* w = open_form4(3);
    // The right click lands on a button, not on the window's background: the entries must be
    // reachable from there too. Unlike the menu window, Form4 does not offer the kept graph or
    // pasting.
    EXPECT_EQ(menu_entries(button(w, "b_revenir")),
              (std::vector<std::string>{"Dessiner le graphe", "--", "Ouvrir un graphe...", "Enregistrer le graphe",
                                        "Enregistrer le graphe sous...", "Annuler la dernière modification",
                                        "Rétablir la modification"}));
}

// From the menu and from an entry window: the whole store is replaced, the
// windows made for the former count go and the menu shows the new one.
TEST_F(FileWindowTest, OpeningReplacesTheGraphAndReturnsToTheMenu) {
    write(path("triangle.gv"), kTriangle);
    for (const bool from_menu : {true, false}) {
        SCOPED_TRACE(from_menu ? "from the menu" : "from Form4");
        // A new navigator for each case, so no store, history or window state carries over from
        // the one before.
        nav = std::make_unique<Navigator>(boxes, progress);
        nav->use_file_dialogs(dialogs);
        QWidget* from = from_menu ? static_cast<QWidget*>(nav->show_menu()) : open_form4(7);
        // Makes the arc 5->6, which lies outside the three vertices opened later and leaves an
        // unsaved change to ask about.
        if (!from_menu) click_cell(grid_of(from), 5, 6);
        nav->store().Mat_Val[50][50] = 9;  // outside the graph opened: cleared too
        // Opened before the file is read, so that the checks below show it following the new graph
        // while Form4 goes.
        PictureWindow* picture = nav->show_picture();
        boxes.answers = {Answer::No};  // the arc clicked is not saved
        dialogs.paths = {path("triangle.gv")};
        shortcut(from, Qt::Key_O);
        EXPECT_EQ(nav->store().Nb_Sommets, 3);
        EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=4", "2->3=-1", "3->1=1"}));
        EXPECT_EQ(nav->store().Mat_Val[50][50], 0);
        EXPECT_EQ(find_window<Form4>(), nullptr);
        Form2* menu = find_window<Form2>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(field(menu, "Text1")->text(), "3");
        EXPECT_FALSE(field(menu, "Text1")->isEnabled());
        EXPECT_EQ(picture->windowTitle(), "Dessin du graphe... - triangle.gv");
        EXPECT_EQ(picture->picture().vertices.size(), 3u);
        EXPECT_FALSE(nav->history().stack().canUndo()) << "undo stops at the opening";
        EXPECT_FALSE(nav->history().modified());
        click(button(menu, "b_matrice"));
        // Three vertices and one heading row.
        EXPECT_EQ(grid_of(find_window<Form4>())->Rows(), 4);
    }
}

TEST_F(FileWindowTest, ARefusedFileSaysWhyAndChangesNothing) {
    // One vertex more than the 99 the program takes, each declared by its number and without any
    // arc.
    std::string hundred = "digraph {";
    for (int v = 1; v <= 100; ++v) hundred += " " + std::to_string(v) + ";";
    write(path("large.gv"), (hundred + " }").c_str());
    Form4* w = open_form4(4);
    click_cell(grid_of(w), 1, 2);
    const GraphStore before = nav->store();
    // The question on the unsaved arc comes before the file is chosen, so it is the first box and
    // the refusal the second.
    boxes.answers = {Answer::No};
    dialogs.paths = {path("large.gv")};
    shortcut(w, Qt::Key_O);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(boxes.shown[1], (Message{"Le fichier « large.gv » n'est pas ouvert : il a 100 sommets, le programme en "
                                       "prend 99 au plus.",
                                       "Ouvrir un graphe", Icon::Stop, Buttons::Ok}));
    EXPECT_TRUE(nav->store().Mat_Adj == before.Mat_Adj && nav->store().Nb_Sommets == 4);
    EXPECT_EQ(find_window<Form4>(), w);
    // An opening that succeeds empties the undo history; a refused one must leave it alone.
    EXPECT_TRUE(nav->history().stack().canUndo());
}

TEST_F(FileWindowTest, SaveAsksWhereOnceThenSavesThereAndSaveAsAsksAgain) {
    Form4* w = open_form4(3);
    click_cell(grid_of(w), 1, 2);
    dialogs.paths = {path("td")};  // no extension: the filter's is given by the dialog seam
    shortcut(w, Qt::Key_S);
    EXPECT_EQ(dialogs.shown, 1);
    ASSERT_FALSE(read(path("td")).empty()) << "saved where the dialog said";
    EXPECT_FALSE(nav->history().modified());
    click_cell(grid_of(w), 2, 3);
    EXPECT_TRUE(nav->history().modified());
    // The script has no path left, so a dialog here would count as a second one and save nothing.
    shortcut(w, Qt::Key_S);
    EXPECT_EQ(dialogs.shown, 1) << "Ctrl+S saves where it saved";
    // Read back from the file itself: two arcs prove that the second save reached it.
    EXPECT_EQ(open_graph_file(path("td")).document->arcs.size(), 2u);
    dialogs.paths = {path("td.graphml")};
    shortcut(w, Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_EQ(dialogs.suggested.back(), path("td"));
    // rfind() with position 0 finds the text only at the very start, which makes it a "begins
    // with" test.
    EXPECT_EQ(read(path("td.graphml")).rfind("<?xml", 0), 0u) << "GraphML by its name";
    // The new name becomes the current file, in place of td.
    EXPECT_EQ(nav->file_path(), path("td.graphml"));
}

TEST_F(FileWindowTest, AFailedSaveSaysSoAndTheGraphStaysUnsaved) {
    Form4* w = open_form4(3);
    click_cell(grid_of(w), 1, 2);
    // The directory does not exist, so the file cannot be created.
    dialogs.paths = {path("absent/g.gv")};
    shortcut(w, Qt::Key_S);
    EXPECT_EQ(boxes.shown.back(), (Message{"Le graphe n'a pas pu être enregistré dans « g.gv ».",
                                           "Enregistrer le graphe", Icon::Stop, Buttons::Ok}));
    EXPECT_TRUE(nav->history().modified());
    // The path that failed is not taken as the graph's file.
    EXPECT_TRUE(nav->file_path().isEmpty());
}

// Yes saves first (and a save not made stops the opening), No drops the
// changes, Annuler keeps them and opens nothing.
TEST_F(FileWindowTest, UnsavedChangesAreAskedAboutBeforeAnotherGraphOpens) {
    write(path("triangle.gv"), kTriangle);
    // save_to is the path given to the save dialog, empty when that dialog is cancelled; opened
    // tells whether the triangle replaces the graph.
    struct Case {
        const char* name;
        Answer answer;
        QString save_to;
        bool opened;
    };
    const Case cases[] = {
        {"Annuler", Answer::Cancel, {}, false},
        {"Oui, save cancelled", Answer::Yes, {}, false},
        {"Oui", Answer::Yes, path("kept.gv"), true},
        {"Non", Answer::No, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nav = std::make_unique<Navigator>(boxes, progress);
        nav->use_file_dialogs(dialogs);
        boxes.shown.clear();
        Form4* w = open_form4(5);
        click_cell(grid_of(w), 4, 5);
        boxes.answers = {c.answer};
        // The dialogs come in the order save, then open, and the script must match. With Oui and
        // an empty save_to, the empty path cancels the save.
        dialogs.paths = {};
        if (c.answer == Answer::Yes) dialogs.paths.push_back(c.save_to);
        // Offered in all four cases: an opening that should not happen would then succeed and show
        // 3 vertices instead of 5.
        dialogs.paths.push_back(path("triangle.gv"));
        shortcut(w, Qt::Key_O);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0], (Message{"Le graphe a été modifié. Voulez-vous l'enregistrer ?", "Graphe modifié",
                                           Icon::Warning, Buttons::YesNoCancel}));
        EXPECT_EQ(nav->store().Nb_Sommets, c.opened ? 3 : 5);
        if (!c.save_to.isEmpty()) {
            // The file holds the one arc clicked, so the old graph was saved before the new one
            // replaced it.
            EXPECT_EQ(open_graph_file(c.save_to).document->arcs.size(), 1u);
        }
    }
}

TEST_F(FileWindowTest, AFileDroppedOnAnyWindowOpens) {
    write(path("triangle.gv"), kTriangle);
    for (int which = 0; which < 3; ++which) {
        // A dropped file brings its own path, so this navigator gets no scripted dialogs.
        nav = std::make_unique<Navigator>(boxes, progress);
        nav->store().Nb_Sommets = 2;
        QWidget* w = which == 0   ? static_cast<QWidget*>(nav->show_menu())
                     : which == 1 ? static_cast<QWidget*>(open_form4(2))
                                  : static_cast<QWidget*>(open_analysis(0));
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->metaObject()->className());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("triangle.gv"))});
        // A drop is delivered only to a widget that accepted the drag on entering, so the test
        // sends and checks both events.
        QDragEnterEvent enter(w->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(w->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        // Polled, because the file may be opened after the drop event has returned.
        ASSERT_TRUE(QTest::qWaitFor([&] { return nav->store().Nb_Sommets == 3; }, 60000));
        EXPECT_EQ(arcs().size(), 3u);
    }
}

// Each entry window's change is one step; undone and redone from any
// window, every window that shows the store follows.
TEST_F(FileWindowTest, UndoAndRedoInEachEntryWindowTheOthersFollowing) {
    Form4* w = open_form4(3);
    PictureWindow* picture = nav->show_picture();
    click_cell(grid_of(w), 1, 2);
    click_cell(grid_of(w), 2, 3);
    f_matrice* editor = nav->show_value_editor();
    click_cell(grid_of(editor), 1, 2);
    type(field(editor, "Text1"), "8");
    click_cell(grid_of(editor), 3, 3);  // commits 8 into 1 -> 2
    // A line edit takes Ctrl+Z for its own text, so the focus has to leave Text1 for the key to
    // undo a step of the graph.
    grid_of(editor)->setFocus();
    ASSERT_EQ(arcs(), (std::vector<std::string>{"1->2=8", "2->3=1"}));

    shortcut(editor, Qt::Key_Z);
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=1", "2->3=1"}));
    EXPECT_EQ(grid_of(editor)->cell_text(1, 2), "1") << "the editor follows";
    // The history is shared: this undo, made in Form4, goes on from the one made in the editor and
    // takes back the arc 2->3.
    shortcut(w, Qt::Key_Z);
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=1"}));
    EXPECT_EQ(grid_of(w)->cell_text(2, 3), "0") << "Form4 follows";
    EXPECT_EQ(grid_of(editor)->cell_text(2, 3), "0") << "the editor follows";
    QApplication::processEvents();
    EXPECT_EQ(picture->picture().arcs.size(), 1u) << "the picture follows";

    shortcut(w, Qt::Key_Y);
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=1", "2->3=1"}));
    // Ctrl+Shift+Z redoes as Ctrl+Y does, and puts the 8 back.
    shortcut(editor, Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=8", "2->3=1"}));
    EXPECT_EQ(grid_of(editor)->cell_text(1, 2), "8");
    EXPECT_EQ(grid_of(w)->cell_text(2, 3), "1");

    // "Remise à &Zero" is one step too.
    click(button(editor, "b_r_a_z"));
    // The reset returns the values to 1 and keeps the arcs. A single undo then brings the 8 back.
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=1", "2->3=1"}));
    shortcut(editor, Qt::Key_Z);
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=8", "2->3=1"}));
}

// The windows beside the design take the shortcuts too.
TEST_F(FileWindowTest, UndoAndRedoFromThePictureAndTheExplanation) {
    Form4* w = open_form4(3);
    click_cell(grid_of(w), 1, 2);
    // The change was made in Form4; the windows used here have made none themselves, yet they undo
    // and redo it, and the grid of Form4 follows.
    shortcut(nav->show_picture(), Qt::Key_Z);
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 0);
    EXPECT_EQ(grid_of(w)->cell_text(1, 2), "0");
    shortcut(nav->show_explanation(), Qt::Key_Y);
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 1);
    EXPECT_EQ(grid_of(w)->cell_text(1, 2), "1");
}

TEST_F(FileWindowTest, UndoInTheListWindowShowsTheListsAgain) {
    Form2* menu = nav->show_menu();
    field(menu, "Text1")->setText("3");
    click(button(menu, "b_ok"));
    Form1* w = find_window<Form1>();
    ASSERT_NE(w, nullptr);
    click(button(w, "b_ajout_suiv"));
    type(field(w, "Text1"), "2");
    click(button(w, "b_confirm"));
    EXPECT_EQ(label(w, "Label2")->text(), "X 2, ");
    // Takes the focus away from the text box just used, which would otherwise keep Ctrl+Z for its
    // own text.
    button(w, "b_n_sv")->setFocus();
    shortcut(w, Qt::Key_Z);
    // The label is written again from the store, which no longer has the arc 1->2.
    EXPECT_EQ(label(w, "Label2")->text(), "");
    EXPECT_EQ(nav->store().Mat_Adj[1][2], 0);
    shortcut(w, Qt::Key_Y);
    EXPECT_EQ(label(w, "Label2")->text(), "X 2, ");
}

// A child run opens a file given on its command line, which it keeps at
// once; killed, the next run takes it up with Ctrl+R from the menu.
TEST_F(FileWindowTest, TheGraphOfAKilledRunIsTakenUpByTheNext) {
    write(path("triangle.gv"), kTriangle);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Sends what the child keeps into the temporary directory instead of the user's own data
    // directory.
    env.insert("XDG_DATA_HOME", path("data"));
    // The child needs no display this way.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(GRAPHE_EXECUTABLE, {path("triangle.gv")});
    ASSERT_TRUE(child.waitForStarted(60000));
    const QString kept = path("data/graphe/dernier-graphe.gv");
    // The result is only stored here and asserted after the kill, so a failure does not leave the
    // child running.
    const bool written = QTest::qWaitFor([&] { return QFile::exists(kept); }, 60000);
    // kill() gives the program no chance to save on its way out, so the file must have been
    // written while it was running.
    child.kill();
    child.waitForFinished(60000);
    ASSERT_TRUE(written) << "the child kept the graph it opened";

    // The test's own navigator plays the next run by using the directory in which the child kept
    // its graph.
    nav->keep_session_in(path("data/graphe"));
    Form2* menu = nav->show_menu();
    shortcut(menu, Qt::Key_R);
    EXPECT_EQ(nav->store().Nb_Sommets, 3);
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=4", "2->3=-1", "3->1=1"}));
    EXPECT_EQ(field(menu, "Text1")->text(), "3");
}

TEST_F(FileWindowTest, WithoutAKeptGraphCtrlRSaysSo) {
    // This directory was never created, so there is nothing to take up.
    nav->keep_session_in(path("nothing"));
    shortcut(nav->show_menu(), Qt::Key_R);
    EXPECT_EQ(last_prompt(), "Aucun graphe n'a été gardé par une séance précédente.");
    EXPECT_EQ(nav->store().Nb_Sommets, 0);
}

TEST_F(FileWindowTest, AGraphPastedFromTheClipboardOpensLikeAFile) {
    Form2* menu = nav->show_menu();
    auto* data = new QMimeData;
    data->setData("text/vnd.graphviz", kTriangle);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    // The action is found by its object name and triggered directly, with no menu on the screen.
    menu->findChild<QAction*>("paste_entry")->trigger();
    EXPECT_EQ(arcs(), (std::vector<std::string>{"1->2=4", "2->3=-1", "3->1=1"}));
    QGuiApplication::clipboard()->setText("pas un graphe");
    menu->findChild<QAction*>("paste_entry")->trigger();
    // Pasted text has no file name, so the message says "texte collé" in its place; the refusal
    // leaves the triangle opened before as it was.
    EXPECT_EQ(last_prompt(),
              "Le fichier « texte collé » n'est pas ouvert : ce n'est ni un fichier DOT ni un fichier GraphML.");
    EXPECT_EQ(nav->store().Nb_Sommets, 3);
}

class PictureFileTest : public FileWindowTest {
protected:
    PictureWindow* typical_picture() {
        set_arcs(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
        // A value other than 1, which the SVG test looks for as text and the clipboard test
        // expects to survive the copy.
        nav->store().Mat_Val[1][2] = 7;
        PictureWindow* p = nav->show_picture();
        QApplication::processEvents();
        return p;
    }
    static void trigger(QWidget* w, const char* entry) {
        QAction* a = w->findChild<QAction*>(entry);
        // Leaves the helper before a missing entry could be used as a null pointer.
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
        QApplication::processEvents();
    }
};

// Each format by its name, cropped to the drawing and its legend: the PNG
// has the picture's own size; SVG and PDF are drawn, not an image.
TEST_F(PictureFileTest, SavesThePictureInEachFormat) {
    PictureWindow* p = typical_picture();
    // Larger than the drawing, so that a picture of the whole window could not pass for the
    // cropped one.
    p->resize(900, 700);
    // The loop uses the first three. The fourth lies in a directory that does not exist and makes
    // the last save fail.
    dialogs.paths = {path("g.png"), path("g.svg"), path("g.pdf"), path("absent/g.png")};
    for (int k = 0; k < 3; ++k) trigger(p, "save_picture_entry");
    const QImage png(path("g.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), natural_size(p->picture()));
    EXPECT_LT(png.width(), 900) << "cropped to the drawing, not the window";
    const std::string svg = read(path("g.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // An image element would mean that a bitmap had been embedded in place of drawn shapes.
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    EXPECT_NE(svg.find(">7<"), std::string::npos) << "the value stands as text";
    const std::string pdf = read(path("g.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos) << "vector, not an image";
    // Successful saves say nothing, so the message checked below can come only from the failed
    // one.
    EXPECT_TRUE(boxes.shown.empty());
    trigger(p, "save_picture_entry");
    EXPECT_EQ(last_prompt(), "L'image n'a pas pu être enregistrée dans « g.png ».");
}

TEST_F(PictureFileTest, PrintsToAPdfPrinter) {
    PictureWindow* p = typical_picture();
    // One path for two print runs: the second finds the script empty, which cancels the printer
    // dialog.
    dialogs.paths = {path("printed.pdf")};
    trigger(p, "print_entry");
    EXPECT_EQ(read(path("printed.pdf")).rfind("%PDF", 0), 0u);
    trigger(p, "print_entry");  // cancelled: nothing printed, nothing said
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PictureFileTest, CopiesTheGraphInWordsAndAsDotText) {
    PictureWindow* p = typical_picture();
    // A single copy offers the graph in three forms: a description in words, DOT text and an
    // image. Each is checked below.
    trigger(p, "copy_picture");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(utf8(data->text()).rfind("4 sommets, 4 arcs : 1 vers 2", 0), 0u) << utf8(data->text());
    const FileResult r = open_graph_text(data->data("text/vnd.graphviz"), "copie");
    ASSERT_TRUE(r.document) << r.problem;
    // The DOT text is read back and must equal the store's document, so neither arcs nor values
    // are lost on the clipboard.
    EXPECT_EQ(*r.document, document_of(nav->store()));
    EXPECT_TRUE(data->hasImage());
}

TEST_F(PictureFileTest, ItsContextMenuHoldsTheImageAndFileEntries) {
    PictureWindow* p = typical_picture();
    EXPECT_EQ(menu_entries(p),
              (std::vector<std::string>{"Copier l'image", "Enregistrer l'image...", "Imprimer...", "--",
                                        "Ouvrir un graphe...", "Enregistrer le graphe", "Enregistrer le graphe sous...",
                                        "Annuler la dernière modification", "Rétablir la modification"}));
}

// The first pattern of the filter supplies the extension: "*.gv *.dot" gives .gv. A name that
// already has one keeps it, even under another filter, and the empty path of a cancelled dialog
// stays empty instead of becoming ".graphml".
TEST(FileDialogExtension, TheFilterGivesAMissingExtension) {
    EXPECT_EQ(with_extension("/t/g", "Graphviz DOT (*.gv *.dot)"), "/t/g.gv");
    EXPECT_EQ(with_extension("/t/g", "GraphML (*.graphml)"), "/t/g.graphml");
    EXPECT_EQ(with_extension("/t/g.dot", "GraphML (*.graphml)"), "/t/g.dot");
    EXPECT_EQ(with_extension("", "GraphML (*.graphml)"), "");
}

}  // namespace
}  // namespace graphe::testing
