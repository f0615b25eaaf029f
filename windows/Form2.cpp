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

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(2);
    place(Shape1, 240, 360, 3135, 2775);

    Label1 = make_label(this, "Label1", "Nombre de sommet :", 600, 720, 1575, 375);
    Text1 = make_text_box(this, "Text1", 2520, 720, 495, 285, 2);
    Label1->setBuddy(Text1);
    b_matrice = make_button(this, "b_matrice", "Par &Matrice", 480, 1200, 1215, 495);
    b_ok = make_button(this, "b_ok", "Par &Liste", 1920, 1200, 1215, 495);
    b_analyse = make_button(this, "b_analyse", "A&nalyse", 480, 1800, 2655, 495);
    b_annul = make_button(this, "b_annul", "&Quitter", 480, 2400, 2655, 495);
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
