#include "windows/analysis/value_path_tab.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/value_path.h"
#include "windows/analysis/pages.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"

namespace graphe {

ValuePathTab::ValuePathTab(GraphStore& store, AnalysisState& state, MessageBoxes& boxes)
    : store_(store), state_(state), boxes_(boxes) {
    build_design(this, kDesign);
    Text17 = designed<QLineEdit>(this, "Text17");
    Text18 = designed<QLineEdit>(this, "Text18");
    paths_ = designed<QLineEdit, 3>(this, {"Text19", "Text20", "Text21"});
    Text17->raise();
    for (std::size_t k = 0; k < paths_.size(); ++k) {
        keep_text_readable(paths_[k]);
        paths_[k]->setEnabled(false);
        paths_[k]->setAccessibleName(qs("Chemin " + std::to_string(k + 1)));
        connect(paths_[k], &QLineEdit::textChanged, this, &ValuePathTab::pathsChanged);
    }
    // Label42 stands in Frame1, Text17 beside it on the page: no buddy of
    // another parent is read, so both fields are named alike.
    designed<QLabel>(this, "Label42")->setBuddy(Text17);
    designed<QLabel>(this, "Label43")->setBuddy(Text18);
    Text17->setAccessibleName("Premier Noeud");
    Text18->setAccessibleName("Second Noeud");

    connect(designed<QPushButton>(this, "b_remplire"), &QPushButton::clicked, this, &ValuePathTab::b_remplire_Click);
    connect(designed<QPushButton>(this, "b_maximum"), &QPushButton::clicked, this, &ValuePathTab::b_maximum_Click);
    connect(designed<QPushButton>(this, "b_minimum"), &QPushButton::clicked, this, &ValuePathTab::b_minimum_Click);
    Text17->installEventFilter(this);
    Text18->installEventFilter(this);
}

QStringList ValuePathTab::paths() const {
    QStringList shown;
    for (const QLineEdit* p : paths_) shown << p->text();
    return shown;
}

void ValuePathTab::b_remplire_Click() { emit requestValueEditor(); }

void ValuePathTab::b_maximum_Click() { show_value_paths(PathGoal::Greatest); }
void ValuePathTab::b_minimum_Click() { show_value_paths(PathGoal::Smallest); }

void ValuePathTab::show_value_paths(PathGoal goal) {
    emit aboutToReadValues();
    emit pathsAsked(goal == PathGoal::Greatest, Text17->text(), Text18->text());
    const PathOutcome out = value_path(store_, state_.levels, utf8(Text17->text()), utf8(Text18->text()), goal);
    if (out.message) {
        tell(boxes_, window(), out.message);
        return;
    }
    for (std::size_t p = 0; p < paths_.size(); ++p) paths_[p]->setText(qs(out.Res_Chemins[p]));
    emit pathsShown(paths());
}

void ValuePathTab::Text17_LostFocus(Qt::FocusReason reason) { check_vertex_field(Text17, reason); }
void ValuePathTab::Text18_LostFocus(Qt::FocusReason reason) { check_vertex_field(Text18, reason); }

void ValuePathTab::check_vertex_field(QLineEdit* field, Qt::FocusReason reason) {
    // The focus leaves the field for another control of this window; the
    // window losing the focus as a whole (a message box, another window) is
    // no leave.
    QWidget* next = QApplication::focusWidget();
    if (checking_vertex_ || !next || next->window() != window()) return;
    const MaybeMessage message = range_check_on_leave(store_, utf8(field->text()));
    if (!message) return;
    checking_vertex_ = true;
    tell(boxes_, window(), message);
    field->setFocus();
    checking_vertex_ = false;
    // A press moved the focus; Qt delivers it to the control once the box
    // has closed. The click is spent on the warning: pressed, a button would
    // click and run its handler, which warns again (B-RANGE-CHECK-LEAVE).
    if (reason == Qt::MouseFocusReason) {
        spent_press_ = next;
        next->installEventFilter(this);
        // The press comes at once or not at all.
        QTimer::singleShot(0, this, [this] { spent_press_ = nullptr; });
    }
}

bool ValuePathTab::drop_spent_press(QObject* watched, QEvent* event) {
    if (!spent_press_ || watched != spent_press_) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    spent_press_ = nullptr;
    return true;
}

bool ValuePathTab::eventFilter(QObject* watched, QEvent* event) {
    if (drop_spent_press(watched, event)) return true;
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == Text17) Text17_LostFocus(reason);
        if (watched == Text18) Text18_LostFocus(reason);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace graphe
