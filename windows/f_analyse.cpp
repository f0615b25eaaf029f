/*
 * Builds the analysis window, a tab widget with five pages above a return button, and answers the
 * questions these pages ask about the graph. The constructor creates the controls first and then
 * writes the graph's properties into the first page. From then on button clicks and one event
 * filter drive the window: the filter checks path boxes on entry, notices when a vertex field is
 * left and follows the mouse over the circuit rows. Hover, selection and path texts come together
 * in shown_results, and answersChanged tells listeners to read them again.
 */
#include "windows/f_analyse.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "analysis/analysis_state.h"
#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "drawing/graph_picture.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/picture_entry.h"

namespace graphe {
namespace {

// The designed positions count from the container's corner, tab strip
// included; a page starts below the strip, so each control moves up by the
// page's offset and keeps its place on screen.
template <class W>
W* on_page(W* w, QPoint page_origin) {
    // Relative to the present position, so it must run once per control, after the control has
    // been placed. With an origin of (2, 24), a control at (20, 60) goes to (18, 36).
    w->move(w->pos() - page_origin);
    return w;
}

// Where the pages start inside the container, asked of the style as the tab
// widget itself does once shown (it lays nothing out while hidden).
QPoint page_origin(QTabWidget* tabs) {
    // The option is filled in by hand with what the style needs to work out the contents area.
    // Without the tab bar's size the style could not leave room for the strip, and the controls
    // would be shifted by the wrong height.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = tabs->tabBar()->sizeHint();
    option.rect = tabs->rect();
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).topLeft();
}

// Result boxes are disabled so that nobody types in them, but they are there
// to be read: their text stays dark rather than the style's faint grey
// (B-READABLE-RESULTS).
void keep_text_readable(QWidget* w) {
    // Works on a copy of the palette and changes the disabled group only, so an enabled widget
    // looks as before. Line edits draw with Text and labels with WindowText; setting both lets one
    // function serve either kind.
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    w->setPalette(p);
}

// Sets the colour in all three groups, because a box that is disabled later would otherwise fall
// back to the style's disabled background.
void set_base(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, colour);
    box->setPalette(p);
}

}  // namespace

// The four references are kept for the window's whole life, so their objects must outlive it.
// Controls have to exist before Ouvrir_Analyse, which writes into the labels.
f_analyse::f_analyse(GraphStore& store, AnalysisState& state, MessageBoxes& boxes, ProgressWindows& progress)
    : QWidget(nullptr), store_(store), state_(state), boxes_(boxes), progress_(progress) {
    setObjectName("f_analyse");
    // Closing the window deletes it, so it must be created with new, and a pointer kept elsewhere
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Analyse...");
    set_client_size(this, 8955, 6795);
    build_controls();
    Ouvrir_Analyse();
}

