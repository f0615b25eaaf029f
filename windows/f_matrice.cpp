#include "windows/f_matrice.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "entry/value_editor.h"
#include "model/valeur_texte.h"
#include "windows/toolkit/cell_grid.h"
#include "windows/toolkit/layout.h"

namespace graphe {
namespace {

constexpr int kDesignWidth = 6990;
constexpr int kDesignHeight = 6525;
constexpr int kGridLeft = 360;
constexpr int kGridTop = 1200;
static_assert(CellGrid::kCellTwips == kCellTwips, "the box is placed in whole cells of the grid");

void show_cell(CellGrid* grid, int row, int col, const CellLook& look) {
    grid->set_cell(row, col, qs(look.text), look.marked ? light_blue() : window_background());
}

}  // namespace

f_matrice::f_matrice(GraphStore& store, ValueEditorState& state) : QWidget(nullptr), store_(store), state_(state) {
    setObjectName("f_matrice");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs("Remplissage de la matrice..."));
    set_client_size(this, kDesignWidth, kDesignHeight);

    b_menu = make_button(this, "b_menu", "<---   &Retour       ", 2880, 360, 1455, 375);
    b_r_a_z = make_button(this, "b_r_a_z", "Remise à &Zero", 4440, 360, 1455, 375);
    Label1 = make_label(this, "Label1", "Label1", 240, 360, 2055, 375);
    Matrice = new CellGrid(this);
    Matrice->setObjectName("Matrice");
    place(Matrice, kGridLeft, kGridTop, 2895, 1815);
    Text1 = make_text_box(this, "Text1", 4920, 1440, 375, 285, 2);
    Text1->hide();

    connect(Matrice, &CellGrid::clicked, this, &f_matrice::Matrice_Click);
    connect(Matrice, &CellGrid::scrolled, this, &f_matrice::place_text_box);
    connect(b_r_a_z, &QPushButton::clicked, this, &f_matrice::b_r_a_z_Click);
    connect(b_menu, &QPushButton::clicked, this, &f_matrice::b_menu_Click);
    Form_Load();
}

void f_matrice::Form_Load() {
    fill_grid();
    const GridSizes sizes = grid_sizes(store_.Nb_Sommets, kDesignWidth, kDesignHeight);
    set_client_size(this, sizes.client_width, sizes.client_height);
    Matrice->resize(px(sizes.grid_width), px(sizes.grid_height));
}

void f_matrice::fill_grid() {
    const GraphStore& g = store_;
    const int n = g.Nb_Sommets;
    Text1->resize(px(kCellTwips), px(kCellTwips));
    Matrice->set_size(n + 1, n + 1);
    for (int j = 1; j <= n; ++j) {
        const QString number = qs(integer_text(j));
        Matrice->set_cell(0, j, number);
        Matrice->set_cell(j, 0, number);
        for (int i = 1; i <= n; ++i) show_cell(Matrice, j, i, value_cell(g, j, i));
    }
    Matrice->set_current(n, n);
}

void f_matrice::Matrice_Click() {
    const ValueClick click = value_grid_click(store_, state_, Matrice->Row(), Matrice->Col(), utf8(Text1->text()));
    if (click.committed) show_cell(Matrice, click.committed->row, click.committed->col, click.committed->look);
    if (click.empty_box) Text1->clear();
    box_shown_ = true;
    place_text_box();
}

// Over the last clicked cell as the grid shows it now.
void f_matrice::place_text_box() {
    const BoxPlace b = box_place(state_.Derniere_Ligne, state_.Derniere_Colonne, Matrice->scroll_left_twips(),
                                 Matrice->scroll_top_twips());
    // Within the grid a length is whole cells of 16 pixels, not 250 / 15.
    Text1->setGeometry(px(kGridLeft) + CellGrid::measure_px(b.left - kGridLeft),
                       px(kGridTop) + CellGrid::measure_px(b.top - kGridTop), CellGrid::measure_px(b.width),
                       CellGrid::measure_px(b.height));
    // A cell scrolled out of view takes its box along: else the box would
    // float over the headers, the buttons or the window's edge.
    Text1->setVisible(box_shown_ && Matrice->cell_in_view(state_.Derniere_Ligne, state_.Derniere_Colonne));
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
}

void f_matrice::b_r_a_z_Click() {
    reset_values(store_);
    // The window keeps the size its opening gave it: sizing it again would
    // grow or shrink it at every reset (at 11 vertices one reset leaves this
    // button outside the window).
    fill_grid();
}

void f_matrice::b_menu_Click() { close(); }

}  // namespace graphe
