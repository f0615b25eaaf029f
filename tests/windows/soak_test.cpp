// A seeded random-event soak of every window: clicks on controls and grid
// cells, keys, typed texts, windows activated and closed, message boxes and
// progress windows answered at random through the seams. After every event
// the store must be sound, no box may be left open, no window modal, every
// open window must still have its controls, and what the open windows show
// must be what the core computes for the store then: the answers of the
// analysis tabs, the successor lists, the cells of both grids.
//
// The features beside the windows are driven too: undo and redo, graph files
// opened and saved through the file-dialog seam (files the program wrote,
// garbage, a missing one), the unsaved-changes question, the graph kept and
// taken up, the explanation and the picture.
//
//   GRAPHE_SOAK_SEED=n    replays the run of seed n (else a new seed)
//   GRAPHE_SOAK_EVENTS=n  how many events (else 10,000, scaled by
//                         GRAPHE_TEST_SCALE)

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/circuits.h"
#include "analysis/explanations/tab_explanation.h"
#include "analysis/levels.h"
#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "analysis/value_path.h"
#include "entry/adjacency_matrix.h"
#include "entry/successor_list.h"
#include "entry/value_editor.h"
#include "files/graph_file.h"
#include "model/valeur_texte.h"
#include "tests/support/test_scale.h"
#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/explanation_window.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"

namespace graphe::testing {
namespace {

using std::chrono::milliseconds;

// The random draws of one event, taken before it whatever it turns out to
// be, so that a replay stays in step even where a window differs.
struct Draws {
    std::array<std::uint32_t, 6> r;
    // Yes or No for each Yes/No box of the event, and Yes, No or Cancel
    // for each question on unsaved changes, two bits each.
    std::uint32_t answers;
    // The paths given to the file dialogs of the event, four bits each.
    std::uint32_t files;
    bool cancel_search;

    std::uint32_t pick(int k, std::size_t n) const { return n == 0 ? 0 : r[k] % static_cast<std::uint32_t>(n); }
    bool chance(int k, int percent) const { return static_cast<int>(r[k] % 100) < percent; }
};

// Every box shown is answered, OK or Yes / No as the event's draws say, and
// told to the event log.
class RandomBoxes final : public MessageBoxes {
public:
    Answer show(QWidget*, const Message& message) override {
        ++shown;
        Answer a = Answer::Ok;
        if (message.buttons == Buttons::YesNo) {
            a = (answers_ & 3u) < 2 ? Answer::Yes : Answer::No;
            answers_ >>= 2;
        } else if (message.buttons == Buttons::YesNoCancel) {
            const Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel, Answer::No};
            a = answers[answers_ & 3u];
            answers_ >>= 2;
            unsaved_yes = unsaved_yes || a == Answer::Yes;
        }
        if (message.buttons == Buttons::YesNo) yes_no.emplace_back(message.prompt, a == Answer::Yes);
        said.push_back("box '" + message.prompt + "' answered " +
                       (a == Answer::Ok    ? "OK"
                        : a == Answer::Yes ? "Yes"
                        : a == Answer::No  ? "No"
                                           : "Cancel"));
        return a;
    }
    void next_event(const Draws& d) {
        answers_ = d.answers;
        yes_no.clear();
        unsaved_yes = false;
    }
    // Whether the question of this event was answered Yes; nothing when it
    // was not asked.
    std::optional<bool> answer_to(const std::string& prompt) const {
        for (const auto& [asked, yes] : yes_no)
            if (asked == prompt) return yes;
        return std::nullopt;
    }

    long shown = 0;
    // The question on unsaved changes was answered Yes in this event.
    bool unsaved_yes = false;
    // The boxes of the event going on.
    std::vector<std::string> said;

private:
    std::uint32_t answers_ = 0;
    std::vector<std::pair<std::string, bool>> yes_no;
};

// Every search is followed, as if it lasted: cancelled at once or left to
// run, and cancelled all the same when it outlasts its patience, so that no
// event hangs on a dense graph. (A search that ends before it is followed
// runs to its end whatever the draw: the one way a replay can part from its
// run.)
class RandomProgress final : public ProgressWindows {
public:
    milliseconds delay() const override { return milliseconds(0); }
    void follow(QWidget*, LongTask& task) override {
        ++followed;
        if (cancel_) task.cancel();
        const bool patience_out = !cancel_ && !task.wait_for(milliseconds(300));
        if (patience_out) task.cancel();
        cancelled = cancelled || cancel_ || patience_out;
        while (!task.wait_for(milliseconds(1000))) {}
        said.push_back(cancel_ ? "search cancelled" : patience_out ? "search cancelled after 300 ms" : "search ran");
    }
    void next_event(const Draws& d) {
        cancel_ = d.cancel_search;
        cancelled = false;
    }

    long followed = 0;
    // A search of this event was cancelled: it changed nothing.
    bool cancelled = false;
    std::vector<std::string> said;

private:
    bool cancel_ = false;
};

// The file dialogs, answered with paths in the soak's folder: files the
// program saved there (GraphML or DOT by their names), garbage, a missing
// file, a folder that does not exist, or cancelled. Nothing is saved over
// the garbage.
class RandomDialogs final : public FileDialogs {
public:
    static constexpr const char* kSaved[] = {"graphe.gv", "graphe.graphml", "exercice.dot", "sans-extension"};
    static constexpr const char* kOthers[] = {"illisible.gv", "illisible.graphml", "absent.gv", "absent/graphe.gv"};
    static constexpr const char* kNoFolder[] = {"absent/graphe.gv"};

    explicit RandomDialogs(const QString& folder) : folder_(folder) {}
    QString open_path(QWidget*) override {
        const QString p = next("open", kOthers);
        // What the core reads there now, before the program does.
        if (!p.isEmpty()) offered = open_graph_file(p);
        return p;
    }
    QString save_path(QWidget*, const QString&) override { return next("save", kNoFolder); }
    QString picture_path(QWidget*, const QString&) override { return next_cancelled("picture"); }
    bool choose_printer(QWidget*, QPrinter&) override { return !next_cancelled("printer").isEmpty(); }
    void next_event(const Draws& d) {
        files_ = d.files;
        offered.reset();
    }