// Fills the control members page by page. Naming, tab order and connections come last because they
// use those members, which must all be set by then.
void f_analyse::build_controls() {
    b_revenir = make_button(this, "b_revenir", "<----   &Retour       ", 600, 6120, 1695, 495);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    place(SSTab1, 120, 480, 8535, 5415);
    QWidget* tab[5];
    const char* captions[5] = {"TP 1  ---> N° 1", "  TP 1 ---> N° 2", "TP 2 ---> N° 1", "TP 2 ---> N° 2",
                               "TP 2 --> N° 3-4"};
    for (int t = 0; t < 5; ++t) {
        // Created without a parent: addTab hands the page to the tab widget, which then owns it
        // and the controls on it.
        tab[t] = new QWidget;
        SSTab1->addTab(tab[t], qs(captions[t]));
    }
    // Asked only once the tab widget has its size and its five captions, since the height of the
    // strip comes from the tab bar's size hint.
    const QPoint origin = page_origin(SSTab1);

    // Graph properties.
    QWidget* p = tab[0];
    Label1 = on_page(make_label(p, "Label1", "a- Symétries     ---------------------->", 360, 1080, 2535, 255), origin);
    // The caption is just the control's name and is never meant to be read: Ouvrir_Analyse
    // replaces it before the constructor returns.
    Label2 = on_page(make_label(p, "Label2", "Label2", 3960, 1080, 855, 255), origin);
    Label3 = on_page(make_label(p, "Label3", "b- Antisymétrique  ------------------>", 360, 1920, 2535, 255), origin);
    Label4 = on_page(make_label(p, "Label4", "Label4", 3960, 1920, 735, 255), origin);
    Label5 = on_page(make_label(p, "Label5", "c- Fortement connexe  ----------->", 360, 2760, 2535, 255), origin);
    Label6 = on_page(make_label(p, "Label6", "Label6", 3960, 2760, 1095, 255), origin);
    Label7 = on_page(make_label(p, "Label7", "d- Graphe  complet  --------------->", 360, 3720, 2415, 255), origin);
    Label8 = on_page(make_label(p, "Label8", "Label8", 3960, 3720, 855, 255), origin);

    // Path test.
    p = tab[1];
    // Addresses of the members, so that one loop can create the boxes and still set each named
    // pointer. Box k stands at 240 + 840 * k, which puts Text10 (k = 9) at 7800.
    QLineEdit** boxes[10] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
    const char* box_names[10] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                                 "Text6", "Text7", "Text8", "Text9", "Text10"};
    for (int k = 0; k < 10; ++k)
        *boxes[k] = on_page(make_text_box(p, box_names[k], 240 + 840 * k, 1080, 375, 285), origin);
    // Listed by place on the screen, not by number: Label14 is the fourth arrow, at 720 + 840 * 3
    // = 3240, before Label12 and Label13.
    QLabel** arrows[9] = {&Label9, &Label10, &Label11, &Label14, &Label12, &Label13, &Label15, &Label16, &Label17};
    const char* arrow_names[9] = {"Label9",  "Label10", "Label11", "Label14", "Label12",
                                  "Label13", "Label15", "Label16", "Label17"};
    for (int k = 0; k < 9; ++k)
        *arrows[k] = on_page(make_label(p, arrow_names[k], "----->", 720 + 840 * k, 1080, 375, 255), origin);
    b_test = on_page(make_button(p, "b_test", "&Tester", 360, 1680, 1335, 375), origin);
    Label18 =
        on_page(make_label(p, "Label18", "Hamiltonien  ------------------------------>", 480, 2280, 2535, 255), origin);
    Label19 =
        on_page(make_label(p, "Label19", "Pré-hamiltonien ------------------------->", 480, 2880, 2535, 255), origin);
    Label20 = on_page(make_label(p, "Label20", "Eulérien  ----------------------------------->", 480, 3480, 2535, 255),
                      origin);
    Label21 =
        on_page(make_label(p, "Label21", "Pré-uelérien  ----------------------------->", 480, 4080, 2535, 255), origin);
    Label22 = on_page(make_label(p, "Label22", "", 4560, 2280, 1455, 255), origin);
    Label23 = on_page(make_label(p, "Label23", "", 4560, 2880, 1455, 255), origin);
    Label24 = on_page(make_label(p, "Label24", "", 4560, 3480, 1455, 255), origin);
    Label25 = on_page(make_label(p, "Label25", "", 4560, 4080, 1455, 255), origin);

    // Circuits.
    p = tab[2];
    Label26 = on_page(make_label(p, "Label26", "Les circuits du graphe :", 240, 840, 1815, 255), origin);
    Label33 = on_page(make_label(p, "Label33", "", 2280, 840, 735, 255, true), origin);
    QLabel** circuits[6] = {&Label27, &Label28, &Label29, &Label30, &Label31, &Label32};
    const char* circuit_names[6] = {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32"};
    for (int k = 0; k < 6; ++k) {
        QLabel* line = on_page(make_label(p, circuit_names[k], "", 240, 1440 + 480 * k, 7455, 255, true), origin);
        set_background(line, QColor(192, 192, 255));
        keep_text_readable(line);
        // Disabled rows still pass their mouse events to an event filter, which is how they can be
        // hovered and selected.
        line->setEnabled(false);
        *circuits[k] = line;
    }
    b_analyse = on_page(make_button(p, "b_analyse", "&Analyser le GRPH", 720, 4440, 1695, 495), origin);
    b_autre = on_page(make_button(p, "b_autre", "Au&tre Resultats", 2520, 4440, 1695, 495), origin);
    b_autre->hide();

    // Levels.
    p = tab[3];
    Label34 = on_page(make_label(p, "Label34", "Les niveaux .... :", 360, 720, 1455, 255), origin);
    const LevelTitles& rows = design_level_titles();
    QLabel** titles[6] = {&Label35, &Label36, &Label37, &Label38, &Label39, &Label40};
    const char* title_names[6] = {"Label35", "Label36", "Label37", "Label38", "Label39", "Label40"};
    QLineEdit** levels[6] = {&Text11, &Text12, &Text13, &Text14, &Text15, &Text16};
    const char* level_names[6] = {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
    for (int k = 0; k < 6; ++k) {
        *titles[k] = on_page(make_label(p, title_names[k], rows[k], 360, 1320 + 480 * k, 2055, 255), origin);
        QLineEdit* level = on_page(make_text_box(p, level_names[k], 2520, 1320 + 480 * k, 3615, 285), origin);
        // White is set for the disabled state as well, since the box is disabled two lines further
        // down.
        set_base(level, Qt::white);
        keep_text_readable(level);
        level->setEnabled(false);
        *levels[k] = level;
    }
    {
        // Has to come after the loop: it replaces the grey that keep_text_readable gave Text11's
        // disabled text with the text colour of menus. The other five boxes keep the grey.
        const QColor menu_text = QApplication::palette("QMenu").color(QPalette::Active, QPalette::Text);
        QPalette pal = Text11->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Text, menu_text);
        Text11->setPalette(pal);
    }
    b_afficher_niveau =
        on_page(make_button(p, "b_afficher_niveau", "&Afficher les niveaux", 840, 4560, 1815, 495), origin);
    b_autre_niveau = on_page(make_button(p, "b_autre_niveau", "Au&tre resultats", 2760, 4560, 1815, 495), origin);
    b_autre_niveau->hide();

    // Maximum and minimum value path.
    p = tab[4];
    Label41 = on_page(make_label(p, "Label41",
                                 "---------------------------- Recherche de chemin Maximum entre 2 sommets "
                                 "( algorithme de marques )  ------------------------------",
                                 240, 600, 8055, 255),
                      origin);
    Frame1 = on_page(make_frame(p, "Frame1", "", 720, 1080, 2175, 735), origin);
    // A child of the frame, so its position counts from the frame's corner and takes no page
    // offset; it moves along with Frame1. Label43 and Text18 are placed in Frame2 the same way.
    Label42 = make_label(Frame1, "Label42", "Premier Noeud :", 120, 240, 1215, 255);
    // Lies over Frame1 without belonging to it.
    Text17 = on_page(make_text_box(p, "Text17", 2280, 1320, 375, 285, 2), origin);
    // Text17 spans 2280 to 2655, inside Frame1's 720 to 2895. They are siblings, so only the
    // stacking order keeps the field visible and clickable.
    Text17->raise();
    Label44 = on_page(make_label(p, "Label44", "----------------------------------->", 3000, 1320, 1695, 255), origin);
    Frame2 = on_page(make_frame(p, "Frame2", "", 4800, 1080, 2175, 735), origin);
    Label43 = make_label(Frame2, "Label43", "Second Noeud :", 120, 240, 1215, 255);
    Text18 = make_text_box(Frame2, "Text18", 1560, 240, 375, 285, 2);
    QLineEdit** results[3] = {&Text19, &Text20, &Text21};
    const char* result_names[3] = {"Text19", "Text20", "Text21"};
    for (int k = 0; k < 3; ++k) {
        *results[k] = on_page(make_text_box(p, result_names[k], 840, 2280 + 600 * k, 5535, 285), origin);
        keep_text_readable(*results[k]);
        (*results[k])->setEnabled(false);
    }
    b_remplire = on_page(make_button(p, "b_remplire", "Rem&plir la matrice", 600, 4560, 1815, 375), origin);
    b_maximum = on_page(make_button(p, "b_maximum", "Chemin &MAX", 2880, 4560, 1815, 375), origin);
    b_minimum = on_page(make_button(p, "b_minimum", "Chemin MI&N", 5160, 4560, 1815, 375), origin);

    // The search goes down through pages and frames, so it has to wait until the last label has
    // been created.
    for (QLabel* label : findChildren<QLabel*>()) fit_caption(label);
    name_for_screen_readers();

    // The button is listed between Text7 and Text8, so this order is not simply the boxes from
    // left to right.
    set_tab_order({Text1, Text2, Text3, Text4, Text5, Text6, Text7, b_test, Text8, Text9, Text10});

    connect(b_revenir, &QPushButton::clicked, this, &f_analyse::b_revenir_Click);
    connect(b_test, &QPushButton::clicked, this, &f_analyse::b_test_Click);
    connect(b_analyse, &QPushButton::clicked, this, &f_analyse::b_analyse_Click);
    connect(b_autre, &QPushButton::clicked, this, &f_analyse::b_autre_Click);
    connect(b_afficher_niveau, &QPushButton::clicked, this, &f_analyse::b_afficher_niveau_Click);
    connect(b_autre_niveau, &QPushButton::clicked, this, &f_analyse::b_autre_niveau_Click);
    connect(b_remplire, &QPushButton::clicked, this, &f_analyse::b_remplire_Click);
    connect(b_maximum, &QPushButton::clicked, this, &f_analyse::b_maximum_Click);
    connect(b_minimum, &QPushButton::clicked, this, &f_analyse::b_minimum_Click);
    // Text1 is left out because no box comes before it to be checked. Text17 and Text18 are
    // watched for the opposite move, losing the focus.
    for (QLineEdit* box : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text17, Text18})
        box->installEventFilter(this);

    connect(add_picture_entry(this), &QAction::triggered, this, &f_analyse::requestPicture);
    for (QLabel* row : {Label27, Label28, Label29, Label30, Label31, Label32}) row->installEventFilter(this);
    // textChanged also fires when code sets the text. These boxes are disabled, so a signal for
    // typed edits alone would never come.
    for (QLineEdit* path : {Text19, Text20, Text21})
        connect(path, &QLineEdit::textChanged, this, &f_analyse::answersChanged);
}

