#include <QAbstractButton>
#include <QApplication>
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

void f_analyse::Text17_LostFocus() { check_vertex_field(Text17); }
void f_analyse::Text18_LostFocus() { check_vertex_field(Text18); }

void f_analyse::check_vertex_field(QLineEdit* field) {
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
    // A button clicked away from the field still gets its press once the box
    // is closed, but the release went to the box: it would stay drawn pressed.
    if (auto* button = qobject_cast<QAbstractButton*>(next))
        QTimer::singleShot(0, button, [button] { button->setDown(false); });
}

}  // namespace graphe
