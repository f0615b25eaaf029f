#include "windows/analysis/f_analyse.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

#include "analysis/analysis_state.h"
#include "drawing/graph_picture.h"
#include "windows/analysis/circuits_tab.h"
#include "windows/analysis/levels_tab.h"
#include "windows/analysis/path_tab.h"
#include "windows/analysis/properties_tab.h"
#include "windows/analysis/value_path_tab.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/picture_entry.h"
#include "windows/toolkit/screen_reader.h"

namespace graphe {
namespace {

// Where the pages start inside the container, asked of the style as the tab
// widget itself does once shown (it lays nothing out while hidden).
QPoint page_origin(QTabWidget* tabs) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = tabs->tabBar()->sizeHint();
    option.rect = tabs->rect();
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).topLeft();
}

// The designed positions count from the container's corner, tab strip
// included; a page starts below the strip, so each control moves up by the
// page's offset and keeps its place on screen.
void onto_page(QWidget* page, QPoint origin) {
    for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) c->move(c->pos() - origin);
}

}  // namespace

f_analyse::f_analyse(GraphStore& store, AnalysisState& state, MessageBoxes& boxes, ProgressWindows& progress)
    : QWidget(nullptr), store_(store), state_(state), boxes_(boxes), progress_(progress) {
    setObjectName("f_analyse");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Analyse...");
    set_client_size(this, 8955, 6795);
    build_design(this, kDesign);
    b_revenir = designed<QPushButton>(this, "b_revenir");
    SSTab1 = designed<QTabWidget>(this, "SSTab1");
    add_tabs();
    for (QLabel* label : findChildren<QLabel*>()) fit_caption(label);
    forward_signals();
    read_for_screen_readers();
    connect(b_revenir, &QPushButton::clicked, this, &f_analyse::b_revenir_Click);
    connect(add_picture_entry(this), &QAction::triggered, this, &f_analyse::requestPicture);
    Ouvrir_Analyse();
}

void f_analyse::add_tabs() {
    properties_ = new PropertiesTab(store_, state_);
    path_ = new PathTab(store_, boxes_);
    circuits_ = new CircuitsTab(store_, state_, progress_);
    levels_ = new LevelsTab(store_, state_, boxes_, *circuits_);
    value_path_ = new ValuePathTab(store_, state_, boxes_);
    QWidget* const pages[5] = {properties_, path_, circuits_, levels_, value_path_};
    for (int t = 0; t < 5; ++t) SSTab1->addTab(pages[t], qs(kTabCaptions[t]));
    // The strip's height follows the captions: the pages' corner is known
    // once they are all in.
    const QPoint origin = page_origin(SSTab1);
    for (QWidget* page : pages) onto_page(page, origin);
}

void f_analyse::forward_signals() {
    connect(properties_, &PropertiesTab::answersShown, this, &f_analyse::propertiesShown);
    connect(path_, &PathTab::answersShown, this, &f_analyse::pathTested);
    connect(circuits_, &CircuitsTab::circuitsListed, this, &f_analyse::circuitsListed);
    connect(circuits_, &CircuitsTab::circuitHovered, this, &f_analyse::circuitHovered);
    connect(circuits_, &CircuitsTab::circuitChosen, this, &f_analyse::circuitChosen);
    connect(circuits_, &CircuitsTab::shownCircuitChanged, this, &f_analyse::answersChanged);
    connect(levels_, &LevelsTab::levelsComputed, this, &f_analyse::answersChanged);
    connect(levels_, &LevelsTab::levelsShown, this, &f_analyse::levelsShown);
    connect(value_path_, &ValuePathTab::requestValueEditor, this, &f_analyse::requestValueEditor);
    connect(value_path_, &ValuePathTab::aboutToReadValues, this, &f_analyse::aboutToReadValues);
    connect(value_path_, &ValuePathTab::pathsShown, this, &f_analyse::pathsShown);
    connect(value_path_, &ValuePathTab::pathsChanged, this, &f_analyse::answersChanged);
    connect(SSTab1, &QTabWidget::currentChanged, this, &f_analyse::tabShown);
    connect(path_, &PathTab::boxesTested, this, &f_analyse::pathBoxesTested);
    connect(value_path_, &ValuePathTab::pathsAsked, this, &f_analyse::valuePathsAsked);
}

namespace {

// "Hamiltonien : Noooo. Eulérien : Ouiii.": each answer with its question.
QString answers_said(const QWidget* window, std::initializer_list<const char*> answers) {
    QStringList said;
    for (const char* name : answers) {
        const QLabel* answer = designed<QLabel>(window, name);
        said << answer->accessibleDescription().simplified() + QStringLiteral(" : ") + answer->text();
    }
    return said.join(QStringLiteral(". ")) + QLatin1Char('.');
}

// Rows as said, the empty ones left out; "aucun" when all are.
QString rows_said(QStringList rows) {
    rows.removeAll(QString());
    return rows.isEmpty() ? qs("aucun") : rows.join(QStringLiteral(". ")) + QLatin1Char('.');
}

}  // namespace

