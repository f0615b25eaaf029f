#include "app/navigator.h"

#include <QApplication>
#include <QWidget>

#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/f_analyse.h"
#include "windows/f_matrice.h"

namespace graphe {

Navigator::Navigator(MessageBoxes& boxes, ProgressWindows& progress) : boxes_(boxes), progress_(progress) {}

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
    leave_menu(menu, w);
}

void Navigator::open_matrix(Form2* menu) {
    auto* w = new Form4(store_);
    connect(w, &Form4::requestMenu, this, [this, w] { return_to_menu(w); });
    leave_menu(menu, w);
}

void Navigator::open_analysis(Form2* menu) {
    auto* w = new f_analyse(store_, analysis_state(), boxes_, progress_);
    connect(w, &f_analyse::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &f_analyse::requestValueEditor, this, &Navigator::show_value_editor);
    connect(w, &f_analyse::aboutToReadValues, this, [this] {
        if (editor_) editor_->commit_typed_value();
    });
    leave_menu(menu, w);
}

void Navigator::return_to_menu(QWidget* window) {
    Form2* menu = show_menu();
    menu->lock_count(store_.Nb_Sommets);
    window->close();
}

f_matrice* Navigator::show_value_editor() {
    if (!editor_) editor_ = new f_matrice(store_, value_editor_);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_;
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
