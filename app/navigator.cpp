#include "app/navigator.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "drawing/graphviz_layout.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/picture_window.h"

namespace graphe {

Navigator::Navigator(MessageBoxes& boxes, ProgressWindows& progress)
    : boxes_(boxes), progress_(progress), layout_(std::make_unique<GraphvizLayout>()) {}

Navigator::~Navigator() {
    // Windows still open (tests end with some) refer to this object.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) delete w;
}

AnalysisState& Navigator::analysis_state() {
    if (!analysis_) analysis_ = std::make_unique<AnalysisState>();
    return *analysis_;
}

Form2* Navigator::new_menu() {
    auto* menu = new Form2(store_, boxes_);
    connect(menu, &Form2::requestList, this, [this, menu] { open_list(menu); });
    connect(menu, &Form2::requestMatrix, this, [this, menu] { open_matrix(menu); });
    connect(menu, &Form2::requestAnalysis, this, [this, menu] { open_analysis(menu); });
    connect(menu, &Form2::requestQuit, this, &Navigator::quit_now);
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
}

void Navigator::open_list(Form2* menu) {
    auto* w = new Form1(store_, boxes_);
    connect(w, &Form1::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &Form1::requestPicture, this, &Navigator::show_picture);
    connect(w, &Form1::storeChanged, this, &Navigator::picture_changed);
    leave_menu(menu, w);
}

void Navigator::open_matrix(Form2* menu) {
    auto* w = new Form4(store_);
    connect(w, &Form4::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &Form4::requestPicture, this, &Navigator::show_picture);
    connect(w, &Form4::storeChanged, this, &Navigator::picture_changed);
    leave_menu(menu, w);
}

void Navigator::open_analysis(Form2* menu) {
    auto* w = new f_analyse(store_, analysis_state(), boxes_, progress_);
    connect(w, &f_analyse::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &f_analyse::requestValueEditor, this, &Navigator::show_value_editor);
    connect(w, &f_analyse::aboutToReadValues, this, [this] {
        if (editor_) editor_->commit_typed_value();
    });
    connect(w, &f_analyse::requestPicture, this, &Navigator::show_picture);
    connect(w, &f_analyse::answersChanged, this, &Navigator::picture_changed);
    // Closed, it shows no answer any more.
    w->installEventFilter(this);
    analysis_window_ = w;
    leave_menu(menu, w);
}

void Navigator::return_to_menu(QWidget* window) {
    Form2* menu = show_menu();
    menu->lock_count(store_.Nb_Sommets);
    window->close();
}

f_matrice* Navigator::show_value_editor() {
    if (!editor_) {
        editor_ = new f_matrice(store_, value_editor_);
        connect(editor_, &f_matrice::storeChanged, this, &Navigator::picture_changed);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_;
}

PictureWindow* Navigator::show_picture() {
    if (!picture_) {
        picture_ = new PictureWindow(layout_.get());
        draw_picture();
    }
    picture_->show();
    picture_->raise();
    picture_->activateWindow();
    return picture_;
}

// Only the analysis windows are watched, also while they are destroyed.
bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) picture_changed();
    return QObject::eventFilter(watched, event);
}

void Navigator::picture_changed() {
    if (!picture_ || picture_pending_) return;
    picture_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            picture_pending_ = false;
            draw_picture();
        },
        Qt::QueuedConnection);
}

void Navigator::draw_picture() {
    if (!picture_) return;
    // The level table outlives the analysis window; its answers do not.
    static const LevelState kNoLevels;
    const LevelState& levels = analysis_ ? analysis_->levels : kNoLevels;
    ShownResults shown;
    if (analysis_window_ && analysis_window_->isVisible()) shown = analysis_window_->shown_results();
    picture_->draw(store_, levels, shown);
}

void Navigator::quit_now() {
    quit_requested_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) {
            w->hide();
            w->deleteLater();
        }
    QCoreApplication::exit(0);
}

}  // namespace graphe
