/*
 * Fills six titled boxes with the levels of the vertices, one button computing the table and the
 * other turning its pages. Both handlers work on state_.levels, so paging goes on from the last
 * computation. Computing first needs a circuit count that holds for the current arcs; the circuits
 * tab makes one when there is none.
 */
#include "windows/analysis/levels_tab.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "analysis/analysis_state.h"
#include "windows/analysis/circuits_tab.h"
#include "windows/analysis/pages.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"

namespace graphe {
namespace {

void show_levels(const LevelsDisplay& d, const std::array<QLabel*, 6>& titles, const std::array<QLineEdit*, 6>& boxes,
                 QPushButton* more_button) {
    for (std::size_t k = 0; k < titles.size(); ++k) titles[k]->setText(qs(d.titles[k]));
    // A row the page gives no text for keeps its old text, and the button its visibility when the
    // page leaves that unset.
    show_page(d.page, boxes, more_button);
}

}  // namespace

LevelsTab::LevelsTab(GraphStore& store, AnalysisState& state, MessageBoxes& boxes, CircuitsTab& circuits)
    : store_(store), state_(state), boxes_(boxes), circuits_(circuits) {
    build_design(this, kDesign);
    titles_ = designed<QLabel, 6>(this, {"Label35", "Label36", "Label37", "Label38", "Label39", "Label40"});
    levels_ = designed<QLineEdit, 6>(this, {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"});
    b_afficher_niveau = designed<QPushButton>(this, "b_afficher_niveau");
    b_autre_niveau = designed<QPushButton>(this, "b_autre_niveau");
    for (std::size_t k = 0; k < levels_.size(); ++k) {
        set_base(levels_[k], Qt::white);
        keep_text_readable(levels_[k]);
        levels_[k]->setEnabled(false);
        titles_[k]->setBuddy(levels_[k]);
    }
    // Has to follow the loop: for the first box, this colour replaces the disabled grey that
    // keep_text_readable set.
    const QColor menu_text = QApplication::palette("QMenu").color(QPalette::Active, QPalette::Text);
    QPalette pal = levels_[0]->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Text, menu_text);
    levels_[0]->setPalette(pal);
    b_autre_niveau->hide();

    connect(b_afficher_niveau, &QPushButton::clicked, this, &LevelsTab::b_afficher_niveau_Click);
    connect(b_autre_niveau, &QPushButton::clicked, this, &LevelsTab::b_autre_niveau_Click);
}

void LevelsTab::b_afficher_niveau_Click() {
    const GraphStore& g = store_;
    if (circuits_need_counting(state_.circuits, g)) {
        if (!circuits_.run_circuit_analysis()) return;
        circuits_.clear_rows();
    }
    // Asked only after the counting, since the question depends on state_.circuits. Any answer but
    // Yes leaves the levels on show as they were.
    if (const MaybeMessage question = circuits_question(state_.circuits))
        if (boxes_.show(window(), *question) != Answer::Yes) return;
    show_levels(compute_levels(state_.levels, g), titles_, levels_, b_autre_niveau);
    emit levelsComputed();  // the picture stands by levels now
    emit levelsShown();
}

void LevelsTab::b_autre_niveau_Click() {
    show_levels(next_level_page(state_.levels), titles_, levels_, b_autre_niveau);
    // No levelsComputed here: turning a page leaves the picture's levels unchanged.
    emit levelsShown();
}

}  // namespace graphe
