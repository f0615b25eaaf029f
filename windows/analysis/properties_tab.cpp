/*
 * Builds the page from its design table, and on each call of show_properties writes the four
 * answers into their labels and reports them.
 */
#include "windows/analysis/properties_tab.h"

#include <QLabel>

#include "analysis/analysis_state.h"
#include "analysis/properties.h"
#include "windows/toolkit/layout.h"

namespace graphe {

PropertiesTab::PropertiesTab(GraphStore& store, AnalysisState& state) : store_(store), state_(state) {
    build_design(this, kDesign);
    questions_ = designed<QLabel, 4>(this, {"Label1", "Label3", "Label5", "Label7"});
    answers_ = designed<QLabel, 4>(this, {"Label2", "Label4", "Label6", "Label8"});
    for (std::size_t k = 0; k < answers_.size(); ++k) read_with_question(answers_[k], questions_[k]);
}

void PropertiesTab::show_properties() {
    const PropertyAnswers r = Proprietes_Graphe(store_, state_.properties);
    QStringList shown;
    for (std::size_t k = 0; k < answers_.size(); ++k) {
        answers_[k]->setText(qs(r[k]));
        // Read back from the label, so the signal carries what the label holds rather than the
        // computed value.
        shown << answers_[k]->text();
    }
    emit answersShown(shown);
}

}  // namespace graphe
