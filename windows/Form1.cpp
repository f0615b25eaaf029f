/*
 * Shows one vertex of the store at a time with its two lists, and lets the user add successors to
 * it. The button handlers reach the store through the entry functions; a VertexView they get back
 * goes to show_view, which fills the labels, and say_vertex then reads those same labels, so
 * filling comes before saying. set_adding switches between browsing and adding. Only a confirmed
 * successor emits storeChanged; the menu and the picture are merely requested by signals.
 */
#include "windows/Form1.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "entry/successor_list.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/picture_entry.h"
#include "windows/toolkit/screen_reader.h"

namespace graphe {

Form1::Form1(GraphStore& store, MessageBoxes& boxes) : QWidget(nullptr), store_(store), boxes_(boxes) {
    setObjectName("Form1");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Remplissage...");
    set_client_size(this, 6615, 5400);

    build_design(this, kDesign);
    Label1 = designed<QLabel>(this, "Label1");
    Text1 = designed<QLineEdit>(this, "Text1");
    b_n_sv = designed<QPushButton>(this, "b_n_sv");
    b_ajout_suiv = designed<QPushButton>(this, "b_ajout_suiv");
    Frame1 = designed<QGroupBox>(this, "Frame1");
    Label2 = designed<QLabel>(this, "Label2");
    b_confirm = designed<QPushButton>(this, "b_confirm");
    b_n_prcd = designed<QPushButton>(this, "b_n_prcd");
    b_annul = designed<QPushButton>(this, "b_annul");
    b_revenir = designed<QPushButton>(this, "b_revenir");
    Frame2 = designed<QGroupBox>(this, "Frame2");
    Label3 = designed<QLabel>(this, "Label3");
    // Only a button introduces it: named for screen readers.
    Text1->setAccessibleName(qs("Suivant à ajouter"));
    name_by_caption_words(b_ajout_suiv);
    name_by_caption_words(b_revenir);
    set_tab_order({Text1, b_n_sv, b_ajout_suiv, b_confirm, b_n_prcd, b_annul, b_revenir});

    // Disabled before the focus is placed: Text1 comes first in the tab order, and a disabled
    // field takes no focus.
    Text1->setEnabled(false);
    set_adding(false);
    b_n_sv->setFocus();  // the first control in tab order that takes it

    connect(b_n_prcd, &QPushButton::clicked, this, &Form1::b_n_prcd_Click);
    connect(b_n_sv, &QPushButton::clicked, this, &Form1::b_n_sv_Click);
    connect(b_ajout_suiv, &QPushButton::clicked, this, &Form1::b_ajout_suiv_Click);
    connect(b_confirm, &QPushButton::clicked, this, &Form1::b_confirm_Click);
    connect(b_annul, &QPushButton::clicked, this, &Form1::b_annul_Click);
    connect(b_revenir, &QPushButton::clicked, this, &Form1::b_revenir_Click);
    Text1->installEventFilter(this);
    connect(add_picture_entry(this), &QAction::triggered, this, &Form1::requestPicture);

    Form_Load();
}

void Form1::Form_Load() {
    show_view(open_successor_list(store_));
    say_vertex();
}

// Rebuilds the view from the current vertex but, unlike the buttons, says nothing.
void Form1::show_store() { show_view(Affiche_info(store_, store_.Noeud_Courant)); }

void Form1::show_view(const VertexView& view) {
    Label1->setText(qs(view.Label1));
    fit_caption(Label1);
    name_by_caption_words(Label1);
    Label2->setText(qs(view.Label2));
    Label3->setText(qs(view.Label3));
}

namespace {

// "X 1, X 4, " as said: "1, 4".
QString list_words(const QLabel* list) {
    // The text ends with a separator, so a plain split would leave an empty last item; an empty
    // text would likewise give one empty item and never reach "aucun".
    QStringList items = list->text().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (QString& item : items)
        if (item.startsWith(QStringLiteral("X "))) item.remove(0, 2);
    return items.isEmpty() ? qs("aucun") : items.join(QStringLiteral(", "));
}

}  // namespace

// The vertex and its two lists as shown, each list by its frame's caption.
void Form1::say_vertex() {
    // With vertex 2, "X 1, X 4, " and an empty second list this says "Sommet 2. liste des suivant
    // : 1, 4. liste des precedents : aucun."
    announce(this, qs("Sommet %1. %2 %3. %4 %5.")
                       .arg(store_.Noeud_Courant)
                       .arg(Frame1->title(), list_words(Label2), Frame2->title(), list_words(Label3)));
}

// The two groups of buttons are kept opposite, so no arc can be confirmed by button while
// browsing. Text1 is left to the caller.
void Form1::set_adding(bool adding) {
    b_n_prcd->setEnabled(!adding);
    b_n_sv->setEnabled(!adding);
    b_ajout_suiv->setEnabled(!adding);
    b_confirm->setEnabled(adding);
    b_annul->setEnabled(adding);
}

void Form1::b_n_prcd_Click() {
    // Without a view the labels stay as they are, but the vertex is still said, so the press gets
    // an answer.
    if (auto view = previous_vertex(store_)) show_view(*view);
    say_vertex();
}

void Form1::b_n_sv_Click() {
    if (auto view = next_vertex(store_)) show_view(*view);
    say_vertex();
}

void Form1::b_ajout_suiv_Click() {
    Text1->clear();
    Text1->setEnabled(true);
    set_adding(true);
    // However the mode starts, the digits typed next go to the successor's
    // field (B-SUCCESSOR-FOCUS).
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form1::b_confirm_Click() {
    const ConfirmOutcome out = confirm_successor(store_, utf8(Text1->text()));
    // A message means a refusal: the mode and the typed text stay, so the user can correct and
    // confirm again. An outcome without a message must carry a view, as it is dereferenced below.
    if (out.message) {
        tell(boxes_, this, out.message);
        return;
    }
    set_adding(false);
    show_view(*out.view);
    // Said while the field has the focus: the screen reader then hears the
    // focus go on, with no second time.
    say_vertex();
    Text1->clear();
    Text1->setEnabled(false);
    emit storeChanged();
}

// Nothing reaches the store before b_confirm, so there is no arc to take back and no storeChanged.
void Form1::b_annul_Click() {
    set_adding(false);
    say_vertex();
}

void Form1::b_revenir_Click() { emit requestMenu(); }

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // In the successor's field Enter confirms and Escape cancels, as the two
    // buttons do while they are enabled.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QPushButton* button = key == Qt::Key_Return || key == Qt::Key_Enter ? b_confirm
                              : key == Qt::Key_Escape                       ? b_annul
                                                                            : nullptr;
        // The key is swallowed even while its button is disabled, so it goes no further than the
        // field.
        if (button) {
            if (button->isEnabled()) button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace graphe
