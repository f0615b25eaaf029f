#include "windows/analysis/path_tab.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "analysis/path_test.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"

namespace graphe {

PathTab::PathTab(GraphStore& store, MessageBoxes& boxes) : store_(store), boxes_(boxes) {
    build_design(this, kDesign);
    path_ = designed<QLineEdit, 10>(
        this, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"});
    questions_ = designed<QLabel, 4>(this, {"Label18", "Label19", "Label20", "Label21"});
    answers_ = designed<QLabel, 4>(this, {"Label22", "Label23", "Label24", "Label25"});
    b_test = designed<QPushButton>(this, "b_test");

    for (std::size_t k = 0; k < path_.size(); ++k)
        path_[k]->setAccessibleName(qs("Sommet " + std::to_string(k + 1) + " du chemin"));
    for (std::size_t k = 0; k < answers_.size(); ++k) read_with_question(answers_[k], questions_[k]);
    set_tab_order(
        {path_[0], path_[1], path_[2], path_[3], path_[4], path_[5], path_[6], b_test, path_[7], path_[8], path_[9]});

    connect(b_test, &QPushButton::clicked, this, &PathTab::b_test_Click);
    for (std::size_t k = 1; k < path_.size(); ++k) path_[k]->installEventFilter(this);
}

void PathTab::b_test_Click() {
    PathBoxes texts;
    for (std::size_t k = 0; k < path_.size(); ++k) texts[k] = utf8(path_[k]->text());
    QStringList tested;
    for (QLineEdit* box : path_) tested << box->text();
    emit boxesTested(tested);
    const PathAnswers r = test_path(store_, texts);
    QStringList shown;
    for (std::size_t k = 0; k < answers_.size(); ++k) {
        answers_[k]->setText(qs(r[k]));
        shown << answers_[k]->text();
    }
    emit answersShown(shown);
}

bool PathTab::check_box_entry(int k) {
    // While the warning is up, the focus comes back to the box (the window
    // active again, a pending click): that is no new entry, and warning again
    // would never end (B-PATH-BOX-ENTRY).
    if (checking_box_) return false;
    const MaybeMessage warning = check_previous_box(store_, k, utf8(path_[static_cast<std::size_t>(k - 2)]->text()));
    if (!warning) return false;
    checking_box_ = true;
    tell(boxes_, window(), warning);
    path_[0]->setFocus(Qt::OtherFocusReason);
    checking_box_ = false;
    // The box has already lost the focus to Text1: it must not go on to
    // take it (a cursor, a selection) as if it had it.
    return true;
}

// Text2 ... Text10 check the box before them when they take the focus.
bool PathTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (std::size_t k = 1; k < path_.size(); ++k)
            if (watched == path_[k]) return check_box_entry(static_cast<int>(k) + 1);
    return QWidget::eventFilter(watched, event);
}

}  // namespace graphe
