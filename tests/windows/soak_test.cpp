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

#include "tests/windows/soak_fixture.h"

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

namespace graphe::testing::soak {

// A new run of the program: a new navigator, its menu with a count typed.
void Soak::start_run(const Draws& d) {
    nav.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    nav = std::make_unique<Navigator>(boxes, progress);
    progress.search_is_short = [this] { return search_is_short(nav->store()); };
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

void Soak::log(std::string line) {
    events.push_back(std::move(line));
    if (events.size() > 30) events.pop_front();
}

void Soak::click_at(QWidget* target, QPoint at, const std::string& what) {
    log("click " + what);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

// One user event on the open windows.
void Soak::send_event(const Draws& d) {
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

void Soak::send_key(const Draws& d, QWidget* window) {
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
std::string Soak::unsound() {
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
        why.add() << "a modal window is up: " << name_of(modal) << " '" << modal->windowTitle().toStdString() << "'";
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

std::string Soak::replay(std::uint64_t seed, long events_run) const {
    return "GRAPHE_SOAK_SEED=" + std::to_string(seed) + " GRAPHE_SOAK_EVENTS=" + std::to_string(events_run) +
           " QT_QPA_PLATFORM=offscreen " + QCoreApplication::applicationFilePath().toStdString();
}

}  // namespace graphe::testing::soak

namespace graphe::testing {
namespace {

using namespace soak;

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
