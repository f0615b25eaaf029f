#include "windows/analysis/circuits_tab.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <tuple>
#include <utility>

#include "analysis/analysis_state.h"
#include "windows/analysis/pages.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/progress_windows.h"

namespace graphe {
namespace {

const QColor kRowColour(192, 192, 255);
const QColor kChosenRowColour(255, 214, 170);  // light, of the circuit's colour on the picture

}  // namespace

CircuitsTab::CircuitsTab(GraphStore& store, AnalysisState& state, ProgressWindows& progress)
    : store_(store), state_(state), progress_(progress) {
    build_design(this, kDesign);
    Label33 = designed<QLabel>(this, "Label33");
    rows_ = designed<QLabel, 6>(this, {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32"});
    b_analyse = designed<QPushButton>(this, "b_analyse");
    b_autre = designed<QPushButton>(this, "b_autre");
    for (QLabel* row : rows_) {
        set_background(row, kRowColour);
        keep_text_readable(row);
        row->setEnabled(false);
        row->installEventFilter(this);
    }
    b_autre->hide();
    read_with_question(Label33, designed<QLabel>(this, "Label26"));

    // Window keys, live only while this tab is shown; no designed control
    // takes Up or Down here (B-CIRCUIT-ROW-KEYS).
    for (auto [key, step, name] : {std::tuple{Qt::Key_Down, 1, "next_circuit"}, {Qt::Key_Up, -1, "previous_circuit"}}) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step = step] { step_row(step); });
    }

    connect(b_analyse, &QPushButton::clicked, this, &CircuitsTab::b_analyse_Click);
    connect(b_autre, &QPushButton::clicked, this, &CircuitsTab::b_autre_Click);
}

bool CircuitsTab::run_circuit_analysis() {
    CircuitState& st = state_.circuits;
    // The worker reads its own copy of the graph and writes the spare tables
    // only; this thread touches neither until it has ended.
    const GraphStore g = store_;
    SearchControl control;
    control.start_vertex = 1;  // where the search starts, before the worker says so
    CircuitOutcome out;
    CircuitTables& work = *st.spare;
    const bool completed = run_with_progress(
        window(), progress_, [&] { return find_circuits(work, g, out, &control); },
        [&] { return search_progress_text(control.start_vertex.load(), g.Nb_Sommets); }, control.cancel);
    if (!completed) return false;

    const CircuitsDisplay d = conclude_analysis(st, g, std::move(out));
    Label33->setText(qs(d.Label33));
    show_page(d.page, rows_, b_autre);
    rows_changed();
    emit circuitsListed(Label33->text());
    return true;
}

void CircuitsTab::b_analyse_Click() { run_circuit_analysis(); }

void CircuitsTab::b_autre_Click() {
    show_page(next_circuit_page(state_.circuits), rows_, b_autre);
    rows_changed();
    emit circuitsListed(Label33->text());
}

void CircuitsTab::clear_rows() {
    for (QLabel* l : rows_) {
        l->setText("");
        l->setToolTip("");  // else an empty row still shows the circuit it lost
    }
    Label33->setText("");
    Label33->setToolTip("");
    rows_changed();
}

QString CircuitsTab::shown_circuit() const {
    const int row =
        hovered_ >= 0 && !rows_[static_cast<std::size_t>(hovered_)]->text().isEmpty() ? hovered_ : selected_;
    return row >= 0 ? rows_[static_cast<std::size_t>(row)]->text() : QString();
}

void CircuitsTab::rows_changed() {
    choose_row(-1);
    emit shownCircuitChanged();
}

void CircuitsTab::choose_row(int row) {
    selected_ = row;
    for (std::size_t k = 0; k < rows_.size(); ++k)
        set_background(rows_[k], static_cast<int>(k) == row ? kChosenRowColour : kRowColour);
}

void CircuitsTab::step_row(int step) {
    int row = selected_ + step;
    if (row < -1 || row >= static_cast<int>(rows_.size()) ||
        (row >= 0 && rows_[static_cast<std::size_t>(row)]->text().isEmpty()))
        return;  // past the last line shown
    // The line chosen shows, wherever the mouse is.
    hovered_ = -1;
    choose_row(row);
    emit circuitChosen(row >= 0 ? rows_[static_cast<std::size_t>(row)]->text() : QString());
    emit shownCircuitChanged();
}

// The rows are disabled labels, which take no clicks: a click is seen here,
// before it goes on past the label as it did.
void CircuitsTab::follow_rows(QObject* watched, QEvent* event) {
    const auto found = std::find(rows_.begin(), rows_.end(), watched);
    if (found == rows_.end()) return;
    const int row = static_cast<int>(found - rows_.begin());
    const QString line = (*found)->text();
    switch (event->type()) {
        case QEvent::Enter:
            hovered_ = row;
            emit circuitHovered(line);
            break;
        case QEvent::Leave:
            if (hovered_ != row) return;
            hovered_ = -1;
            emit circuitHovered(QString());
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return;
            // A second click on the selected row lets it go.
            choose_row(selected_ == row || line.isEmpty() ? -1 : row);
            emit circuitChosen(selected_ >= 0 ? line : QString());
            break;
        default:
            return;
    }
    emit shownCircuitChanged();
}

bool CircuitsTab::eventFilter(QObject* watched, QEvent* event) {
    follow_rows(watched, event);
    return QWidget::eventFilter(watched, event);
}

}  // namespace graphe
