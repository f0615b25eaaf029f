#pragma once

#include <QPointer>
#include <memory>

#include "analysis/analysis_state.h"
#include "entry/menu.h"
#include "entry/value_editor.h"
#include "model/graph_store.h"
#include "model/message.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

class QWidget;

namespace graphe {

class Form2;
class f_matrice;

// Owns what lives for the whole run (the graph store, the analysis window's
// state, the value editor's state) and moves the user between windows.
// Windows are top-level, deleted when closed; Qt ends the run when the last
// one closes, so a window is always shown before the one it replaces goes.
class GraphApplication {
public:
    explicit GraphApplication(MessageBoxes& boxes);
    ~GraphApplication();
    GraphApplication(const GraphApplication&) = delete;
    GraphApplication& operator=(const GraphApplication&) = delete;

    GraphStore& store() { return store_; }
    // Created, all zero, at the first opening of the analysis window.
    AnalysisState& analysis_state();
    ValueEditorState& value_editor_state() { return value_editor_; }

    Answer ask(QWidget* parent, const Message& message) { return boxes_.show(parent, message); }
    // Shows a message only when there is one; the answer of an OK box is Ok.
    void tell(QWidget* parent, const MaybeMessage& message) {
        if (message) boxes_.show(parent, *message);
    }

    // Long computations show their progress through this seam; tests put in
    // their own.
    ProgressWindows& progress() { return *progress_; }
    void use_progress(ProgressWindows& windows) { progress_ = &windows; }

    // The first menu of the run: its field empty and enabled.
    Form2* show_menu();
    // The menu's three buttons, the count being stored: the next window, then
    // the menu goes.
    QWidget* leave_menu(QWidget* menu, MenuTarget target);
    // Retour_Menu: a new menu showing the count in a disabled field, then the
    // calling window goes.
    Form2* return_to_menu(QWidget* window);
    // "Rem&plir la matrice": one editor at a time, shown again when open.
    f_matrice* show_value_editor();
    // "&Quitter" answered Yes: every window goes and the run ends.
    void quit_now();
    bool quit_requested() const { return quit_requested_; }

private:
    MessageBoxes& boxes_;
    QtProgressWindows qt_progress_;
    ProgressWindows* progress_ = &qt_progress_;
    GraphStore store_;
    std::unique_ptr<AnalysisState> analysis_;
    ValueEditorState value_editor_;
    QPointer<f_matrice> editor_;
    bool quit_requested_ = false;
};

}  // namespace graphe
