#pragma once

#include <QWidget>

#include "windows/toolkit/design.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MessageBoxes;
struct GraphStore;
struct VertexView;

// Entry of the arcs vertex by vertex, as successor lists.
class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"Label1", ControlKind::Label, "", {840, 840, 2055, 375}, nullptr, 0},
        {"Text1", ControlKind::TextBox, "", {3360, 3240, 375, 375}, nullptr, 2},
        {"b_n_sv", ControlKind::Button, "Noeud &suivant", {1680, 1560, 1455, 375}, nullptr, 0},
        {"b_ajout_suiv",
         ControlKind::Button,
         "&Ajouter un suivant    --------------------->",
         {240, 3240, 2895, 375},
         nullptr,
         0},
        {"Frame1", ControlKind::Frame, "liste des suivant :", {3240, 600, 3015, 975}, nullptr, 0},
        {"Label2", ControlKind::BorderedLabel, "", {240, 360, 2535, 375}, "Frame1", 0},
        {"b_confirm", ControlKind::Button, "&Confirmer", {4080, 4440, 1455, 375}, nullptr, 0},
        {"b_n_prcd", ControlKind::Button, "Noeud &Precedent", {120, 1560, 1455, 375}, nullptr, 0},
        {"b_annul", ControlKind::Button, "A&nnuler", {2400, 4440, 1455, 375}, nullptr, 0},
        {"b_revenir", ControlKind::Button, "<---   &Retour       ", {720, 4440, 1455, 375}, nullptr, 0},
        {"Frame2", ControlKind::Frame, "liste des precedents :", {3240, 1920, 3015, 975}, nullptr, 0},
        {"Label3", ControlKind::BorderedLabel, "", {240, 360, 2535, 375}, "Frame2", 0},
    };

    Form1(GraphStore& store, MessageBoxes& boxes);

    // The lists of the current vertex again, after the store changed
    // elsewhere (an undo); the mode and the field are left as they are.
    void show_store();

signals:
    void requestMenu();
    // "Dessiner le graphe".
    void requestPicture();
    // An arc was added to the store.
    void storeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // Puts the captions of Affiche_info into the labels.
    void show_view(const VertexView& view);
    // Tells a screen reader the vertex shown and its two lists.
    void say_vertex();
    // Browsing: the navigation buttons and "&Ajouter..."; adding: "&Confirmer"
    // and "A&nnuler". b_revenir works in both.
    void set_adding(bool adding);

    void b_n_prcd_Click();
    void b_n_sv_Click();
    void b_ajout_suiv_Click();
    void b_confirm_Click();
    void b_annul_Click();
    void b_revenir_Click();

    GraphStore& store_;
    MessageBoxes& boxes_;

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* b_n_sv;
    QPushButton* b_ajout_suiv;
    QGroupBox* Frame1;
    QLabel* Label2;
    QPushButton* b_confirm;
    QPushButton* b_n_prcd;
    QPushButton* b_annul;
    QPushButton* b_revenir;
    QGroupBox* Frame2;
    QLabel* Label3;
};

}  // namespace graphe