// Every field is read with the label that introduces it, or a name where no
// label introduces it alone; every answer with its question.
void f_analyse::name_for_screen_readers() {
    QLineEdit* path[10] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    for (int k = 0; k < 10; ++k) path[k]->setAccessibleName(qs("Sommet " + std::to_string(k + 1) + " du chemin"));
    QLabel* titles[6] = {Label35, Label36, Label37, Label38, Label39, Label40};
    QLineEdit* levels[6] = {Text11, Text12, Text13, Text14, Text15, Text16};
    for (int k = 0; k < 6; ++k) titles[k]->setBuddy(levels[k]);
    // Label42 stands in Frame1, Text17 beside it on the page: no buddy of
    // another parent is read, so both fields are named alike.
    Label42->setBuddy(Text17);
    Label43->setBuddy(Text18);
    Text17->setAccessibleName("Premier Noeud");
    Text18->setAccessibleName("Second Noeud");
    QLineEdit* results[3] = {Text19, Text20, Text21};
    for (int k = 0; k < 3; ++k) results[k]->setAccessibleName(qs("Chemin " + std::to_string(k + 1)));

    // Each pair is answer first, question second, the order in which read_with_question takes
    // them.
    const std::pair<QLabel*, QLabel*> answers[] = {
        {Label2, Label1},   {Label4, Label3},   {Label6, Label5},   {Label8, Label7},   {Label22, Label18},
        {Label23, Label19}, {Label24, Label20}, {Label25, Label21}, {Label33, Label26},
    };
    for (auto [answer, question] : answers) read_with_question(answer, question);
}

