#include "windows/Form2.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "entry/menu.h"
#include "model/valeur_texte.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/screen_reader.h"

namespace graphe {

// A fixed dialog with a close button only: the flags tell the window manager
// so (_MOTIF_WM_HINTS). Openbox 3.6 draws its minimise and maximise buttons on
// every titled window whatever the hints; maximise stays inert, the size
// being fixed.
Form2::Form2(GraphStore& store, MessageBoxes& boxes)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store),
      boxes_(boxes) {
    setObjectName("Form2");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Menu...");
    setFixedSize(px(3630), px(3450));

    build_design(this, kDesign);
    Shape1 = designed<QFrame>(this, "Shape1");
    Label1 = designed<QLabel>(this, "Label1");
    Text1 = designed<QLineEdit>(this, "Text1");
    Label1->setBuddy(Text1);
    b_matrice = designed<QPushButton>(this, "b_matrice");
    b_ok = designed<QPushButton>(this, "b_ok");
    b_analyse = designed<QPushButton>(this, "b_analyse");
    b_annul = designed<QPushButton>(this, "b_annul");
    set_tab_order({Text1, b_ok, b_annul, b_matrice, b_analyse});
    Text1->setFocus();

    connect(b_ok, &QPushButton::clicked, this, &Form2::b_ok_Click);
    connect(b_matrice, &QPushButton::clicked, this, &Form2::b_matrice_Click);
    connect(b_analyse, &QPushButton::clicked, this, &Form2::b_analyse_Click);
    connect(b_annul, &QPushButton::clicked, this, &Form2::b_annul_Click);
}

void Form2::lock_count(int count) {
    Text1->setText(qs(integer_text(count)));
    Text1->setEnabled(false);
    // The field can take the focus no more: the count is said with the
    // control that has it.
    announce(this, Label1->text() + QLatin1Char(' ') + Text1->text());
}

void Form2::apply(const MenuOutcome& outcome) {
    if (Text1->text() != qs(outcome.field_text)) Text1->setText(qs(outcome.field_text));
    tell(boxes_, this, outcome.message);
    if (!outcome.open) return;
    switch (*outcome.open) {
        case MenuTarget::Form1:
            emit requestList();
            break;
        case MenuTarget::Form4:
            emit requestMatrix();
            break;
        case MenuTarget::f_analyse:
            emit requestAnalysis();
            break;
    }
}

void Form2::b_ok_Click() { apply(menu_by_list(store_, utf8(Text1->text()))); }
void Form2::b_matrice_Click() { apply(menu_by_matrix(store_, utf8(Text1->text()))); }
void Form2::b_analyse_Click() { apply(menu_analysis(store_, utf8(Text1->text()))); }

void Form2::b_annul_Click() {
    if (boxes_.show(this, quit_question()) == Answer::Yes) emit requestQuit();
}

}  // namespace graphe
