#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "analysis/analysis_state.h"
#include "analysis/explanations/tab_explanation.h"
#include "app/store_history.h"
#include "entry/value_editor.h"
#include "model/graph_store.h"

class QWidget;

namespace graphe {

class FileDialogs;
class Form1;
class ExplanationWindow;
class Form2;
class Form4;
class HierarchicalLayout;
class MessageBoxes;
class PictureWindow;
class ProgressWindows;
class f_analyse;
class f_matrice;
struct FileResult;

// Owns what lives for the whole run (the graph store, the analysis window's
// state, the value editor's state) and moves the user between windows: each
// window asks by a signal, and this object answers it. Windows are top-level
// and deleted when closed; Qt ends the run when the last one closes, so the
// window that replaces another is always shown before that one goes
// (B-WINDOW-ORDER).
class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(MessageBoxes& boxes, ProgressWindows& progress);
    ~Navigator() override;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    GraphStore& store() { return store_; }
    // Created, all zero, at the first opening of the analysis window.
    AnalysisState& analysis_state();
    ValueEditorState& value_editor_state() { return value_editor_; }

    // The first menu of the run: its field empty and enabled.
    Form2* show_menu();
    // "Rem&plir la matrice": one editor at a time, shown again when open.
    f_matrice* show_value_editor();
    // "Dessiner le graphe": one picture at a time, shown again and raised
    // when open. It follows the store and the analysis window's answers.
    PictureWindow* show_picture();
    // "Expliquer": one explanation at a time, shown again and raised when
    // open. It explains the tab the analysis window shows and follows it.
    ExplanationWindow* show_explanation();
    bool quit_requested() const { return quit_requested_; }

    // Tests answer the file dialogs; a run uses Qt's.
    void use_file_dialogs(FileDialogs& dialogs) { dialogs_ = &dialogs; }
    // The graph is kept in `folder` after every change (B-SESSION-KEPT);
    // what the last run kept there is what "Reprendre le dernier graphe"
    // opens.
    void keep_session_in(const QString& folder);
    QString session_file() const;
    StoreHistory& history() { return history_; }
    // The file the graph was opened from or last saved to; empty if none.
    const QString& file_path() const { return file_path_; }

    // Each replaces the whole graph, after the question on unsaved changes
    // (B-FILE-OPEN); false when nothing was opened. `parent` carries the
    // boxes.
    bool open_file(const QString& path, QWidget* parent = nullptr);
    bool open_text(const QByteArray& text, const QString& name, QWidget* parent = nullptr);
    bool open_from_dialog(QWidget* parent = nullptr);
    bool reopen_last_session(QWidget* parent = nullptr);
    // "Coller un graphe": DOT or GraphML text from the clipboard.
    bool paste(QWidget* parent = nullptr);
    // Ctrl+S and Ctrl+Shift+S; false when not saved.
    bool save(QWidget* parent = nullptr);
    bool save_as(QWidget* parent = nullptr);
    // The picture window's "Enregistrer l'image..." and "Imprimer...".
    bool save_picture_file();
    bool print_picture_now();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form2* new_menu();
    // The menu's three buttons, the count being stored: the next window,
    // then the menu goes.
    void leave_menu(Form2* menu, QWidget* next);
    void open_list(Form2* menu);
    void open_matrix(Form2* menu);
    void open_analysis(Form2* menu);
    // Retour_Menu: a new menu showing the count, locked, then the calling
    // window goes.
    void return_to_menu(QWidget* window);
    // "&Quitter" answered Yes: every window goes and the run ends.
    void quit_now();
    // The store or the answers shown changed: the picture is drawn again
    // once the handler that changed them has ended, however many changes it
    // made (B-PICTURE-WINDOW).
    void picture_changed();
    void draw_picture();
    // The same for the explanation: once the handler that changed the tab,
    // its answers or the store has ended.
    void explanation_changed();
    AnalysisTab explained_tab() const;
    TabInputs explained_inputs() const;
    void explain();
    // What the analysis window's answers were made from, kept as it says.
    void follow_for_explanation(f_analyse* w);

    // The file entries, undo and redo, as shortcuts of `window` and entries
    // of its context menu; a file dropped on it opens.
    void add_file_entries(QWidget* window, bool is_menu);
    void add_picture_entries(PictureWindow* p);
    // A window changed the store: one undo step, kept, drawn.
    void store_changed();
    // Undo or redo changed the store: every window showing it follows.
    void show_store_again();
    bool ask_to_save(QWidget* parent);
    bool open_result(const FileResult& result, const QString& path, QWidget* parent);
    bool write_file(const QString& path, QWidget* parent);
    void keep_session();
    void show_file_name();
    QWidget* box_parent(QWidget* parent) const;

    MessageBoxes& boxes_;
    ProgressWindows& progress_;
    GraphStore store_;
    StoreHistory history_{store_};
    std::unique_ptr<FileDialogs> qt_dialogs_;
    FileDialogs* dialogs_;
    QString file_path_;
    QString session_folder_;
    QByteArray last_session_;
    QPointer<Form2> menu_;
    QPointer<Form1> list_;
    QPointer<Form4> matrix_;
    std::unique_ptr<AnalysisState> analysis_;
    ValueEditorState value_editor_;
    QPointer<f_matrice> editor_;
    QPointer<f_analyse> analysis_window_;
    QPointer<PictureWindow> picture_;
    bool picture_pending_ = false;
    QPointer<ExplanationWindow> explanation_;
    bool explanation_pending_ = false;
    TabInputs explanation_inputs_;
    int explained_tab_ = 0;
    // The button that wrote the paths f_analyse shows, for the picture's legend.
    std::optional<PathGoal> shown_paths_goal_;
    // Graphviz's dot, one for the run (B-DOT-CIRCUITS).
    std::unique_ptr<HierarchicalLayout> layout_;
    bool quit_requested_ = false;
};

}  // namespace graphe
