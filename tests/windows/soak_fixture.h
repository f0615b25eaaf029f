// The soak's fixture: the program's run, what its events did, and what
// the open windows must show.

#pragma once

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
#include "tests/windows/soak_seams.h"
#include "tests/windows/soak_windows.h"
#include "windows/Form1.h"
#include "windows/explanation_window.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"

namespace graphe::testing::soak {

class Soak : public ::testing::Test {
protected:
    void TearDown() override {
        nav.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start_run(const Draws& d);

    void log(std::string line);

    void click_at(QWidget* target, QPoint at, const std::string& what);

    void send_event(const Draws& d);

    void send_key(const Draws& d, QWidget* window);

    std::string unsound();

    void expect_open(Findings& why);

    void expect_saved(Findings& why);

    void check_controls(Findings& why);

    // ---- What the windows show, against the core

    // What one event did, for the checks after it: the store before it, the
    // window it went to, the buttons it clicked (with what their handler
    // reads before it runs).
    struct Click {
        std::string name;
        bool circuits_needed = false;  // "&Afficher les niveaux": the count had to be made again
    };

    void before_event(QWidget* window);

    static std::string shown_text(const QWidget* c);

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

    void follow_analysis(QWidget* w);

    std::string text_of(const char* name) const { return shown_text(answer_controls.at(name)); }

    void expect_page(const Page& page, const char* const (&rows)[6], const char* more);

    // Sortir_Chemin calls up to which the soak searches a graph itself, and
    // so knows what the circuits tab must show.
    static constexpr long kOwnSearchCalls = 20'000;

    static bool search_is_short(const GraphStore& g);

    void expect_circuit_analysis();

    void expect_after_click(const Click& c);

    void check_analysis(QWidget* w, Findings& why);

    void check_form4(Form4* w, bool changed, Findings& why);

    void follow_value_editor(f_matrice* w);

    void fill_editor_cells();

    void expect_commit(Findings& why);

    void check_value_editor(f_matrice* w, Findings& why);

    void check_form1(Form1* w, Findings& why);

    void check_picture(const PictureWindow* w, Findings& why);

    void check_explanation(const ExplanationWindow* w, Findings& why);

    void check_shown(Findings& why);

    std::string replay(std::uint64_t seed, long events_run) const;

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

}  // namespace graphe::testing::soak
