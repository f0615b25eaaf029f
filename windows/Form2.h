#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MessageBoxes;
struct GraphStore;
struct MenuOutcome;

// The start-up menu: the vertex count and the three ways on. The count is
// stored before the window asks to be left.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(GraphStore& store, MessageBoxes& boxes);

    // Retour_Menu: the count of the run, shown and no longer editable.
    void lock_count(int count);

signals:
    void requestList();
    void requestMatrix();
    void requestAnalysis();
    // "&Quitter" answered Yes.
    void requestQuit();

private:
    void b_ok_Click();
    void b_matrice_Click();
    void b_analyse_Click();
    void b_annul_Click();
    void apply(const MenuOutcome& outcome);

    GraphStore& store_;
    MessageBoxes& boxes_;

    QFrame* Shape1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* b_matrice;
    QPushButton* b_ok;
    QPushButton* b_analyse;
    QPushButton* b_annul;
};

}  // namespace graphe
