#pragma once

#include <QWidget>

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
    Form1(GraphStore& store, MessageBoxes& boxes);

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
