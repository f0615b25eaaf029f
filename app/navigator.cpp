#include "app/navigator.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "analysis/explanations/witness.h"
#include "drawing/graphviz_layout.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/analysis/f_analyse.h"
#include "windows/explanation_window.h"
#include "windows/f_matrice.h"
#include "windows/picture_window.h"
#include "windows/toolkit/layout.h"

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
    connect(w, &Form1::storeChanged, this, &Navigator::explanation_changed);
    leave_menu(menu, w);
}

void Navigator::open_matrix(Form2* menu) {
    auto* w = new Form4(store_);
    connect(w, &Form4::requestMenu, this, [this, w] { return_to_menu(w); });
    connect(w, &Form4::requestPicture, this, &Navigator::show_picture);
    connect(w, &Form4::storeChanged, this, &Navigator::picture_changed);
    connect(w, &Form4::storeChanged, this, &Navigator::explanation_changed);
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
    follow_for_explanation(w);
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
        connect(explanation_, &QObject::destroyed, this, &Navigator::picture_changed);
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
            explanation_pending_ = false;
            explain();
        },
        Qt::QueuedConnection);
}

AnalysisTab Navigator::explained_tab() const { return static_cast<AnalysisTab>(std::clamp(explained_tab_, 0, 4)); }

TabInputs Navigator::explained_inputs() const {
    TabInputs in = explanation_inputs_;
    // Without a circuit chosen, the first line is the example.
    if (in.circuit_line == 0) in.circuit_line = 1;
    return in;
}

void Navigator::explain() {
    if (!explanation_) return;
    explanation_->show_text(explain_tab(explained_tab(), store_, analysis_state(), explained_inputs()));
    picture_changed();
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
