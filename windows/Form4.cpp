#include "windows/Form4.h"

#include <QLabel>
#include <QPushButton>

#include "entry/adjacency_matrix.h"
#include "model/valeur_texte.h"
#include "windows/toolkit/cell_grid.h"
#include "windows/toolkit/layout.h"

namespace graphe {
namespace {

constexpr int kDesignWidth = 5985;
constexpr int kDesignHeight = 3930;

void show_cell(CellGrid* grid, int row, int col, const CellLook& look) {
    grid->set_cell(row, col, qs(look.text), look.marked ? light_blue() : window_background());
}

}  // namespace

Form4::Form4(GraphStore& store) : QWidget(nullptr), store_(store) {
    setObjectName("Form4");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs("Remplissage par matrice..."));
    set_background(this, QColor(192, 192, 192));
    move(px(1590), px(1590));
    set_client_size(this, kDesignWidth, kDesignHeight);

    Label1 = make_label(this, "Label1", "Remplissage de la matrice...", 120, 240, 2295, 375);
    Matrice = new CellGrid(this);
    Matrice->setObjectName("Matrice");
    place(Matrice, 240, 840, 3855, 2175);
    b_revenir = make_button(this, "b_revenir", "<---    &Retour       ", 3120, 240, 1455, 375);
    set_tab_order({Matrice, b_revenir});

    connect(Matrice, &CellGrid::clicked, this, &Form4::Matrice_Click);
    connect(b_revenir, &QPushButton::clicked, this, &Form4::b_revenir_Click);
    Form_Load();
}

void Form4::Form_Load() {
    const GraphStore& g = store_;
    const int n = g.Nb_Sommets;
    Matrice->set_size(n + 1, n + 1);
    const GridSizes sizes = grid_sizes(n, kDesignWidth, kDesignHeight);
    set_client_size(this, sizes.client_width, sizes.client_height);
    Matrice->resize(px(sizes.grid_width), px(sizes.grid_height));
    for (int i = 1; i <= n; ++i) {
        const QString number = qs(integer_text(i));
        Matrice->set_cell(0, i, number);
        Matrice->set_cell(i, 0, number);
        for (int j = 1; j <= n; ++j) show_cell(Matrice, i, j, adjacency_cell(g, i, j));
    }
    Matrice->set_current(n, n);
}

void Form4::Matrice_Click() {
    const int row = Matrice->Row();
    const int col = Matrice->Col();
    if (auto look = toggle_arc(store_, row, col, utf8(Matrice->cell_text(row, col))))
        show_cell(Matrice, row, col, *look);
}

void Form4::b_revenir_Click() { emit requestMenu(); }

}  // namespace graphe