    // The file the event's "Ouvrir un graphe..." gave, read by the core.
    std::optional<FileResult> offered;
    std::vector<std::string> said;

private:
    // A file saved twice as often as each other answer, a cancel for the
    // rest of 16.
    template <std::size_t N>
    QString next(const char* dialog, const char* const (&others)[N]) {
        const std::uint32_t k = files_ & 15u;
        files_ >>= 4;
        QString p;
        if (k < std::size(kSaved) * 2)
            p = QDir(folder_).filePath(kSaved[k % std::size(kSaved)]);
        else if (k < std::size(kSaved) * 2 + N)
            p = QDir(folder_).filePath(others[k - std::size(kSaved) * 2]);
        said.push_back(std::string(dialog) + " dialog answered " +
                       (p.isEmpty() ? std::string("Cancel") : QDir(folder_).relativeFilePath(p).toStdString()));
        return p;
    }
    QString next_cancelled(const char* dialog) {
        said.push_back(std::string(dialog) + " dialog answered Cancel");
        return {};
    }

    QString folder_;
    std::uint32_t files_ = 0;
};

const char* const kCountTexts[] = {"", "0", "-3", ".4", ".5", " ", "3a", "1e", "&H", "+4", "9,", "ab", " 5", "07"};
const char* const kFieldTexts[] = {"",   "0",  "1",  "2",   "3",  "4", "5",  "6",  "7",  "9",  "12", "99",
                                   "-3", ".4", ".6", "1.5", "3a", "x", "&H", "1e", " 2", "+1", "03", "-"};

std::string count_text(const Draws& d) {
    const int kind = static_cast<int>(d.r[1] % 100);
    if (kind < 50) return std::to_string(1 + d.r[2] % 9);
    if (kind < 70) return std::to_string(10 + d.r[2] % 21);
    if (kind < 78) return std::to_string(31 + d.r[2] % 69);
    return kCountTexts[d.pick(2, std::size(kCountTexts))];
}

bool is_program_window(const QWidget* w) {
    return qobject_cast<const Form1*>(w) || qobject_cast<const Form2*>(w) || qobject_cast<const Form4*>(w) ||
           qobject_cast<const f_analyse*>(w) || qobject_cast<const f_matrice*>(w) ||
           qobject_cast<const PictureWindow*>(w) || qobject_cast<const ExplanationWindow*>(w);
}

std::vector<QWidget*> open_windows() {
    std::vector<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && is_program_window(w)) open.push_back(w);
    // topLevelWidgets() has no set order: a replay must pick the same.
    std::sort(open.begin(), open.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return open;
}

std::string name_of(const QWidget* w) {
    if (!w) return "nothing";
    const std::string own = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    return w->isWindow() ? own : own + " in " + name_of(w->window());
}

// The controls a user can click in window w: named, shown and enabled.
std::vector<QWidget*> clickable(QWidget* w) {
    std::vector<QWidget*> found;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->isVisible() && c->isEnabled())
            found.push_back(c);
    return found;
}

// The buttons that leave their window: the return buttons, and "&Quitter".
bool leaves(const QWidget* c) {
    const QString name = c->objectName();
    return name == "b_revenir" || name == "b_menu" || (name == "b_annul" && qobject_cast<const Form2*>(c->window()));
}

// How often a user's hand lands on control c, among those that do not leave
// the window: leaving is an event of its own, rarer, so that a visit lasts
// long enough to build a graph.
int weight(const QWidget* c) {
    if (leaves(c)) return 0;
    if (qobject_cast<const QPushButton*>(c)) return 10;
    if (qobject_cast<const QLineEdit*>(c)) return 4;
    if (qobject_cast<const MatrixGrid*>(c)) return 10;
    return 2;
}

// One of `items`, each as often as its weight says; none when all weigh 0.
template <class T>
T* pick_weighted(std::uint32_t draw, const std::vector<T*>& items) {
    int total = 0;
    for (const T* item : items) total += weight(item);
    if (total == 0) return nullptr;
    int at = static_cast<int>(draw % static_cast<std::uint32_t>(total));
    for (T* item : items)
        if ((at -= weight(item)) < 0) return item;
    return items.back();
}

template <class C>
std::vector<C*> of_kind(const std::vector<QWidget*>& widgets) {
    std::vector<C*> found;
    for (QWidget* w : widgets)
        if (auto* c = qobject_cast<C*>(w)) found.push_back(c);
    return found;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string name;
};

