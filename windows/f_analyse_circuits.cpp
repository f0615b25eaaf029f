#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <type_traits>

#include "analysis/analysis_state.h"
#include "windows/f_analyse.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

namespace graphe {
namespace {

template <class Row>
void show_page(const Page& page, Row* const (&rows)[6], QPushButton* more_button) {
    // A circuit through many vertices is longer than its line: the letters
    // close up a little, and the whole circuit is in the line's tooltip.
    for (int k = 0; k < 6; ++k)
        if (page.rows[k]) {
            rows[k]->setText(qs(*page.rows[k]));
            rows[k]->setToolTip(rows[k]->text());
            if constexpr (std::is_same_v<Row, QLabel>) fit_caption(rows[k]);
            // A box shows its text from the start, not from where setText
            // leaves the cursor, at the end.
            if constexpr (std::is_same_v<Row, QLineEdit>) rows[k]->setCursorPosition(0);
        }
    if (page.more_visible) more_button->setVisible(*page.more_visible);
}

}  // namespace

bool f_analyse::run_circuit_analysis() {
    CircuitState& st = state_.circuits;
    // The worker reads its own copy of the graph and writes the spare tables
    // only; this thread touches neither until it has ended.
    const GraphStore g = store_;
    SearchControl control;
    control.start_vertex = 1;  // where the search starts, before the worker says so
    CircuitOutcome out;
    CircuitTables& work = *st.spare;
    const bool completed = run_with_progress(
        this, progress_, [&] { return find_circuits(work, g, out, &control); },
        [&] { return search_progress_text(control.start_vertex.load(), g.Nb_Sommets); }, control.cancel);
    if (!completed) return false;

    const CircuitsDisplay d = conclude_analysis(st, g, std::move(out));
    Label33->setText(qs(d.Label33));
    QLabel* const rows[6] = {Label27, Label28, Label29, Label30, Label31, Label32};
    show_page(d.page, rows, b_autre);
    circuit_rows_changed();
    return true;
}

void f_analyse::b_analyse_Click() { run_circuit_analysis(); }

void f_analyse::b_autre_Click() {
    QLabel* const rows[6] = {Label27, Label28, Label29, Label30, Label31, Label32};
    show_page(next_circuit_page(state_.circuits), rows, b_autre);
    circuit_rows_changed();
}

namespace {

void show_levels(const LevelsDisplay& d, QLabel* const (&titles)[6], QLineEdit* const (&boxes)[6],
                 QPushButton* more_button) {
    for (int k = 0; k < 6; ++k) titles[k]->setText(qs(d.titles[k]));
    show_page(d.page, boxes, more_button);
}

}  // namespace

void f_analyse::b_afficher_niveau_Click() {
    const GraphStore& g = store_;
    if (circuits_need_counting(state_.circuits, g)) {
        if (!run_circuit_analysis()) return;
        for (QLabel* l : {Label27, Label28, Label29, Label30, Label31, Label32, Label33}) {
            l->setText("");
            l->setToolTip("");  // else an empty row still shows the circuit it lost
        }
        circuit_rows_changed();
    }
    if (const MaybeMessage question = circuits_question(state_.circuits))
        if (boxes_.show(this, *question) != Answer::Yes) return;
    QLabel* const titles[6] = {Label35, Label36, Label37, Label38, Label39, Label40};
    QLineEdit* const boxes[6] = {Text11, Text12, Text13, Text14, Text15, Text16};
    show_levels(compute_levels(state_.levels, g), titles, boxes, b_autre_niveau);
    emit answersChanged();  // the picture stands by levels now
}

void f_analyse::b_autre_niveau_Click() {
    QLabel* const titles[6] = {Label35, Label36, Label37, Label38, Label39, Label40};
    QLineEdit* const boxes[6] = {Text11, Text12, Text13, Text14, Text15, Text16};
    show_levels(next_level_page(state_.levels), titles, boxes, b_autre_niveau);
}

}  // namespace graphe
