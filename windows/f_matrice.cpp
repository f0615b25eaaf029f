#include "windows/f_matrice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "entry/value_editor.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/matrix_grid.h"
#include "windows/toolkit/screen_reader.h"

namespace graphe {
namespace {

bool plain(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool is_enter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// A character that Valeur_Texte can read as the start of a number.
bool starts_a_number(const QString& text) {
    return text.size() == 1 && QStringLiteral("0123456789+-.&").contains(text[0]);
}

constexpr TwipsRect kOtherControls[] = {place_of(f_matrice::kDesign, "b_menu"), place_of(f_matrice::kDesign, "b_r_a_z"),
                                        place_of(f_matrice::kDesign, "Label1")};
constexpr MatrixWindowDesign kSizing{6990, 6525, kValueGrid, kOtherControls};

}  // namespace

f_matrice::f_matrice(GraphStore& store, ValueEditorState& state) : QWidget(nullptr), store_(store), state_(state) {
    setObjectName("f_matrice");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs("Remplissage de la matrice..."));
    set_client_size(this, kSizing.client_width, kSizing.client_height);

    build_design(this, kDesign);
    b_menu = designed<QPushButton>(this, "b_menu");
    name_by_caption_words(b_menu);
    b_r_a_z = designed<QPushButton>(this, "b_r_a_z");
    Label1 = designed<QLabel>(this, "Label1");
    Matrice = designed<MatrixGrid>(this, "Matrice");
    Text1 = designed<QLineEdit>(this, "Text1");
    Text1->hide();
    Text1->setAccessibleName(qs("Valeur de l'arc"));
    Matrice->setAccessibleName(qs("Matrice des valeurs"));

