#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include "analysis/analysis_state.h"
#include "analysis/value_path.h"
#include "windows/f_analyse.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"

namespace graphe {

void f_analyse::b_remplire_Click() { emit requestValueEditor(); }

void f_analyse::b_maximum_Click() { show_value_paths(PathGoal::Greatest); }
void f_analyse::b_minimum_Click() { show_value_paths(PathGoal::Smallest); }

void f_analyse::show_value_paths(PathGoal goal) {
    emit aboutToReadValues();
    const PathOutcome out = value_path(store_, state_.levels, utf8(Text17->text()), utf8(Text18->text()), goal);
    if (out.message) {
        tell(boxes_, this, out.message);
        return;
    }
    QLineEdit* fields[kShownPaths] = {Text19, Text20, Text21};
    for (int p = 0; p < kShownPaths; ++p) fields[p]->setText(qs(out.Res_Chemins[p]));
}

void f_analyse::Text17_LostFocus(Qt::FocusReason reason) { check_vertex_field(Text17, reason); }
void f_analyse::Text18_LostFocus(Qt::FocusReason reason) { check_vertex_field(Text18, reason); }

void f_analyse::check_vertex_field(QLineEdit* field, Qt::FocusReason reason) {
    // The focus leaves the field for another control of this window; the
    // window losing the focus as a whole (a message box, another window) is
    // no leave.
    QWidget* next = QApplication::focusWidget();
    if (checking_vertex_ || !next || next->window() != this) return;
    const MaybeMessage message = range_check_on_leave(store_, utf8(field->text()));
    if (!message) return;
    checking_vertex_ = true;
    tell(boxes_, this, message);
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

bool f_analyse::drop_spent_press(QObject* watched, QEvent* event) {
    if (!spent_press_ || watched != spent_press_) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    spent_press_ = nullptr;
    return true;
}

}  // namespace graphe
