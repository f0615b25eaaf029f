/*
 * Shows the adjacency matrix as a grid and writes each switched cell straight to the store. A
 * click and the keys both end in Matrice_Click, which takes the grid's current cell, lets
 * toggle_arc change the store, redraws that one cell and emits storeChanged. The whole matrix is
 * loaded at opening and again by show_store; the window is sized to the vertex count at opening
 * only.
 */
#include "windows/Form4.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "entry/adjacency_matrix.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/matrix_grid.h"
#include "windows/toolkit/picture_entry.h"
#include "windows/toolkit/screen_reader.h"

namespace graphe {
namespace {

constexpr TwipsRect kOtherControls[] = {place_of(Form4::kDesign, "Label1"), place_of(Form4::kDesign, "b_revenir")};
// Built from kDesign, so a control moved there is also moved in the size computation. The two
// numbers are the client size used until Form_Load applies the vertex count.
constexpr MatrixWindowDesign kSizing{5985, 3930, place_of(Form4::kDesign, "Matrice"), kOtherControls};

}  // namespace

Form4::Form4(GraphStore& store) : QWidget(nullptr), store_(store) {
    setObjectName("Form4");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs("Remplissage par matrice..."));
    set_background(this, QColor(192, 192, 192));
    move(px(1590), px(1590));
    set_client_size(this, kSizing.client_width, kSizing.client_height);

    build_design(this, kDesign);
    Label1 = designed<QLabel>(this, "Label1");
    Matrice = designed<MatrixGrid>(this, "Matrice");
    Matrice->setAccessibleName(qs("Matrice d'adjacence"));
    b_revenir = designed<QPushButton>(this, "b_revenir");
    name_by_caption_words(b_revenir);
    set_tab_order({Matrice, b_revenir});

    connect(Matrice, &MatrixGrid::cellClicked, this, &Form4::Matrice_Click);
    connect(b_revenir, &QPushButton::clicked, this, &Form4::b_revenir_Click);
    Matrice->installEventFilter(this);
    connect(add_picture_entry(this), &QAction::triggered, this, &Form4::requestPicture);
    Form_Load();
}

void Form4::Form_Load() {
    const int n = store_.Nb_Sommets;
    Matrice->load(n, adjacency_cells(store_));
    const GridSizes sizes = grid_sizes(n, kSizing);
    // The same two numbers measure either the whole window with its frame or the client area
    // alone; outer tells which.
    if (sizes.outer)
        set_outer_size(this, sizes.client_width, sizes.client_height);
    else
        set_client_size(this, sizes.client_width, sizes.client_height);
    Matrice->resize(px(sizes.grid_width), px(sizes.grid_height));
}

void Form4::show_store() {
    // Read before load replaces the cells, so that the user stays on the same cell after an undo.
    const int row = Matrice->Row();
    const int col = Matrice->Col();
    Matrice->load(store_.Nb_Sommets, adjacency_cells(store_));
    if (row > 0 && col > 0) Matrice->set_current(row, col);
}

void Form4::Matrice_Click() {
    const int row = Matrice->Row();
    const int col = Matrice->Col();
    if (auto look = toggle_arc(store_, row, col, utf8(Matrice->cell_text(row, col)))) {
        Matrice->show_cell(row, col, *look);
        // The text is read again after show_cell, so the new state is said and not the one given
        // to toggle_arc.
        announce(this, arc_words(row, col, Matrice->cell_text(row, col)));
        emit storeChanged();
    }
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    // Space and Enter on the current cell do what a click on it does.
    if (watched == Matrice && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift and the keypad flag are let through: the keypad's Enter carries that flag, and a
        // test for no modifier would refuse it.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Matrice_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form4::b_revenir_Click() { emit requestMenu(); }

}  // namespace graphe