// Shows the first page and fills its labels in the order of the answers: r[0] goes to Label2, r[3]
// to Label8.
void f_analyse::Ouvrir_Analyse() {
    SSTab1->setCurrentIndex(0);
    const PropertyAnswers r = Proprietes_Graphe(store_, state_.properties);
    QLabel* answers[4] = {Label2, Label4, Label6, Label8};
    for (int k = 0; k < 4; ++k) answers[k]->setText(qs(r[k]));
}

// Only asks for the menu; what happens to the windows is left to the signal's receiver.
void f_analyse::b_revenir_Click() { emit requestMenu(); }

// Passes the ten texts on in screen order, empty ones included, so a gap between boxes reaches
// test_path as a gap. The answers come back in the order of the rows, from Label22 down to
// Label25.
void f_analyse::b_test_Click() {
    const QLineEdit* path[10] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    PathBoxes texts;
    for (int k = 0; k < 10; ++k) texts[k] = utf8(path[k]->text());
    const PathAnswers r = test_path(store_, texts);
    QLabel* answers[4] = {Label22, Label23, Label24, Label25};
    for (int k = 0; k < 4; ++k) answers[k]->setText(qs(r[k]));
}

bool f_analyse::check_box_entry(int k) {
    // While the warning is up, the focus comes back to the box (the window
    // active again, a pending click): that is no new entry, and warning again
    // would never end (B-PATH-BOX-ENTRY).
    if (checking_box_) return false;
    // k counts from 1 and must lie between 2 and 10, while the array counts from 0: on entering
    // box 5, path[3] is read, which is Text4.
    const QLineEdit* path[10] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
    const MaybeMessage warning = check_previous_box(store_, k, utf8(path[k - 2]->text()));
    if (!warning) return false;
    // Stays set through both the message and the move to Text1, so focus events caused by either
    // one are ignored. The returns above come before it is set and need not clear it.
    checking_box_ = true;
    tell(boxes_, this, warning);
    Text1->setFocus(Qt::OtherFocusReason);
    checking_box_ = false;
    // The box has already lost the focus to Text1: it must not go on to
    // take it (a cursor, a selection) as if it had it.
    return true;
}

