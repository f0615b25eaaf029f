/*
 * Carries the user from window to window around one shared graph store. A window asks by a signal;
 * the handler connected here shows the successor before it closes the asker. An edit comes in by
 * storeChanged, which records an undo step, writes the session file and asks for the picture and
 * the explanation to be made again. Undo and redo come back by StoreHistory::restored, which
 * refreshes the open windows. Both redraws wait in the event loop behind a pending flag, so they
 * see the state left by the whole handler. The window pointers are QPointers, null once Qt has
 * deleted the window.
 */
#include "app/navigator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinter>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "analysis/explanations/witness.h"
#include "drawing/graphviz_layout.h"
#include "files/graph_file.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/explanation_window.h"
#include "windows/f_matrice.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/picture_entry.h"
#include "windows/toolkit/picture_export.h"

namespace graphe {

// dialogs_ points into qt_dialogs_ until use_file_dialogs() replaces it. Members are built in the
// order of their declaration, so qt_dialogs_ must stay declared before dialogs_.
Navigator::Navigator(MessageBoxes& boxes, ProgressWindows& progress)
    : boxes_(boxes),
      progress_(progress),
      qt_dialogs_(std::make_unique<QtFileDialogs>()),
      dialogs_(qt_dialogs_.get()),
      layout_(std::make_unique<GraphvizLayout>()) {
    // Only undo and redo emit restored; record() does not. A window that has just made a change is
    // therefore not told to show the store again.
    connect(&history_, &StoreHistory::restored, this, &Navigator::show_store_again);
}

Navigator::~Navigator() {
    // Windows still open (tests end with some) refer to this object. A
    // window takes its popup menus along, which are top-level too.
    QList<QPointer<QWidget>> open;
    // The list is gathered before anything is deleted, since deleting a window changes what
    // topLevelWidgets() returns.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) open.append(w);
    // A widget that went along with an earlier one reads as null here, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& w : open) delete w.data();
}

// The object keeps its address for the whole run: open_result() resets it by assignment, so a
// reference given to an analysis window is not left dangling.
AnalysisState& Navigator::analysis_state() {
    if (!analysis_) analysis_ = std::make_unique<AnalysisState>();
    return *analysis_;
}

// Each menu is a new Form2, and menu_ follows the latest one. The handlers capture the raw
// pointer, which holds because the connections end with the menu that sends the signals.
Form2* Navigator::new_menu() {
    auto* menu = new Form2(store_, boxes_);
    connect(menu, &Form2::requestList, this, [this, menu] { open_list(menu); });
    connect(menu, &Form2::requestMatrix, this, [this, menu] { open_matrix(menu); });
    connect(menu, &Form2::requestAnalysis, this, [this, menu] { open_analysis(menu); });
    connect(menu, &Form2::requestQuit, this, &Navigator::quit_now);
    add_file_entries(menu, true);
    menu_ = menu;
    return menu;
}

Form2* Navigator::show_menu() {
    Form2* menu = new_menu();
    menu->show();
    return menu;
}

void Navigator::leave_menu(Form2* menu, QWidget* next) {
    next->show();
    menu->close();
    // The count is given now: a graph of so many vertices, kept as such.
    keep_session();
}

void Navigator::open_list(Form2* menu) {
    auto* w = new Form1(store_, boxes_);
    connect(w, &Form1::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &Form1::requestPicture, this, &Navigator::show_picture);
    connect(w, &Form1::storeChanged, this, &Navigator::store_changed);
    add_file_entries(w, false);
    list_ = w;
    // Qt calls the handlers of one signal in the order of connection, so the undo step is recorded
    // before the explanation is asked for.
    connect(w, &Form1::storeChanged, this, &Navigator::explanation_changed);
    leave_menu(menu, w);
}

void Navigator::open_matrix(Form2* menu) {
    auto* w = new Form4(store_);
    connect(w, &Form4::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &Form4::requestPicture, this, &Navigator::show_picture);
    connect(w, &Form4::storeChanged, this, &Navigator::store_changed);
    add_file_entries(w, false);
    matrix_ = w;
    connect(w, &Form4::storeChanged, this, &Navigator::explanation_changed);
    leave_menu(menu, w);
}

void Navigator::open_analysis(Form2* menu) {
    auto* w = new f_analyse(store_, analysis_state(), boxes_, progress_);
    connect(w, &f_analyse::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &f_analyse::requestValueEditor, this, &Navigator::show_value_editor);
    // A value still being typed in the editor is not in the store yet. It is committed first, so
    // that the analysis reads what the user sees.
    connect(w, &f_analyse::aboutToReadValues, this, [this] {
        if (editor_) editor_->commit_typed_value();
    });
    connect(w, &f_analyse::requestPicture, this, &Navigator::show_picture);
    connect(w, &f_analyse::answersChanged, this, &Navigator::picture_changed);
    // This resets the tab and the inputs before the window is shown, so that nothing from a former
    // analysis window is explained for the new one.
    follow_for_explanation(w);
    // Closed, it shows no answer any more.
    w->setProperty("shows_answers", true);
    // add_file_entries() installs the same filter again. Qt keeps a filter object once per watched
    // object, so each event still comes through eventFilter() once.
    w->installEventFilter(this);
    add_file_entries(w, false);
    analysis_window_ = w;
    leave_menu(menu, w);
}

// The menu left earlier was closed by leave_menu(), so a new one is made. lock_count() then gives
// it the stored count, which a new menu does not show by itself.
void Navigator::return_to_menu(QWidget* window) {
    Form2* menu = show_menu();
    menu->lock_count(store_.Nb_Sommets);
    window->close();
}

// The state of the editor lives in value_editor_, not in the window, so it outlasts the window and
// is handed to the next one.
f_matrice* Navigator::show_value_editor() {
    if (!editor_) {
        editor_ = new f_matrice(store_, value_editor_);
        connect(editor_, &f_matrice::storeChanged, this, &Navigator::store_changed);
        add_file_entries(editor_, false);
        connect(editor_, &f_matrice::storeChanged, this, &Navigator::explanation_changed);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_;
}

PictureWindow* Navigator::show_picture() {
    if (!picture_) {
        picture_ = new PictureWindow(layout_.get());
        // The picture's own entries go in first: add_file_entries() puts a separator before its
        // own when the window already has actions.
        add_picture_entries(picture_);
        add_file_entries(picture_, false);
        show_file_name();
        // Drawn at once and not through picture_changed(), so that the window already has its
        // picture when it is first shown.
        draw_picture();
    }
    picture_->show();
    picture_->raise();
    picture_->activateWindow();
    return picture_;
}

namespace {

// The first local file of a drag, if it carries one.
QString dropped_file(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    // Web links are skipped and only the first local file counts: a drag of one link and two files
    // opens the first of the two files.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

// Watched: the windows given file entries, and the analysis windows also
// while they are destroyed (a hidden one shows no answer any more).
bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Hide:
            // Told by a property, which outlives the window's own type while
            // it is destroyed.
            if (watched->property("shows_answers").toBool()) picture_changed();
            // The event goes on to the base class and then to the window, which handles its own
            // hiding as usual.
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Qt derives the enter and move events from QDropEvent, so one cast serves both. Both
            // must be accepted, or the drop itself may never be delivered.
            auto* drag = static_cast<QDropEvent*>(event);
            if (dropped_file(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = dropped_file(drop->mimeData());
            if (path.isEmpty()) break;
            drop->acceptProposedAction();
            // After the drop has ended: the boxes of the opening are modal.
            QPointer<QWidget> window = qobject_cast<QWidget*>(watched);
            // The window may be gone when the queued call runs. The QPointer is then null, and
            // box_parent() finds another parent for the boxes.
            QMetaObject::invokeMethod(
                this, [this, path, window] { open_file(path, window); }, Qt::QueuedConnection);
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void Navigator::add_file_entries(QWidget* window, bool is_menu) {
    // The picture window's menu shows every action it has; the value editor
    // has none, a click on its background being designed, nor the
    // explanation, whose text has its own; the others show the entries given
    // to their context menu.
    const bool in_menu = !qobject_cast<PictureWindow*>(window) && !qobject_cast<f_matrice*>(window) &&
                         !qobject_cast<ExplanationWindow*>(window);
    auto put = [window, in_menu](QAction* action) {
        if (in_menu)
            add_context_entry(window, action);
        else
            window->addAction(action);
    };
    // The action belongs to the window and goes with it. Its handler gets the window through a
    // QPointer, as the parent for the boxes it may show.
    auto add = [this, window, put](const QString& text, QList<QKeySequence> keys, const char* name, auto run) {
        auto* action = new QAction(text, window);
        action->setObjectName(name);
        action->setShortcuts(keys);
        // Several open windows carry the same keys. With this context only the entry of the active
        // window answers, and Ctrl+O is not ambiguous between them.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [window = QPointer<QWidget>(window), run] { run(window.data()); });
        put(action);
        return action;
    };
    if (!window->actions().isEmpty()) {
        auto* separator = new QAction(window);
        separator->setSeparator(true);
        put(separator);
    }
    add(QStringLiteral("Ouvrir un graphe..."), {QKeySequence(Qt::CTRL | Qt::Key_O)}, "open_entry",
        [this](QWidget* w) { open_from_dialog(w); });
    add(QStringLiteral("Enregistrer le graphe"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, "save_entry",
        [this](QWidget* w) { save(w); });
    add(QStringLiteral("Enregistrer le graphe sous..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        "save_as_entry", [this](QWidget* w) { save_as(w); });
    QUndoStack& stack = history_.stack();
    QAction* undo = add(QStringLiteral("Annuler la dernière modification"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                        "undo_entry", [&stack](QWidget*) { stack.undo(); });
    // The signal tells only later changes, so a window opened in the middle of a run must read the
    // present state first. The action is the receiver of the connection, which therefore ends with
    // its window.
    undo->setEnabled(stack.canUndo());
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QAction* redo = add(QStringLiteral("Rétablir la modification"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                        "redo_entry", [&stack](QWidget*) { stack.redo(); });
    redo->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    if (is_menu) {
        add(QStringLiteral("Reprendre le dernier graphe"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, "reopen_entry",
            [this](QWidget* w) { reopen_last_session(w); });
        add(QStringLiteral("Coller un graphe"), {}, "paste_entry", [this](QWidget* w) { paste(w); });
    }
    // Without this Qt sends no drag or drop events to the window, and the filter would have
    // nothing to catch.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

void Navigator::add_picture_entries(PictureWindow* p) {
    auto* save = new QAction(QStringLiteral("Enregistrer l'image..."), p);
    save->setObjectName("save_picture_entry");
    p->addAction(save);
    connect(save, &QAction::triggered, this, &Navigator::save_picture_file);
    auto* print = new QAction(QStringLiteral("Imprimer..."), p);
    print->setObjectName("print_entry");
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setShortcutContext(Qt::WindowShortcut);
    p->addAction(print);
    connect(print, &QAction::triggered, this, &Navigator::print_picture_now);
}

bool Navigator::save_picture_file() {
    if (!picture_) return false;
    // A redraw may still be waiting in the event loop. Drawing now makes the saved image match the
    // store.
    draw_picture();
    // completeBaseName() drops only the last suffix: "cours.v2.gv" suggests "cours.v2.png".
    const QString base = file_path_.isEmpty() ? QStringLiteral("graphe") : QFileInfo(file_path_).completeBaseName();
    const QString path = dialogs_->picture_path(picture_, QDir::home().filePath(base + ".png"));
    if (path.isEmpty()) return false;
    const QString problem = save_picture(picture_->picture(), path, picture_->windowTitle());
    if (problem.isEmpty()) return true;
    boxes_.show(picture_, Message{problem.toStdString(), "Enregistrer l'image", Icon::Stop, Buttons::Ok});
    return false;
}

bool Navigator::print_picture_now() {
    if (!picture_) return false;
    // As for saving, the print must not miss a change whose redraw is still queued.
    draw_picture();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture_->windowTitle());
    if (!dialogs_->choose_printer(picture_, printer)) return false;
    print_picture(picture_->picture(), printer);
    return true;
}

// Tries the window given, then the active one, then the menu. The result can be null when none of
// them exists.
QWidget* Navigator::box_parent(QWidget* parent) const {
    if (parent) return parent;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return menu_.data();
}

// The explanation is not asked for here: the windows connect storeChanged to explanation_changed()
// as well.
void Navigator::store_changed() {
    history_.record();
    keep_session();
    picture_changed();
}

// There is no record() here, because the history has already taken the restored store as its
// reference before it emitted the signal.
void Navigator::show_store_again() {
    if (list_) list_->show_store();
    if (matrix_) matrix_->show_store();
    if (editor_) editor_->show_store();
    keep_session();
    picture_changed();
    explanation_changed();
}

// Three calls within one handler queue one drawing: the first sets the flag, the other two return
// at once.
void Navigator::picture_changed() {
    if (!picture_ || picture_pending_) return;
    picture_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before drawing, so that a change made during the drawing can queue another
            // one.
            picture_pending_ = false;
            draw_picture();
        },
        Qt::QueuedConnection);
}

void Navigator::draw_picture() {
    if (!picture_) return;
    // The level table outlives the analysis window; its answers do not.
    static const LevelState kNoLevels;
    // An analysis that was never opened is not created just for a drawing. The fallback is static
    // because levels is a reference and needs an object that lives on.
    const LevelState& levels = analysis_ ? analysis_->levels : kNoLevels;
    ShownResults shown;
    // Answers are drawn only while their window shows them. Hiding it queues a redraw through
    // eventFilter(), which then fails this test and drops them.
    if (analysis_window_ && analysis_window_->isVisible()) {
        shown = analysis_window_->shown_results();
        shown.goal = shown_paths_goal_;
    }
    // What the explanation says is drawn while it is open (B-PICTURE-WITNESS).
    if (explanation_ && explanation_->isVisible())
        shown.witness = witness_of(explained_tab(), store_, analysis_state(), explained_inputs());
    picture_->draw(store_, levels, shown);
}

void Navigator::follow_for_explanation(f_analyse* w) {
    // A new opening shows every tab in its design state but the first.
    explanation_inputs_ = {};
    explained_tab_ = 0;
    shown_paths_goal_.reset();
    // A warning leaves the fields as they were: only paths written change the kind.
    connect(w, &f_analyse::pathsShown, this, [this] { shown_paths_goal_ = explanation_inputs_.goal; });
    connect(add_explanation_entry(w), &QAction::triggered, this, &Navigator::show_explanation);
    connect(w, &f_analyse::tabShown, this, [this](int tab) {
        explained_tab_ = tab;
        explanation_changed();
    });
    connect(w, &f_analyse::pathBoxesTested, this, [this](const QStringList& boxes) {
        PathBoxes tested;
        // Bounded by both sizes: surplus boxes are ignored, and missing ones keep their default
        // value.
        for (int k = 0; k < boxes.size() && k < static_cast<int>(tested.size()); ++k)
            tested[static_cast<std::size_t>(k)] = utf8(boxes[k]);
        explanation_inputs_.tested_path = tested;
        explanation_changed();
    });
    connect(w, &f_analyse::valuePathsAsked, this, [this](bool greatest, const QString& first, const QString& second) {
        explanation_inputs_.goal = greatest ? PathGoal::Greatest : PathGoal::Smallest;
        explanation_inputs_.first = utf8(first);
        explanation_inputs_.second = utf8(second);
        explanation_changed();
    });
    connect(w, &f_analyse::circuitChosen, this, [this](const QString& line) {
        explanation_inputs_.circuit_line = 0;
        const std::vector<std::string>& lines = analysis_state().circuits.Liste_Circuits;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (qs(lines[k]) == line) explanation_inputs_.circuit_line = static_cast<int>(k) + 1;
        explanation_changed();
    });
    // The list has been written anew, so the former number could point to another circuit.
    connect(w, &f_analyse::circuitsListed, this, [this] {
        explanation_inputs_.circuit_line = 0;
        explanation_changed();
    });
    connect(w, &f_analyse::propertiesShown, this, &Navigator::explanation_changed);
    connect(w, &f_analyse::pathTested, this, &Navigator::explanation_changed);
    connect(w, &f_analyse::levelsShown, this, &Navigator::explanation_changed);
    connect(w, &f_analyse::pathsShown, this, &Navigator::explanation_changed);
    connect(w, &f_analyse::answersChanged, this, &Navigator::explanation_changed);
    explanation_changed();
}

ExplanationWindow* Navigator::show_explanation() {
    if (!explanation_) {
        explanation_ = new ExplanationWindow;
        // The witness path leaves the picture with the explanation. The redraw is queued, so it
        // runs after the window has gone.
        connect(explanation_, &QObject::destroyed, this, &Navigator::picture_changed);
        add_file_entries(explanation_, false);
        // The text is set before the window appears. The picture redraw that explain() queues runs
        // after show(), when draw_picture() finds the explanation visible and adds the witness.
        explain();
    }
    explanation_->show();
    explanation_->raise();
    explanation_->activateWindow();
    return explanation_;
}

// Drawn again once, after the handler, as the picture is (B-EXPLANATION-WINDOW).
void Navigator::explanation_changed() {
    if (!explanation_ || explanation_pending_) return;
    explanation_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a change made while the text is prepared is not lost.
            explanation_pending_ = false;
            explain();
        },
        Qt::QueuedConnection);
}

// Keeps the cast within the values 0 to 4: a tab of -1 becomes 0, and 7 becomes 4.
AnalysisTab Navigator::explained_tab() const { return static_cast<AnalysisTab>(std::clamp(explained_tab_, 0, 4)); }

TabInputs Navigator::explained_inputs() const {
    // Works on a copy, so the stored 0 still means that no circuit was chosen.
    TabInputs in = explanation_inputs_;
    // Without a circuit chosen, the first line is the example.
    if (in.circuit_line == 0) in.circuit_line = 1;
    return in;
}

void Navigator::explain() {
    if (!explanation_) return;
    explanation_->show_text(explain_tab(explained_tab(), store_, analysis_state(), explained_inputs()));
    // The witness in the picture comes from the same tab and inputs as the text, so a new
    // explanation needs a new drawing.
    picture_changed();
}

// Hides the windows instead of closing them: hide() sends no close event, so no window can ask a
// question or refuse.
void Navigator::quit_now() {
    quit_requested_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) {
            w->hide();
            // This runs inside a signal of the menu, one of the windows removed here. Deleting it
            // at once would destroy the sender while its signal is still being handled.
            w->deleteLater();
        }
    QCoreApplication::exit(0);
}

}  // namespace graphe
