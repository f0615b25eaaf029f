// A seeded random-event soak of every window: clicks on controls and grid
// cells, keys, typed texts, windows activated and closed, message boxes and
// progress windows answered at random through the seams. After every event
// the store must be sound, no box may be left open, no window modal, and
// every open window must still have its controls.
//
//   GRAPHE_SOAK_SEED=n    replays the run of seed n (else a new seed)
//   GRAPHE_SOAK_EVENTS=n  how many events (else 10,000, scaled by
//                         GRAPHE_TEST_SCALE)

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_scale.h"
#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/picture_window.h"

namespace graphe::testing {
namespace {

using std::chrono::milliseconds;

// The random draws of one event, taken before it whatever it turns out to
// be, so that a replay stays in step even where a window differs.
struct Draws {
    std::array<std::uint32_t, 6> r;
    // Yes or No for each Yes/No box of the event, two bits each.
    std::uint32_t answers;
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
        }
        said.push_back("box '" + message.prompt + "' answered " +
                       (a == Answer::Ok    ? "OK"
                        : a == Answer::Yes ? "Yes"
                                           : "No"));
        return a;
    }
    void next_event(const Draws& d) { answers_ = d.answers; }

    long shown = 0;
    // The boxes of the event going on.
    std::vector<std::string> said;

private:
    std::uint32_t answers_ = 0;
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
        while (!task.wait_for(milliseconds(1000))) {}
        said.push_back(cancel_ ? "search cancelled" : patience_out ? "search cancelled after 300 ms" : "search ran");
    }
    void next_event(const Draws& d) { cancel_ = d.cancel_search; }

    long followed = 0;
    std::vector<std::string> said;

private:
    bool cancel_ = false;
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
           qobject_cast<const PictureWindow*>(w);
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
// picture's shortcuts, and the access keys of the window's captions.
Key pick_key(const Draws& d, QWidget* window) {
    const int kind = static_cast<int>(d.r[2] % 100);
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
    if (kind < 80) {
        const Qt::Key moves[] = {Qt::Key_Tab,      Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter,
                                 Qt::Key_Escape,   Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                 Qt::Key_Down,     Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F2};
        const char* names[] = {"Tab",  "Backtab", "Return", "Enter", "Escape", "Left",      "Right",  "Up",
                               "Down", "Home",    "End",    "PgUp",  "PgDown", "Backspace", "Delete", "F2"};
        const std::uint32_t k = d.pick(3, std::size(moves));
        return {moves[k], Qt::NoModifier, names[k]};
    }
    if (kind < 83) return {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"};
    // The picture of the graph: opened from the entry and analysis windows,
    // copied from its own.
    if (kind < 86) return {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"};
    if (kind < 87) return {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"};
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
        accepted_count = 0;
        left_menu = false;
        controls.clear();
        ++runs;
        Form2* menu = nav->show_menu();
        menu->activateWindow();
        QApplication::processEvents();
        const std::string text = count_text(d);
        QLineEdit* count = field(menu, "Text1");
        count->setFocus();
        QTest::keyClicks(count, QString::fromStdString(text));
        log("run " + std::to_string(runs) + ": menu, count typed '" + text + "'");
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
            // A vertex of the graph half of the time.
            const int n = std::max<int>(nav->store().Nb_Sommets, 9);
            const std::string text = d.chance(4, 50) ? std::to_string(1 + (d.r[3] % static_cast<std::uint32_t>(n)))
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
        QTest::keyClick(focus, key.key, key.modifiers);
    }

    // What must hold after every event; empty when it all does.
    std::string unsound() {
        Findings why;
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
        check_shown_arcs(why);
        return why.text();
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

    // The entry windows show the arcs of the store.
    void check_shown_arcs(Findings& why) {
        const GraphStore& g = nav->store();
        for (QWidget* w : open_windows()) {
            if (auto* matrix = qobject_cast<Form4*>(w)) {
                const MatrixGrid* grid = grid_of(matrix);
                for (int i = 1; i < grid->Rows(); ++i)
                    for (int j = 1; j < grid->Cols(); ++j)
                        if (grid->cell_text(i, j) != (g.Mat_Adj[i][j] == 1 ? "1" : "0"))
                            why.add() << "Form4 shows " << grid->cell_text(i, j).toStdString() << " in cell (" << i
                                      << ", " << j << ") for Mat_Adj " << g.Mat_Adj[i][j];
            }
            if (auto* list = qobject_cast<Form1*>(w)) {
                const int v = g.Noeud_Courant;
                std::string successors, predecessors;
                for (int i = 1; i <= g.Nb_Sommets; ++i) {
                    if (g.Mat_Adj[v][i] == 1) successors += "X " + std::to_string(i) + ", ";
                    if (g.Mat_Adj[i][v] == 1) predecessors += "X " + std::to_string(i) + ", ";
                }
                const std::string shown_successors = utf8(label(list, "Label2")->text());
                const std::string shown_predecessors = utf8(label(list, "Label3")->text());
                if (shown_successors != successors || shown_predecessors != predecessors)
                    why.add() << "Form1 lists '" << shown_successors << "' and '" << shown_predecessors
                              << "' for vertex " << v << ", where Mat_Adj has '" << successors << "' and '"
                              << predecessors << "'";
            }
        }
    }

    std::string replay(std::uint64_t seed, long events_run) const {
        return "GRAPHE_SOAK_SEED=" + std::to_string(seed) + " GRAPHE_SOAK_EVENTS=" + std::to_string(events_run) +
               " QT_QPA_PLATFORM=offscreen " + QCoreApplication::applicationFilePath().toStdString();
    }

    RandomBoxes boxes;
    RandomProgress progress;
    std::unique_ptr<Navigator> nav;
    // The count of the run once a menu button took it (0 before), and
    // whether a window other than the menu has opened.
    int accepted_count = 0;
    bool left_menu = false;
    int runs = 0;
    std::deque<std::string> events;
    std::string outside_seams;
    std::vector<std::pair<QPointer<QWidget>, std::vector<std::pair<std::string, QPointer<QWidget>>>>> controls;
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
    const std::uint64_t seed = soak_seed();
    const long count = soak_events();
    std::mt19937_64 rng(seed);
    const auto draw = [&rng] {
        Draws d{};
        for (auto& x : d.r) x = static_cast<std::uint32_t>(rng());
        d.answers = static_cast<std::uint32_t>(rng());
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
        if (nav->quit_requested() || open_windows().empty())
            start_run(d);
        else
            send_event(d);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto* said : {&boxes.said, &progress.said}) {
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
              << " searches followed\n";
}

}  // namespace
}  // namespace graphe::testing