// Hover is a passing look and wins over the selection, but only on a row with text. With row 0
// selected, pointing at a filled row 2 gives row 2; pointing at an empty one gives row 0. The test
// for >= 0 must stay first, as -1 would index outside the array.
ShownResults f_analyse::shown_results() const {
    ShownResults shown;
    const QLabel* const rows[6] = {Label27, Label28, Label29, Label30, Label31, Label32};
    const int row =
        hovered_circuit_ >= 0 && !rows[hovered_circuit_]->text().isEmpty() ? hovered_circuit_ : selected_circuit_;
    // With no row hovered or selected, the circuit keeps its initial value; the three path texts
    // are copied either way.
    if (row >= 0) shown.circuit = utf8(rows[row]->text());
    const QLineEdit* const paths[3] = {Text19, Text20, Text21};
    for (int p = 0; p < 3; ++p) shown.paths[p] = utf8(paths[p]->text());
    return shown;
}

// The selection is a row number, not a circuit: once the rows show other texts, the same number
// would stand for another circuit. The hovered row is kept, as the mouse has not moved.
void f_analyse::circuit_rows_changed() {
    selected_circuit_ = -1;
    emit answersChanged();
}

// The rows are disabled labels, which take no clicks: a click is seen here,
// before it goes on past the label as it did.
void f_analyse::follow_circuit_rows(QObject* watched, QEvent* event) {
    QLabel* const rows[6] = {Label27, Label28, Label29, Label30, Label31, Label32};
    const auto found = std::find(std::begin(rows), std::end(rows), watched);
    // The filter also watches text boxes, so most objects seen here are no circuit row and end at
    // this line.
    if (found == std::end(rows)) return;
    const int row = static_cast<int>(found - std::begin(rows));
    switch (event->type()) {
        case QEvent::Enter:
            hovered_circuit_ = row;
            break;
        case QEvent::Leave:
            // A late Leave must not wipe out a newer Enter: if row 3 has already been entered when
            // row 2 reports its Leave, row 3 stays hovered.
            if (hovered_circuit_ != row) return;
            hovered_circuit_ = -1;
            break;
        case QEvent::MouseButtonPress:
            // Other buttons leave the selection alone. With row 2 selected, a left click on a
            // filled row 4 selects 4, and a click on an empty row selects nothing (-1).
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return;
            // A second click on the selected row lets it go.
            selected_circuit_ = selected_circuit_ == row || rows[row]->text().isEmpty() ? -1 : row;
            break;
        default:
            return;
    }
    // Reached only from the cases that break; painting and other events have returned by now and
    // cause no signal.
    emit answersChanged();
}

bool f_analyse::eventFilter(QObject* watched, QEvent* event) {
    // Comes first so that a press it takes reaches neither the circuit rows nor the control under
    // the mouse. follow_circuit_rows, in contrast, only looks on and lets the event continue.
    if (drop_spent_press(watched, event)) return true;
    follow_circuit_rows(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // The cast is valid because the type was tested just above. The reason goes along so that
        // the handlers can tell a mouse press from a keyboard move.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == Text17) Text17_LostFocus(reason);
        if (watched == Text18) Text18_LostFocus(reason);
    } else if (event->type() == QEvent::FocusIn) {
        // The result of the check becomes the filter's: true keeps the FocusIn from a box that has
        // just lost the focus again, false lets the box take it normally.
        QLineEdit* path[10] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
        for (int k = 2; k <= 10; ++k)
            if (watched == path[k - 1]) return check_box_entry(k);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace graphe