// The tabs by words, the captions drawn with arrows by their words, and
// each answer said as it shows; the button that brought it keeps it as its
// description, read again when the focus comes back to it
// (B-SCREEN-READER-TOLD).
void f_analyse::read_for_screen_readers() {
    read_tabs(SSTab1, qs("Analyse du graphe"), {"Propriétés", "Chemin", "Circuits", "Niveaux", "Chemin de valeur"});
    name_by_caption_words(b_revenir);
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text().contains(QLatin1Char('>'))) name_by_caption_words(label);
    const auto label = [this](const char* name) { return designed<QLabel>(this, name); };
    const auto field = [this](const char* name) { return designed<QLineEdit>(this, name); };
    const auto button = [this](const char* name) { return designed<QPushButton>(this, name); };
    // A focused answer is read with its question.
    for (auto [question, answer] : {std::pair{"Label1", "Label2"},
                                    {"Label3", "Label4"},
                                    {"Label5", "Label6"},
                                    {"Label7", "Label8"},
                                    {"Label18", "Label22"},
                                    {"Label19", "Label23"},
                                    {"Label20", "Label24"},
                                    {"Label21", "Label25"},
                                    {"Label26", "Label33"}})
        label(question)->setBuddy(label(answer));
    reach_answers_by_tab(nullptr, {label("Label2"), label("Label4"), label("Label6"), label("Label8")});
    reach_answers_by_tab(button("b_test"), {label("Label22"), label("Label23"), label("Label24"), label("Label25")});
    reach_answers_by_tab(button("b_analyse"), {label("Label33"), label("Label27"), label("Label28"), label("Label29"),
                                               label("Label30"), label("Label31"), label("Label32")});
    reach_answers_by_tab(button("b_afficher_niveau"), {field("Text11"), field("Text12"), field("Text13"),
                                                       field("Text14"), field("Text15"), field("Text16")});
    reach_answers_by_tab(button("b_maximum"), {field("Text19"), field("Text20"), field("Text21")});

    // The window opens on these answers: its description is read with its
    // title, while a notification would be lost among the window's
    // controls coming up.
    connect(this, &f_analyse::propertiesShown, this, [this] {
        setAccessibleDescription(answers_said(this, {"Label2", "Label4", "Label6", "Label8"}));
    });
    // A circuit's row, reached by Tab, read in words: its caption is drawn
    // with arrows. The rows change with every analysis, page and levels.
    connect(this, &f_analyse::answersChanged, this, [this] {
        for (const char* row : {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32"}) {
            QLabel* line = designed<QLabel>(this, row);
            line->setAccessibleName(answer_words(line->text()));
        }
    });
    connect(this, &f_analyse::pathTested, this, [this] {
        say_answers(designed<QPushButton>(this, "b_test"),
                    answers_said(this, {"Label22", "Label23", "Label24", "Label25"}));
    });
    connect(this, &f_analyse::circuitsListed, this, [this](const QString& count) {
        QStringList lines;
        for (const char* row : {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32"})
            lines << answer_words(designed<QLabel>(this, row)->text());
        say_answers(designed<QPushButton>(this, "b_analyse"), designed<QLabel>(this, "Label26")->text() +
                                                                  QLatin1Char(' ') + count + QStringLiteral(". ") +
                                                                  rows_said(lines));
    });
    connect(this, &f_analyse::levelsShown, this, [this] {
        QStringList levels;
        const char* titles[] = {"Label35", "Label36", "Label37", "Label38", "Label39", "Label40"};
        const char* boxes[] = {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
        for (int k = 0; k < 6; ++k) {
            const QString level = designed<QLineEdit>(this, boxes[k])->text();
            if (!level.isEmpty())
                levels << caption_words(designed<QLabel>(this, titles[k])->text()) + QStringLiteral(" : ") +
                              answer_words(level);
        }
        say_answers(designed<QPushButton>(this, "b_afficher_niveau"), rows_said(levels));
    });
    connect(this, &f_analyse::pathsShown, this, [this](const QStringList& paths) {
        QStringList said;
        for (int p = 0; p < paths.size(); ++p)
            if (!paths[p].isEmpty()) said << qs("Chemin %1 : ").arg(p + 1) + answer_words(paths[p]);
        const QString text = rows_said(said);
        designed<QPushButton>(this, "b_minimum")->setAccessibleDescription(text);
        say_answers(designed<QPushButton>(this, "b_maximum"), text);
    });
}

void f_analyse::say_answers(QPushButton* button, const QString& text) {
    button->setAccessibleDescription(text);
    announce(this, text);
}

void f_analyse::Ouvrir_Analyse() {
    SSTab1->setCurrentIndex(0);
    properties_->show_properties();
}

void f_analyse::b_revenir_Click() { emit requestMenu(); }

int f_analyse::shown_tab() const { return SSTab1->currentIndex(); }

ShownResults f_analyse::shown_results() const {
    ShownResults shown;
    shown.circuit = utf8(circuits_->shown_circuit());
    const QStringList paths = value_path_->paths();
    for (int p = 0; p < kShownPaths; ++p) shown.paths[static_cast<std::size_t>(p)] = utf8(paths[p]);
    return shown;
}

}  // namespace graphe
