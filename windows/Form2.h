#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class GraphApplication;
struct MenuOutcome;

// The start-up menu: the vertex count and the three ways on.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(GraphApplication& app);

    QFrame* Shape1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* b_matrice;
    QPushButton* b_ok;
    QPushButton* b_analyse;
    QPushButton* b_annul;

private:
    void b_ok_Click();
    void b_matrice_Click();
    void b_analyse_Click();
    void b_annul_Click();
    void apply(const MenuOutcome& outcome);

    GraphApplication& app_;
};

}  // namespace graphe
