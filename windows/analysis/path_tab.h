/*
 * Lays out a page with ten one-vertex text boxes, a test button and four questions, each with an
 * answer label on its own row. The design table keeps names, captions and places as data, while
 * the pointer members let code reach the controls by index. Two signals carry texts out of the
 * page: those of the boxes first, then the four answers. The event filter is where a box's focus
 * can be noticed before the box itself acts on it.
 */
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

#include "windows/toolkit/design.h"

// Declared only: the page holds pointers to these controls, so the header needs none of their
// definitions.
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MessageBoxes;
struct GraphStore;

// "  TP 1 ---> N° 2": a path typed one vertex a box, and "&Tester". Entering
// a box checks the box before it.
class PathTab : public QWidget {
    Q_OBJECT
public:
    // The numbers in braces are left, top, width and height. Boxes stand 840 apart from 240, so
    // Text10 is at 240 + 9 * 840 = 7800; arrows run from 720 in the same steps. The order follows
    // the screen, which is why Label14 comes between Label11 and Label12.
    static constexpr ControlDesign kDesign[] = {
        {"Text1", ControlKind::TextBox, "", {240, 1080, 375, 285}, nullptr, 0},
        {"Text2", ControlKind::TextBox, "", {1080, 1080, 375, 285}, nullptr, 0},
        {"Text3", ControlKind::TextBox, "", {1920, 1080, 375, 285}, nullptr, 0},
        {"Text4", ControlKind::TextBox, "", {2760, 1080, 375, 285}, nullptr, 0},
        {"Text5", ControlKind::TextBox, "", {3600, 1080, 375, 285}, nullptr, 0},
        {"Text6", ControlKind::TextBox, "", {4440, 1080, 375, 285}, nullptr, 0},
        {"Text7", ControlKind::TextBox, "", {5280, 1080, 375, 285}, nullptr, 0},
        {"Text8", ControlKind::TextBox, "", {6120, 1080, 375, 285}, nullptr, 0},
        {"Text9", ControlKind::TextBox, "", {6960, 1080, 375, 285}, nullptr, 0},
        {"Text10", ControlKind::TextBox, "", {7800, 1080, 375, 285}, nullptr, 0},
        {"Label9", ControlKind::Label, "----->", {720, 1080, 375, 255}, nullptr, 0},
        {"Label10", ControlKind::Label, "----->", {1560, 1080, 375, 255}, nullptr, 0},
        {"Label11", ControlKind::Label, "----->", {2400, 1080, 375, 255}, nullptr, 0},
        {"Label14", ControlKind::Label, "----->", {3240, 1080, 375, 255}, nullptr, 0},
        {"Label12", ControlKind::Label, "----->", {4080, 1080, 375, 255}, nullptr, 0},
        {"Label13", ControlKind::Label, "----->", {4920, 1080, 375, 255}, nullptr, 0},
        {"Label15", ControlKind::Label, "----->", {5760, 1080, 375, 255}, nullptr, 0},
        {"Label16", ControlKind::Label, "----->", {6600, 1080, 375, 255}, nullptr, 0},
        {"Label17", ControlKind::Label, "----->", {7440, 1080, 375, 255}, nullptr, 0},
        {"b_test", ControlKind::Button, "&Tester", {360, 1680, 1335, 375}, nullptr, 0},
        {"Label18",
         ControlKind::Label,
         "Hamiltonien  ------------------------------>",
         {480, 2280, 2535, 255},
         nullptr,
         0},
        {"Label19",
         ControlKind::Label,
         "Pré-hamiltonien ------------------------->",
         {480, 2880, 2535, 255},
         nullptr,
         0},
        {"Label20",
         ControlKind::Label,
         "Eulérien  ----------------------------------->",
         {480, 3480, 2535, 255},
         nullptr,
         0},
        {"Label21",
         ControlKind::Label,
         "Pré-uelérien  ----------------------------->",
         {480, 4080, 2535, 255},
         nullptr,
         0},
        {"Label22", ControlKind::Label, "", {4560, 2280, 1455, 255}, nullptr, 0},
        {"Label23", ControlKind::Label, "", {4560, 2880, 1455, 255}, nullptr, 0},
        {"Label24", ControlKind::Label, "", {4560, 3480, 1455, 255}, nullptr, 0},
        {"Label25", ControlKind::Label, "", {4560, 4080, 1455, 255}, nullptr, 0},
    };

    PathTab(GraphStore& store, MessageBoxes& boxes);

signals:
    // "&Tester": the four answers, Hamiltonian to pre-Eulerian, as shown.
    void answersShown(const QStringList& answers);
    // "&Tester" read these boxes, Text1 ... Text10, before its answers.
    void boxesTested(const QStringList& boxes);

protected:
    // Returning true stops the event before the watched control receives it; false lets it
    // through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void b_test_Click();
    // The check of the path box before box k, on entering box k; true when
    // the focus was sent back to the first box.
    bool check_box_entry(int k);

    // Held by reference: the graph and the message boxes must outlive the page.
    GraphStore& store_;
    MessageBoxes& boxes_;
    bool checking_box_ = false;

    // An index is one less than the number in the name: Text4 is path_[3].
    std::array<QLineEdit*, 10> path_;  // Text1 ... Text10
    // Parallel to answers_: the table puts Label18 to Label21 at the same heights as Label22 to
    // Label25, from 2280 to 4080.
    std::array<QLabel*, 4> questions_;
    std::array<QLabel*, 4> answers_;  // Label22 ... Label25
    QPushButton* b_test;
};

}  // namespace graphe