    connect(Matrice, &MatrixGrid::cellClicked, this, &f_matrice::Matrice_Click);
    connect(Matrice, &MatrixGrid::scrolled, this, &f_matrice::place_text_box);
    connect(b_r_a_z, &QPushButton::clicked, this, &f_matrice::b_r_a_z_Click);
    connect(b_menu, &QPushButton::clicked, this, &f_matrice::b_menu_Click);
    Matrice->installEventFilter(this);
    Text1->installEventFilter(this);
    // The grid first: the editor opens ready for the keys of its cells.
    set_tab_order({Matrice, Text1, b_menu, b_r_a_z});
    Matrice->setFocus();
    Form_Load();
}

void f_matrice::Form_Load() {
    fill_grid();
    const GridSizes sizes = grid_sizes(store_.Nb_Sommets, kSizing);
    if (sizes.outer)
        set_outer_size(this, sizes.client_width, sizes.client_height);
    else
        set_client_size(this, sizes.client_width, sizes.client_height);
    Matrice->resize(px(sizes.grid_width), px(sizes.grid_height));
}

void f_matrice::fill_grid() {
    Text1->resize(px(kCellTwips), px(kCellTwips));
    Matrice->load(store_.Nb_Sommets, value_cells(store_));
}

void f_matrice::show_store() {
    const int row = Matrice->Row();
    const int col = Matrice->Col();
    fill_grid();
    if (row > 0 && col > 0) Matrice->set_current(row, col);
    place_text_box();
}

void f_matrice::Matrice_Click() {
    show_commit(value_grid_click(store_, state_, Matrice->Row(), Matrice->Col(), utf8(Text1->text())));
    box_shown_ = true;
    // The box is read with the arc it is over.
    Text1->setAccessibleName(qs("Valeur de l'arc ") + arc(state_.Derniere_Ligne, state_.Derniere_Colonne));
    place_text_box();
}

QString f_matrice::arc(int row, int col) { return QStringLiteral("%1 vers %2").arg(row).arg(col); }

void f_matrice::commit_typed_value() { show_commit(graphe::commit_typed_value(store_, state_, utf8(Text1->text()))); }

void f_matrice::show_commit(const ValueClick& commit) {
    if (commit.committed) Matrice->show_cell(commit.committed->row, commit.committed->col, commit.committed->look);
    if (commit.empty_box) Text1->clear();
    if (!commit.committed) return;
    const int row = commit.committed->row;
    const int col = commit.committed->col;
    announce(this, arc_words(row, col, Matrice->cell_text(row, col)));
    emit storeChanged();
}

// However the editor closes, "<---   &Retour       " or the title bar's
// button (B-TYPED-VALUE-KEPT).
void f_matrice::closeEvent(QCloseEvent* event) {
    commit_typed_value();
    QWidget::closeEvent(event);
}

// Over the last clicked cell as the grid shows it now.
void f_matrice::place_text_box() {
    const TwipsRect b = box_place(state_.Derniere_Ligne, state_.Derniere_Colonne, Matrice->scroll_left_twips(),
                                  Matrice->scroll_top_twips());
    // Within the grid a length is whole cells of 16 pixels, not 250 / 15.
    Text1->setGeometry(px(kValueGrid.left) + MatrixGrid::measure_px(b.left - kValueGrid.left),
                       px(kValueGrid.top) + MatrixGrid::measure_px(b.top - kValueGrid.top),
                       MatrixGrid::measure_px(b.width), MatrixGrid::measure_px(b.height));
    // A cell scrolled out of view takes its box along: else the box would
    // float over the headers, the buttons or the window's edge
    // (B-VALUE-BOX-SCROLLED-AWAY).
    Text1->setVisible(box_shown_ && Matrice->cell_in_view(state_.Derniere_Ligne, state_.Derniere_Colonne));
}

void f_matrice::click_current_cell() {
    // The box must stand over its cell in view before it can take the keys.
    Matrice->scrollTo(Matrice->currentIndex());
    Matrice_Click();
}

bool f_matrice::grid_key(const QKeyEvent& key) {
    if (!plain(key) || Matrice->Row() == 0) return false;
    if (is_enter(key) || key.key() == Qt::Key_F2) {
        click_current_cell();
        // The box shows without the focus: said, since nothing else is.
        if (Text1->isVisible()) announce(this, Text1->accessibleName());
        return true;
    }
    if (starts_a_number(key.text())) {
        click_current_cell();
        // The focus first, so that the screen reader names the box before it
        // hears the character come in.
        Text1->setFocus(Qt::OtherFocusReason);
        Text1->setText(key.text());
        return true;
    }
    return false;
}

bool f_matrice::box_key(const QKeyEvent& key) {
    if (!plain(key)) return false;
    if (is_enter(key)) {
        // As a click on the box's own cell: the commit, and the box emptied
        // over that cell; then the box goes, so that the value stored shows
        // (B-VALUE-BOX-AFTER-ENTER).
        Matrice->set_current(state_.Derniere_Ligne, state_.Derniere_Colonne);
        Matrice_Click();
        box_shown_ = false;
        place_text_box();
        return_to_grid();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        Form_Click();
        return_to_grid();
        return true;
    }
    return false;
}

void f_matrice::return_to_grid() {
    Matrice->set_current(state_.Derniere_Ligne, state_.Derniere_Colonne);
    Matrice->setFocus(Qt::OtherFocusReason);
}

bool f_matrice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == Matrice && grid_key(key)) return true;
        if (watched == Text1 && box_key(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void f_matrice::mousePressEvent(QMouseEvent* event) {
    background_pressed_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void f_matrice::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        background_pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    background_pressed_ = false;
    if (click) Form_Click();
    QWidget::mouseReleaseEvent(event);
}

void f_matrice::Form_Click() {
    box_shown_ = false;
    Text1->hide();
    Text1->setAccessibleName(qs("Valeur de l'arc"));
    Matrice->setAccessibleName(qs("Matrice des valeurs"));
}

void f_matrice::b_r_a_z_Click() {
    reset_values(store_);
    // The window keeps the size its opening gave it: sizing it again would
    // grow or shrink it at every reset (at 11 vertices one reset leaves this
    // button outside the window; B-VALUE-EDITOR-RESET-SIZE).
    fill_grid();
    emit storeChanged();
}

void f_matrice::b_menu_Click() { close(); }

}  // namespace graphe
