#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace graphe {

class MessageBoxes;
class ProgressWindows;
struct AnalysisState;
struct GraphStore;
enum class PathGoal;
struct ShownResults;

// The analysis window: five tabs, one per exercise. Its controls are made
// anew at each opening; its state variables live in the application's
// AnalysisState and so outlive it.
//
// The handlers of each tab live in their own file: f_analyse.cpp (the window,
// the first two tabs), f_analyse_circuits.cpp (circuits and levels),
// f_analyse_chemin_max.cpp (values, maximum and minimum paths).
class f_analyse : public QWidget {
    Q_OBJECT
public:
    f_analyse(GraphStore& store, AnalysisState& state, MessageBoxes& boxes, ProgressWindows& progress);

    // The circuit line under the mouse, else the one selected on the
    // circuits tab, and the paths of Text19 ... Text21, as shown
    // (B-PICTURE-CIRCUIT-ROWS).
    ShownResults shown_results() const;

signals:
    void requestMenu();
    // "Rem&plir la matrice".
    void requestValueEditor();
    // The paths are about to read Mat_Val: a value still in the editor's box
    // must be in it first.
    void aboutToReadValues();
    // "Dessiner le graphe".
    void requestPicture();
    // What the picture of the graph shows from this window changed: the
    // level table, the circuit under the mouse or selected, the paths.
    void answersChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handlers, named after the control and the event.
    void b_revenir_Click();
    void b_test_Click();
    void b_analyse_Click();
    void b_autre_Click();
    void b_afficher_niveau_Click();
    void b_autre_niveau_Click();
    void b_remplire_Click();
    void b_maximum_Click();
    void b_minimum_Click();
    void Text17_LostFocus(Qt::FocusReason reason);
    void Text18_LostFocus(Qt::FocusReason reason);

    void Ouvrir_Analyse();
    void build_controls();
    void name_for_screen_readers();
    // The check of the path box before box k, on entering box k; true when
    // the focus was sent back to the first box.
    bool check_box_entry(int k);
    // "&Analyser le GRPH", the search on a worker thread; false when the
    // user cancelled it, nothing having changed.
    bool run_circuit_analysis();
    // The range check of Text17 / Text18, on leaving the field for `reason`.
    void check_vertex_field(QLineEdit* field, Qt::FocusReason reason);
    // True for the press whose click the range check's warning has spent.
    bool drop_spent_press(QObject* watched, QEvent* event);
    // "Chemin &MAX" and "Chemin MI&N": the paths, or the warning.
    void show_value_paths(PathGoal goal);
    // The circuit rows show other lines, or none: no row is selected.
    void circuit_rows_changed();
    // Hover and clicks on the circuit rows.
    void follow_circuit_rows(QObject* watched, QEvent* event);

    GraphStore& store_;
    AnalysisState& state_;
    MessageBoxes& boxes_;
    ProgressWindows& progress_;
    bool checking_box_ = false;
    // Set while the range check's box is up and the focus goes back, whose
    // own focus moves are no leave.
    bool checking_vertex_ = false;
    // The control clicked away from a field whose warning the click brought
    // up, until its press comes.
    QPointer<QWidget> spent_press_;
    // Rows of the circuits tab, 0 for Label27 ... 5 for Label32; -1: none.
    int hovered_circuit_ = -1;
    int selected_circuit_ = -1;

    QPushButton* b_revenir;
    QTabWidget* SSTab1;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label25;
    QLabel* Label26;
    QLabel* Label27;
    QLabel* Label28;
    QLabel* Label29;
    QLabel* Label30;
    QLabel* Label31;
    QLabel* Label32;
    QLabel* Label33;
    QLabel* Label34;
    QLabel* Label35;
    QLabel* Label36;
    QLabel* Label37;
    QLabel* Label38;
    QLabel* Label39;
    QLabel* Label40;
    QLabel* Label41;
    QLabel* Label42;
    QLabel* Label43;
    QLabel* Label44;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text8;
    QLineEdit* Text9;
    QLineEdit* Text10;
    QLineEdit* Text11;
    QLineEdit* Text12;
    QLineEdit* Text13;
    QLineEdit* Text14;
    QLineEdit* Text15;
    QLineEdit* Text16;
    QLineEdit* Text17;
    QLineEdit* Text18;
    QLineEdit* Text19;
    QLineEdit* Text20;
    QLineEdit* Text21;
    QPushButton* b_test;
    QPushButton* b_analyse;
    QPushButton* b_autre;
    QPushButton* b_afficher_niveau;
    QPushButton* b_autre_niveau;
    QPushButton* b_remplire;
    QPushButton* b_maximum;
    QPushButton* b_minimum;
};

}  // namespace graphe