// Digits most, then signs and letters, moves, Tab, Enter, Escape, the
// shortcuts of the picture, the explanation, undo and the files, and the
// access keys of the window's captions.
Key pick_key(const Draws& d, QWidget* window) {
    const int kind = static_cast<int>(d.r[2] % 1000) / 10;
    const int fine = static_cast<int>(d.r[2] % 1000);
    if (kind < 30) {
        const int digit = static_cast<int>(d.r[3] % 10);
        return {static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::NoModifier, std::to_string(digit)};
    }
    if (kind < 40) {
        const Qt::Key signs[] = {Qt::Key_Period, Qt::Key_Minus,     Qt::Key_Plus,
                                 Qt::Key_Comma,  Qt::Key_Ampersand, Qt::Key_Space};
        const char* names[] = {".", "-", "+", ",", "&", "Space"};
        const std::uint32_t k = d.pick(3, std::size(signs));
        return {signs[k], Qt::NoModifier, names[k]};
    }
    if (kind < 48) {
        const int letter = static_cast<int>(d.r[3] % 26);
        return {static_cast<Qt::Key>(Qt::Key_A + letter), Qt::NoModifier, std::string(1, char('a' + letter))};
    }
    if (fine < 770) {
        const Qt::Key moves[] = {Qt::Key_Tab,      Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter,
                                 Qt::Key_Escape,   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                 Qt::Key_Down,     Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F2};
        const char* names[] = {"Tab",  "Backtab", "Return", "Enter", "Escape", "Left",      "Right",  "Up",
                               "Down", "Home",    "End",    "PgUp",  "PgDown", "Backspace", "Delete", "F2"};
        const std::uint32_t k = d.pick(3, std::size(moves));
        return {moves[k], Qt::NoModifier, names[k]};
    }
    if (fine < 790) return {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"};
    // The picture of the graph: opened from the entry and analysis windows,
    // copied from its own.
    if (fine < 820) return {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"};
    if (fine < 830) return {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"};
    // Undo and redo, the files, the graph kept, the explanation.
    const Qt::KeyboardModifiers shift_ctrl = Qt::ControlModifier | Qt::ShiftModifier;
    if (fine < 850) return {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"};
    if (fine < 858) return {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"};
    if (fine < 863) return {Qt::Key_Z, shift_ctrl, "Ctrl+Shift+Z"};
    if (fine < 868) return {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"};
    if (fine < 872) return {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"};
    if (fine < 876) return {Qt::Key_S, shift_ctrl, "Ctrl+Shift+S"};
    if (fine < 880) return {Qt::Key_R, Qt::ControlModifier, "Ctrl+R"};
    if (fine < 885) return {Qt::Key_E, Qt::ControlModifier, "Ctrl+E"};
    // Alt and a letter: most often one that a button of the window
    // underlines, as often as the button is clicked.
    std::vector<QPushButton*> underlined;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().contains('&')) underlined.push_back(b);
    char letter = static_cast<char>('A' + d.r[4] % 26);
    if (QPushButton* b = pick_weighted(d.r[4], underlined); b && d.chance(5, 80)) {
        const QString caption = b->text();
        const qsizetype at = caption.indexOf('&');
        if (at + 1 < caption.size() && caption[at + 1].isLetter())
            letter = static_cast<char>(caption[at + 1].toUpper().toLatin1());
    }
    return {static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier, std::string("Alt+") + letter};
}

// Cell (row, col) of a grid among those the user sees now, headers included.
std::pair<int, int> pick_cell(const Draws& d, const MatrixGrid* grid) {
    const auto in_view = [](const QHeaderView* header, int length, int count, std::uint32_t draw, bool header_too) {
        if (count == 0 || (header_too && draw % 10 == 0)) return 0;
        int first = header->logicalIndexAt(0);
        int last = header->logicalIndexAt(length - 1);
        if (first < 0) first = 0;
        if (last < 0) last = count - 1;
        return 1 + first + static_cast<int>((draw / 10) % static_cast<std::uint32_t>(last - first + 1));
    };
    const int n = grid->Rows() - 1;
    const int row = in_view(grid->verticalHeader(), grid->viewport()->height(), n, d.r[3], true);
    const int col = in_view(grid->horizontalHeader(), grid->viewport()->width(), n, d.r[4], true);
    return {row, col};
}

// What an event broke, the first few of it.
class Findings {
public:
    std::ostream& add() {
        if (++count_ > 1 && count_ <= kShown) text_ << "; ";
        return count_ <= kShown ? text_ : ignored_;
    }
    std::string text() const {
        return count_ <= kShown ? text_.str() : text_.str() + "; and " + std::to_string(count_ - kShown) + " more";
    }

private:
    static constexpr int kShown = 6;
    int count_ = 0;
    std::ostringstream text_;
    std::ostringstream ignored_;
};

// The program syncs the graph it keeps after every change: in memory, where
// the system has a folder there, those syncs wait for no disk.
QString soak_folder() {
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("graphe-soak-XXXXXX"));
}

class Soak : public ::testing::Test {
protected:
    void TearDown() override {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new run of the program: a new navigator, its menu with a count typed.
    void start_run(const Draws& d) {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nav = std::make_unique<Navigator>(boxes, progress);
        nav->use_file_dialogs(dialogs);
        // The graph kept by the former run, as the core reads it.
        nav->keep_session_in(session_folder);
        session.reset();
        if (QFile kept(nav->session_file()); kept.open(QIODevice::ReadOnly))
            session = open_graph_text(kept.readAll(), shown_name(nav->session_file()));
        // Undo and redo fill the editor's grid again.
        QObject::connect(&nav->history(), &StoreHistory::restored, nav.get(), [this] {
            ++restores;
            if (editor) fill_editor_cells();
        });
        accepted_count = 0;
        left_menu = false;
        controls.clear();
        // A new run: a new analysis state, so new states of our own too.
        own_circuits = std::make_unique<CircuitState>();
        own_circuits_valid = false;
        own_levels = std::make_unique<LevelState>();
        analysis = nullptr;
        form4 = nullptr;
        editor = nullptr;
        ++runs;
        Form2* menu = nav->show_menu();
        menu->activateWindow();
        QApplication::processEvents();
        const std::string text = count_text(d);
        QLineEdit* count = field(menu, "Text1");
        count->setFocus();
        QTest::keyClicks(count, QString::fromStdString(text));
        log("run " + std::to_string(runs) + ": menu, count typed '" + text + "'");
        before_event(nullptr);
    }

    void log(std::string line) {
        events.push_back(std::move(line));
        if (events.size() > 30) events.pop_front();
    }

    void click_at(QWidget* target, QPoint at, const std::string& what) {
        log("click " + what);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    // One user event on the open windows.
    void send_event(const Draws& d) {
        std::vector<QWidget*> windows = open_windows();
        QWidget* window = QApplication::activeWindow();
        if (!window || !is_program_window(window) || !window->isVisible() || d.chance(0, 10)) {
            window = windows[d.pick(1, windows.size())];
            window->activateWindow();
            QApplication::processEvents();
        }
        before_event(window);
        const int kind = static_cast<int>((d.r[0] / 100) % 1000);
        const std::vector<QWidget*> controls_shown = clickable(window);
        const std::vector<MatrixGrid*> grids = of_kind<MatrixGrid>(controls_shown);
        if (kind < 280) {
            QWidget* c = pick_weighted(d.r[3], controls_shown);
            if (!c) return send_key(d, window);
            click_at(c, c->rect().center(), name_of(c));
        } else if (kind < 430 && !grids.empty()) {
            MatrixGrid* grid = grids[d.pick(2, grids.size())];
            const auto [row, col] = pick_cell(d, grid);
            log("click cell (" + std::to_string(row) + ", " + std::to_string(col) + ") of " + name_of(grid));
            click_cell(grid, row, col);
        } else if (kind < 550) {
            // A field clicked and a text typed over it, as a user enters a value.
            const std::vector<QLineEdit*> boxes_shown = of_kind<QLineEdit>(controls_shown);
            if (boxes_shown.empty()) return send_key(d, window);
            QLineEdit* box = boxes_shown[d.pick(2, boxes_shown.size())];
            // Half of the time a number of 0..N+1, each as often: the bounds
            // of every vertex field are there, and 0 ends a path early.
            const int n = nav->store().Nb_Sommets > 0 ? nav->store().Nb_Sommets : 9;
            const std::string text = d.chance(4, 50) ? std::to_string(d.r[3] % static_cast<std::uint32_t>(n + 2))
                                                     : kFieldTexts[d.pick(3, std::size(kFieldTexts))];
            click_at(box, box->rect().center(), name_of(box));
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget();
            if (!focus) return;
            const bool enter = d.chance(5, 40);
            log("select all and type '" + text + "'" + (enter ? " and Enter" : "") + " into " + name_of(focus));
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, QString::fromStdString(text));
            if (enter && QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (kind < 600) {
            const std::vector<QTabWidget*> tab_widgets = of_kind<QTabWidget>(controls_shown);
            if (tab_widgets.empty()) return send_key(d, window);
            QTabBar* bar = tab_widgets.front()->tabBar();
            const int tab = static_cast<int>(d.pick(2, bar->count()));
            click_at(bar, bar->tabRect(tab).center(), "tab " + std::to_string(tab + 1) + " of " + name_of(window));
        } else if (kind < 620) {
            // The window's background, away from every control.
            for (int tries = 0; tries < 8; ++tries) {
                const QPoint at(static_cast<int>((d.r[3] >> (tries * 3)) % std::max(1, window->width())),
                                static_cast<int>((d.r[4] >> (tries * 3)) % std::max(1, window->height())));
                if (!window->childAt(at)) return click_at(window, at, "background of " + name_of(window));
            }
        } else if (kind < 630) {
            // Leaving: a return button, "&Quitter", or its access key.
            for (QWidget* c : controls_shown)
                if (leaves(c)) {
                    const QString caption = static_cast<QPushButton*>(c)->text();
                    if (!d.chance(2, 30)) return click_at(c, c->rect().center(), name_of(c));
                    const char letter = static_cast<char>(caption[caption.indexOf('&') + 1].toUpper().toLatin1());
                    QWidget* focus = QApplication::focusWidget();
                    if (!focus || focus->window() != window) focus = window;
                    log(std::string("key Alt+") + letter + " to " + name_of(focus));
                    return QTest::keyClick(focus, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
                }
        } else if (kind < 632) {
            log("close " + name_of(window) + " from its title bar");
            window->close();
        } else {
            send_key(d, window);
        }
    }

    void send_key(const Draws& d, QWidget* window) {
        const Key key = pick_key(d, window);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window) focus = window;
        log("key " + key.name + " to " + name_of(focus));
        // "Reprendre le dernier graphe", of the menu alone.
        if (key.name == "Ctrl+R" && qobject_cast<Form2*>(window)) reopen_asked = true;
        if (key.name == "Ctrl+S" || key.name == "Ctrl+Shift+S") save_asked = true;
        QTest::keyClick(focus, key.key, key.modifiers);
    }

    // What must hold after every event; empty when it all does.
    std::string unsound() {
        Findings why;
        expect_open(why);
        expect_saved(why);
        const GraphStore& g = nav->store();
        const int n = g.Nb_Sommets;
        for (QWidget* w : open_windows())
            if (!qobject_cast<Form2*>(w)) left_menu = true;
        if (n < 0 || n > 99) why.add() << "Nb_Sommets is " << n;
        if (left_menu && n < 1) why.add() << "a window opened on " << n << " vertices";
        if (accepted_count == 0) accepted_count = n;
        if (n != accepted_count) why.add() << "Nb_Sommets went from " << accepted_count << " to " << n;
        if (g.Noeud_Courant < 0 || g.Noeud_Courant > n) why.add() << "Noeud_Courant is " << g.Noeud_Courant;
        for (int i = 0; i < kTableSize; ++i)
            for (int j = 0; j < kTableSize; ++j) {
                const bool vertices = i >= 1 && i <= n && j >= 1 && j <= n;
                if (g.Mat_Adj[i][j] != 0 && g.Mat_Adj[i][j] != 1)
                    why.add() << "Mat_Adj(" << i << ", " << j << ") is " << g.Mat_Adj[i][j];
                if (!vertices && (g.Mat_Adj[i][j] != 0 || g.Mat_Val[i][j] != 0))
                    why.add() << "written outside the vertices 1.." << n << ": Mat_Adj(" << i << ", " << j
                              << ") = " << g.Mat_Adj[i][j] << ", Mat_Val = " << g.Mat_Val[i][j];
            }
        // Every box went through the seam and was answered there: none is
        // up, none bypassed it.
        if (QWidget* modal = QApplication::activeModalWidget())
            why.add() << "a modal window is up: " << name_of(modal) << " '" << modal->windowTitle().toStdString()
                      << "'";
        if (!outside_seams.empty()) why.add() << "a modal window outside the seams: " << outside_seams;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (w->windowModality() != Qt::NonModal) why.add() << name_of(w) << " is modal";
            if (qobject_cast<QMessageBox*>(w)) why.add() << "a message box is up: " << w->windowTitle().toStdString();
        }
        check_controls(why);
        check_shown(why);
        return why.text();
    }

    // A graph file, or the graph kept, that the core reads was offered: it
    // was opened unless the question on unsaved changes stopped it, which
    // leaves undo as it was (an opening empties it, and a store it never
    // recorded has nothing to undo nor to save). Opened, it replaces the
    // whole store and starts the run's analysis afresh.
    void expect_open(Findings& why) {
        std::optional<FileResult> offered = dialogs.offered;
        if (reopen_asked) offered = session;
        if (!offered || !offered->document || nav->history().stack().count() != 0) return;
        GraphStore opened = before_store;
        put_in_store(*offered->document, opened);
        const GraphStore& g = nav->store();
        if (g.Nb_Sommets != opened.Nb_Sommets || g.Mat_Adj != opened.Mat_Adj || g.Mat_Val != opened.Mat_Val)
            why.add() << "the graph opened holds " << g.Nb_Sommets << " vertices, " << document_of(g).arcs.size()
                      << " arcs, where the core reads " << opened.Nb_Sommets << " vertices, "
                      << offered->document->arcs.size() << " arcs";
        if (nav->history().modified()) why.add() << "the graph just opened is said to be modified";
        log("  graph opened: " + std::to_string(opened.Nb_Sommets) + " vertices, " +
            std::to_string(offered->document->arcs.size()) + " arcs");
        ++opened_graphs;
        accepted_count = opened.Nb_Sommets;
        own_circuits = std::make_unique<CircuitState>();
        own_circuits_valid = false;
        own_levels = std::make_unique<LevelState>();
    }

    // After a save (asked for, or Yes to the question on unsaved changes),
    // a graph not changed since is what its file holds, as the core reads it.
    void expect_saved(Findings& why) {
        if (!save_asked && !boxes.unsaved_yes) return;
        if (nav->history().modified() || nav->file_path().isEmpty()) return;
        ++saves_checked;
        const FileResult read = open_graph_file(nav->file_path());
        const GraphDocument held = document_of(nav->store());
        if (!read.document)
            why.add() << "the graph saved in " << utf8(nav->file_path()) << " is refused: " << read.problem;
        else if (!(*read.document == held))
            why.add() << utf8(nav->file_path()) << " holds " << read.document->count << " vertices, "
                      << read.document->arcs.size() << " arcs, where the graph has " << held.count << " vertices, "
                      << held.arcs.size() << " arcs";
    }

    // Each window keeps the controls it opened with for as long as it is open.
    void check_controls(Findings& why) {
        std::erase_if(controls, [](const auto& entry) { return !entry.first; });
        for (QWidget* w : open_windows()) {
            auto found = std::find_if(controls.begin(), controls.end(), [w](const auto& e) { return e.first == w; });
            if (found == controls.end()) {
                std::vector<std::pair<std::string, QPointer<QWidget>>> named;
                for (QWidget* c : w->findChildren<QWidget*>())
                    if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_"))
                        named.emplace_back(c->objectName().toStdString(), c);
                controls.emplace_back(w, std::move(named));
                continue;
            }
            for (const auto& [name, control] : found->second)
                if (!control || control->window() != w) why.add() << name << " of " << name_of(w) << " is gone";
        }
    }

    // ---- What the windows show, against the core

    // What one event did, for the checks after it: the store before it, the
    // window it went to, the buttons it clicked (with what their handler
    // reads before it runs).
    struct Click {
        std::string name;
        bool circuits_needed = false;  // "&Afficher les niveaux": the count had to be made again
    };

    void before_event(QWidget* window) {
        before_store = nav->store();
        reopen_asked = false;
        save_asked = false;
        event_window = window;
        clicks.clear();
    }

    // The named control's text, label or field.
    static std::string shown_text(const QWidget* c) {
        if (auto* l = qobject_cast<const QLabel*>(c)) return utf8(l->text());
        if (auto* f = qobject_cast<const QLineEdit*>(c)) return utf8(f->text());
        return {};
    }

    // The analysis window's controls whose texts are answers, and the two
    // paging buttons.
    static constexpr const char* kAnswerControls[] = {
        "Label2",  "Label4",  "Label6",  "Label8",  "Label22", "Label23", "Label24", "Label25", "Label27", "Label28",
        "Label29", "Label30", "Label31", "Label32", "Label33", "Label35", "Label36", "Label37", "Label38", "Label39",
        "Label40", "Text11",  "Text12",  "Text13",  "Text14",  "Text15",  "Text16",  "Text19",  "Text20",  "Text21"};
    static constexpr const char* kPathBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                                                 "Text6", "Text7", "Text8", "Text9", "Text10"};
    static constexpr const char* kCircuitRows[] = {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32"};
    static constexpr const char* kLevelTitles[] = {"Label35", "Label36", "Label37", "Label38", "Label39", "Label40"};
    static constexpr const char* kLevelBoxes[] = {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
    static constexpr const char* kButtons[] = {"b_test",         "b_analyse", "b_autre",  "b_afficher_niveau",
                                               "b_autre_niveau", "b_maximum", "b_minimum"};

    // A new analysis window: its answers as it opens, the properties
    // computed by the core, its buttons followed.
    void follow_analysis(QWidget* w) {
        analysis = w;
        answer_controls.clear();
        expected.clear();
        expected_hidden.clear();
        for (const char* name : kAnswerControls) {
            QWidget* c = control<QWidget>(w, name);
            answer_controls[name] = c;
            expected[name] = shown_text(c);
        }
        const PropertyAnswers p = Proprietes_Graphe(nav->store(), *properties_work);
        const char* property_labels[] = {"Label2", "Label4", "Label6", "Label8"};
        for (int k = 0; k < 4; ++k) expected[property_labels[k]] = p[k];
        for (const char* name : {"b_autre", "b_autre_niveau"}) {
            answer_controls[name] = control<QWidget>(w, name);
            expected_hidden[name] = answer_controls[name]->isHidden();
        }
        for (const char* name : kPathBoxes) answer_controls[name] = control<QWidget>(w, name);
        for (const char* name : {"Text17", "Text18"}) answer_controls[name] = control<QWidget>(w, name);
        for (const char* name : kButtons) {
            QPushButton* b = button(w, name);
            // Read before the handler runs: pressed comes first.
            QObject::connect(b, &QAbstractButton::pressed, w, [this, name] {
                pressed = Click{name, circuits_need_counting(nav->analysis_state().circuits, nav->store())};
            });
            QObject::connect(b, &QAbstractButton::clicked, w, [this] { clicks.push_back(pressed); });
        }
    }

    std::string text_of(const char* name) const { return shown_text(answer_controls.at(name)); }

    // A page of circuits or levels: rows left alone keep their text.
    void expect_page(const Page& page, const char* const (&rows)[6], const char* more) {
        for (int k = 0; k < 6; ++k)
            if (page.rows[k]) expected[rows[k]] = *page.rows[k];
        if (page.more_visible) expected_hidden[more] = !*page.more_visible;
    }

    // Sortir_Chemin calls up to which the soak searches a graph itself, and
    // so knows what the circuits tab must show.
    static constexpr long kOwnSearchCalls = 20'000;

    // Every elementary path from every start, each closed as soon as its end
    // has an arc back to its start, counted up to the budget.
    static bool search_is_short(const GraphStore& g) {
        const int n = g.Nb_Sommets;
        std::array<bool, kTableSize> on{};
        long calls = 0;
        int s = 0;
        const std::function<void(int)> walk = [&](int f) {
            if (++calls > kOwnSearchCalls || g.Mat_Adj[f][s]) return;
            for (int i = 1; i <= n && calls <= kOwnSearchCalls; ++i)
                if (g.Mat_Adj[f][i] && !on[i]) {
                    on[i] = true;
                    walk(i);
                    on[i] = false;
                }
        };
        for (s = 1; s <= n && calls <= kOwnSearchCalls; ++s) {
            on[s] = true;
            walk(s);
            on[s] = false;
        }
        return calls <= kOwnSearchCalls;
    }

    // The circuit analysis the window has just made, made again by the core;
    // past the budget, what the tab shows is not known.
    void expect_circuit_analysis() {
        const GraphStore& g = nav->store();
        if (search_is_short(g)) {
            const CircuitsDisplay d = analyse_circuits(*own_circuits, g);
            own_circuits_valid = true;
            expected["Label33"] = d.Label33;
            expect_page(d.page, kCircuitRows, "b_autre");
        } else {
            own_circuits_valid = false;
            for (const char* name : kCircuitRows) expected.erase(name);
            expected.erase("Label33");
            expected_hidden.erase("b_autre");
        }
    }

    void expect_after_click(const Click& c) {
        ++answers_checked[c.name];
        const GraphStore& g = nav->store();
        if (c.name == "b_test") {
            PathBoxes texts;
            for (int k = 0; k < 10; ++k) texts[k] = text_of(kPathBoxes[k]);
            const PathAnswers r = test_path(g, texts);
            const char* labels[] = {"Label22", "Label23", "Label24", "Label25"};
            for (int k = 0; k < 4; ++k) expected[labels[k]] = r[k];
        } else if (c.name == "b_analyse") {
            if (!progress.cancelled) expect_circuit_analysis();  // a cancelled one changes nothing
        } else if (c.name == "b_autre") {
            if (own_circuits_valid) {
                expect_page(next_circuit_page(*own_circuits), kCircuitRows, "b_autre");
            } else {
                for (const char* name : kCircuitRows) expected.erase(name);
                expected_hidden.erase("b_autre");
            }
        } else if (c.name == "b_afficher_niveau") {
            if (c.circuits_needed) {
                if (progress.cancelled) return;
                expect_circuit_analysis();
                for (const char* name : kCircuitRows) expected[name] = "";
                expected["Label33"] = "";
            }
            if (const MaybeMessage question = circuits_question(nav->analysis_state().circuits))
                if (boxes.answer_to(question->prompt) != true) return;
            const LevelsDisplay d = compute_levels(*own_levels, g);
            for (int k = 0; k < 6; ++k) expected[kLevelTitles[k]] = d.titles[k];
            expect_page(d.page, kLevelBoxes, "b_autre_niveau");
        } else if (c.name == "b_autre_niveau") {
            const LevelsDisplay d = next_level_page(*own_levels);
            for (int k = 0; k < 6; ++k) expected[kLevelTitles[k]] = d.titles[k];
            expect_page(d.page, kLevelBoxes, "b_autre_niveau");
        } else if (c.name == "b_maximum" || c.name == "b_minimum") {
            const PathOutcome out = value_path(g, nav->analysis_state().levels, text_of("Text17"), text_of("Text18"),
                                               c.name == "b_maximum" ? PathGoal::Greatest : PathGoal::Smallest);
            if (out.message) return;  // the fields keep their paths
            if (!out.Res_Chemins[0].empty()) ++answers_checked[c.name + " with a path"];
            const char* fields[] = {"Text19", "Text20", "Text21"};
            for (int k = 0; k < 3; ++k) expected[fields[k]] = out.Res_Chemins[k];
        }
    }

    void check_analysis(QWidget* w, Findings& why) {
        if (w != analysis) follow_analysis(w);
        for (const Click& c : clicks) expect_after_click(c);
        for (const auto& [name, text] : expected)
            if (const std::string shown = text_of(name.c_str()); shown != text)
                why.add() << "f_analyse shows '" << shown << "' in " << name << " where the core gives '" << text
                          << "'";
        for (const auto& [name, hidden] : expected_hidden)
            if (answer_controls.at(name)->isHidden() != hidden)
                why.add() << "f_analyse's " << name << " is " << (hidden ? "shown" : "hidden")
                          << " where the core says otherwise";
    }

    // Form4: every cell when the window is new, then those the event may
    // have changed (its arcs, the current cell).
    void check_form4(Form4* w, bool changed, Findings& why) {
        const GraphStore& g = nav->store();
        const MatrixGrid* grid = grid_of(w);
        const auto check = [&](int i, int j) {
            const CellLook look = adjacency_cell(g, i, j);
            if (grid->cell_text(i, j) != qs(look.text))
                why.add() << "Form4 shows " << utf8(grid->cell_text(i, j)) << " in cell (" << i << ", " << j
                          << ") for Mat_Adj " << g.Mat_Adj[i][j];
        };
        const int n = grid->Rows() - 1;
        if (n != g.Nb_Sommets) why.add() << "Form4 has " << n << " rows for " << g.Nb_Sommets << " vertices";
        const bool whole = w != form4 || changed;
        form4 = w;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (whole || g.Mat_Adj[i][j] != before_store.Mat_Adj[i][j]) check(i, j);
        if (!whole && grid->Row() >= 1 && grid->Col() >= 1 && grid->Row() <= n && grid->Col() <= n)
            check(grid->Row(), grid->Col());
    }

    // f_matrice: each cell shows the look the core gave it when the grid was
    // last filled (the opening, "Remise à &Zero", an undo or a redo), or the
    // look the core gives the text last committed into it since. Values that
    // Form4 writes while the editor is open do not show there.
    void follow_value_editor(f_matrice* w) {
        editor = w;
        fill_editor_cells();
        typed_for = cleared_from = committed = std::nullopt;
        // The reset emits storeChanged too, before this: that was no commit.
        QObject::connect(button(w, "b_r_a_z"), &QAbstractButton::clicked, w, [this] {
            committed = std::nullopt;
            fill_editor_cells();
        });
        // What Text1 holds and the cell it is typed for. A commit empties it
        // right before it says it changed the store.
        QObject::connect(field(w, "Text1"), &QLineEdit::textChanged, w, [this](const QString& text) {
            cleared_from = text.isEmpty() ? typed_for : std::nullopt;
            typed_for =
                text.isEmpty() ? std::nullopt : std::optional(TypedValue{utf8(text), nav->value_editor_state()});
        });
        QObject::connect(w, &f_matrice::storeChanged, w, [this] {
            committed = cleared_from;
            cleared_from = std::nullopt;
        });
    }

    void fill_editor_cells() {
        editor_cells.clear();
        for (const CellLook& look : value_cells(nav->store())) editor_cells.push_back(look.text);
        editor_filled = true;
    }

    // The editor stored a value: the core commits the same text into a copy
    // of the store.
    void expect_commit(Findings& why) {
        if (!committed) return;
        const TypedValue typed = *committed;
        committed = std::nullopt;
        GraphStore copy = nav->store();
        const ValueClick commit = commit_typed_value(copy, typed.state, typed.text);
        if (!commit.committed) {
            why.add() << "f_matrice stored '" << typed.text << "' where the core stores nothing";
            return;
        }
        const auto [i, j] = std::pair{commit.committed->row, commit.committed->col};
        const std::size_t n = static_cast<std::size_t>(nav->store().Nb_Sommets);
        const std::size_t at = static_cast<std::size_t>(i - 1) * n + static_cast<std::size_t>(j - 1);
        if (at < editor_cells.size()) editor_cells[at] = commit.committed->look.text;
        editor_changed.insert({i, j});
        if (copy.Mat_Val[i][j] != nav->store().Mat_Val[i][j])
            why.add() << "'" << typed.text << "' committed into (" << i << ", " << j << ") stored Mat_Val "
                      << nav->store().Mat_Val[i][j] << " where the core stores " << copy.Mat_Val[i][j];
    }

    void check_value_editor(f_matrice* w, Findings& why) {
        const GraphStore& g = nav->store();
        const MatrixGrid* grid = grid_of(w);
        const int n = grid->Rows() - 1;
        if (w != editor) follow_value_editor(w);
        expect_commit(why);
        if (n != g.Nb_Sommets || editor_cells.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) {
            why.add() << "f_matrice has " << n << " rows for " << g.Nb_Sommets << " vertices";
            return;
        }
        const auto check = [&](int i, int j) {
            const std::string& text = editor_cells[static_cast<std::size_t>((i - 1) * n + (j - 1))];
            if (grid->cell_text(i, j) != qs(text))
                why.add() << "f_matrice shows '" << utf8(grid->cell_text(i, j)) << "' in cell (" << i << ", " << j
                          << ") where the core gives '" << text << "' (Mat_Val " << g.Mat_Val[i][j] << ")";
        };
        // Every cell after a filling, then those the event may have changed.
        if (editor_filled) {
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) check(i, j);
        } else {
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (g.Mat_Val[i][j] != before_store.Mat_Val[i][j]) editor_changed.insert({i, j});
            const ValueEditorState& last = nav->value_editor_state();
            if (last.Derniere_Ligne >= 1 && last.Derniere_Colonne >= 1 && last.Derniere_Ligne <= n &&
                last.Derniere_Colonne <= n)
                editor_changed.insert({last.Derniere_Ligne, last.Derniere_Colonne});
            for (const auto& [i, j] : editor_changed)
                if (i >= 1 && j >= 1 && i <= n && j <= n) check(i, j);
        }
        editor_filled = false;
        editor_changed.clear();
    }

    void check_form1(Form1* w, Findings& why) {
        const GraphStore& g = nav->store();
        const VertexView v = Affiche_info(g, g.Noeud_Courant);
        const std::string shown[3] = {utf8(label(w, "Label1")->text()), utf8(label(w, "Label2")->text()),
                                      utf8(label(w, "Label3")->text())};
        if (shown[0] != v.Label1 || shown[1] != v.Label2 || shown[2] != v.Label3)
            why.add() << "Form1 shows '" << shown[0] << "', '" << shown[1] << "' and '" << shown[2]
                      << "' where the core gives '" << v.Label1 << "', '" << v.Label2 << "' and '" << v.Label3 << "'";
    }

    // The picture is drawn again once the event's handler has ended: it
    // shows the store now, in words first, then the answers drawn.
    void check_picture(const PictureWindow* w, Findings& why) {
        const std::string graph = describe_graph(nav->store(), ShownResults{});
        const std::string& shown = w->picture().description;
        if (shown.compare(0, graph.size(), graph) != 0)
            why.add() << "the picture reads '" << shown.substr(0, 120) << "' where the core gives '"
                      << graph.substr(0, 120) << "'";
    }

    // On the first tab, the explanation of the properties of the store now,
    // whatever the other tabs were given.
    void check_explanation(const ExplanationWindow* w, Findings& why) {
        if (!analysis || !analysis->isVisible()) return;
        const auto* tabs = analysis->findChild<QTabWidget*>();
        if (!tabs || tabs->currentIndex() != 0) return;
        const std::string text =
            explain_tab(AnalysisTab::Properties, nav->store(), nav->analysis_state(), TabInputs{}).text();
        if (utf8(w->text()) != text)
            why.add() << "the explanation reads '" << utf8(w->text()).substr(0, 120) << "' where the core gives '"
                      << text.substr(0, 120) << "'";
        ++answers_checked["explanation"];
    }

    void check_shown(Findings& why) {
        const GraphStore& g = nav->store();
        const bool arcs_changed = std::memcmp(&g.Mat_Adj, &before_store.Mat_Adj, sizeof g.Mat_Adj) != 0;
        for (QWidget* w : open_windows()) {
            if (auto* matrix = qobject_cast<Form4*>(w)) check_form4(matrix, arcs_changed, why);
            if (auto* list = qobject_cast<Form1*>(w)) check_form1(list, why);
            if (auto* values = qobject_cast<f_matrice*>(w)) check_value_editor(values, why);
            if (qobject_cast<f_analyse*>(w)) check_analysis(w, why);
            if (auto* picture = qobject_cast<PictureWindow*>(w)) check_picture(picture, why);
            if (auto* explanation = qobject_cast<ExplanationWindow*>(w)) check_explanation(explanation, why);
        }
        clicks.clear();
    }

    std::string replay(std::uint64_t seed, long events_run) const {
        return "GRAPHE_SOAK_SEED=" + std::to_string(seed) + " GRAPHE_SOAK_EVENTS=" + std::to_string(events_run) +
               " QT_QPA_PLATFORM=offscreen " + QCoreApplication::applicationFilePath().toStdString();
    }

    RandomBoxes boxes;
    RandomProgress progress;
    // The files of the soak, the graph kept between its runs.
    QTemporaryDir folder{soak_folder()};
    QString session_folder = QDir(folder.path()).filePath("session");
    RandomDialogs dialogs{folder.path()};
    std::optional<FileResult> session;
    bool reopen_asked = false;
    bool save_asked = false;
    long opened_graphs = 0;
    long restores = 0;  // undone or redone
    long saves_checked = 0;
    std::unique_ptr<Navigator> nav;
    // The count of the run once a menu button took it (0 before), and
    // whether a window other than the menu has opened.
    int accepted_count = 0;
    bool left_menu = false;
    int runs = 0;
    std::deque<std::string> events;
    std::string outside_seams;
    std::vector<std::pair<QPointer<QWidget>, std::vector<std::pair<std::string, QPointer<QWidget>>>>> controls;

    GraphStore before_store;
    QPointer<QWidget> event_window;
    Click pressed;
    std::vector<Click> clicks;
    // The analysis window followed, its controls, what each must show (a
    // control missing from `expected` is not known), whether the paging
    // buttons must be hidden.
    QPointer<QWidget> analysis;
    std::map<std::string, QPointer<QWidget>> answer_controls;
    std::map<std::string, std::string> expected;
    std::map<std::string, bool> expected_hidden;
    // The core's own state for the run, beside the window's: the same
    // analyses, so the same pages.
    std::unique_ptr<PropertiesWork> properties_work = std::make_unique<PropertiesWork>();
    std::unique_ptr<CircuitState> own_circuits = std::make_unique<CircuitState>();
    bool own_circuits_valid = false;
    std::unique_ptr<LevelState> own_levels = std::make_unique<LevelState>();
    QPointer<QWidget> form4;
    QPointer<QWidget> editor;
    // What each cell of the editor must show, row by row; whether the grid
    // was filled and which cells were committed since the last check.
    std::vector<std::string> editor_cells;
    bool editor_filled = false;
    std::set<std::pair<int, int>> editor_changed;
    struct TypedValue {
        std::string text;
        ValueEditorState state;
    };
    std::optional<TypedValue> typed_for, cleared_from, committed;
    std::map<std::string, long> answers_checked;  // by button
};

std::uint64_t soak_seed() {
    if (const char* text = std::getenv("GRAPHE_SOAK_SEED")) return std::strtoull(text, nullptr, 10);
    return std::random_device{}();
}

long soak_events() {
    if (const char* text = std::getenv("GRAPHE_SOAK_EVENTS")) return std::strtol(text, nullptr, 10);
    return scaled(10000);
}

TEST_F(Soak, RandomEventsKeepTheStoreSoundAndNoBoxOpen) {
    ASSERT_TRUE(folder.isValid());
    // Nothing of the user's is read or written.
    QStandardPaths::setTestModeEnabled(true);
    // Garbage where a graph file is looked for.
    static const char kGarbage[] = "\x89PNG\r\n\x1a\n\0\xff{ -> ; <graph";
    for (const char* name : {"illisible.gv", "illisible.graphml"}) {
        QFile garbage(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(kGarbage, sizeof kGarbage - 1);
    }
    const std::uint64_t seed = soak_seed();
    const long count = soak_events();
    std::mt19937_64 rng(seed);
    const auto draw = [&rng] {
        Draws d{};
        for (auto& x : d.r) x = static_cast<std::uint32_t>(rng());
        d.answers = static_cast<std::uint32_t>(rng());
        d.files = static_cast<std::uint32_t>(rng());
        d.cancel_search = rng() % 3 == 0;
        return d;
    };

    // A modal window that bypassed the seams would wait for a person: it is
    // noted and closed.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            outside_seams = name_of(modal) + " '" + modal->windowTitle().toStdString() + "'";
            modal->done(QDialog::Rejected);
        }
    });
    watchdog.start(200);

    // Said first, so that a crash or a hang can be replayed too.
    std::cout << "soak: seed " << seed << ", " << count << " events; replay: " << replay(seed, count) << std::endl;
    start_run(draw());
    for (long k = 1; k <= count; ++k) {
        const Draws d = draw();
        boxes.next_event(d);
        progress.next_event(d);
        dialogs.next_event(d);
        if (nav->quit_requested() || open_windows().empty())
            start_run(d);
        else
            send_event(d);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto* said : {&boxes.said, &progress.said, &dialogs.said}) {
            for (const std::string& line : *said) log("  " + line);
            said->clear();
        }
        if (const std::string why = unsound(); !why.empty()) {
            std::string last;
            for (const std::string& e : events) last += "  " + e + "\n";
            FAIL() << "event " << k << " of " << count << " (seed " << seed << "): " << why << "\nlast events:\n"
                   << last << "replay: " << replay(seed, k);
        }
    }
    std::cout << "soak: " << runs << " runs, " << boxes.shown << " message boxes, " << progress.followed
              << " searches followed, " << restores << " changes undone or redone, " << opened_graphs
              << " graphs opened, " << saves_checked << " saved files read back\n";
    std::cout << "soak: answers checked against the core after";
    for (const auto& [name, times] : answers_checked) std::cout << " " << name << " " << times;
    std::cout << std::endl;
}

}  // namespace
}  // namespace graphe::testing
