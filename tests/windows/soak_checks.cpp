// What each open window must show, compared with the core.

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

// A graph file, or the graph kept, that the core reads was offered: it
// was opened unless the question on unsaved changes stopped it, which
// leaves undo as it was (an opening empties it, and a store it never
// recorded has nothing to undo nor to save). Opened, it replaces the
// whole store and starts the run's analysis afresh.
void Soak::expect_open(Findings& why) {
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
void Soak::expect_saved(Findings& why) {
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
void Soak::check_controls(Findings& why) {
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

void Soak::before_event(QWidget* window) {
    before_store = nav->store();
    reopen_asked = false;
    save_asked = false;
    event_window = window;
    clicks.clear();
}

// The named control's text, label or field.
std::string Soak::shown_text(const QWidget* c) {
    if (auto* l = qobject_cast<const QLabel*>(c)) return utf8(l->text());
    if (auto* f = qobject_cast<const QLineEdit*>(c)) return utf8(f->text());
    return {};
}

// A new analysis window: its answers as it opens, the properties
// computed by the core, its buttons followed.
void Soak::follow_analysis(QWidget* w) {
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

// A page of circuits or levels: rows left alone keep their text.
void Soak::expect_page(const Page& page, const char* const (&rows)[6], const char* more) {
    for (int k = 0; k < 6; ++k)
        if (page.rows[k]) expected[rows[k]] = *page.rows[k];
    if (page.more_visible) expected_hidden[more] = !*page.more_visible;
}

// Every elementary path from every start, each closed as soon as its end
// has an arc back to its start, counted up to the budget.
bool Soak::search_is_short(const GraphStore& g) {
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
void Soak::expect_circuit_analysis() {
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

void Soak::expect_after_click(const Click& c) {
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

void Soak::check_analysis(QWidget* w, Findings& why) {
    if (w != analysis) follow_analysis(w);
    for (const Click& c : clicks) expect_after_click(c);
    for (const auto& [name, text] : expected)
        if (const std::string shown = text_of(name.c_str()); shown != text)
            why.add() << "f_analyse shows '" << shown << "' in " << name << " where the core gives '" << text << "'";
    for (const auto& [name, hidden] : expected_hidden)
        if (answer_controls.at(name)->isHidden() != hidden)
            why.add() << "f_analyse's " << name << " is " << (hidden ? "shown" : "hidden")
                      << " where the core says otherwise";
}

// Form4: every cell when the window is new, then those the event may
// have changed (its arcs, the current cell).
void Soak::check_form4(Form4* w, bool changed, Findings& why) {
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
void Soak::follow_value_editor(f_matrice* w) {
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
        typed_for = text.isEmpty() ? std::nullopt : std::optional(TypedValue{utf8(text), nav->value_editor_state()});
    });
    QObject::connect(w, &f_matrice::storeChanged, w, [this] {
        committed = cleared_from;
        cleared_from = std::nullopt;
    });
}

void Soak::fill_editor_cells() {
    editor_cells.clear();
    for (const CellLook& look : value_cells(nav->store())) editor_cells.push_back(look.text);
    editor_filled = true;
}

// The editor stored a value: the core commits the same text into a copy
// of the store.
void Soak::expect_commit(Findings& why) {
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

void Soak::check_value_editor(f_matrice* w, Findings& why) {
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

void Soak::check_form1(Form1* w, Findings& why) {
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
void Soak::check_picture(const PictureWindow* w, Findings& why) {
    const std::string graph = describe_graph(nav->store(), ShownResults{});
    const std::string& shown = w->picture().description;
    if (shown.compare(0, graph.size(), graph) != 0)
        why.add() << "the picture reads '" << shown.substr(0, 120) << "' where the core gives '" << graph.substr(0, 120)
                  << "'";
}

// On the first tab, the explanation of the properties of the store now,
// whatever the other tabs were given.
void Soak::check_explanation(const ExplanationWindow* w, Findings& why) {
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

void Soak::check_shown(Findings& why) {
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

}  // namespace graphe::testing::soak
