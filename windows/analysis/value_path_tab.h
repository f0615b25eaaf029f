#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>

#include "windows/toolkit/design.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace graphe {

class MessageBoxes;
struct AnalysisState;
struct GraphStore;
enum class PathGoal;

// "TP 2 --> N° 3-4": the greatest- and smallest-value paths between two
// vertices, and the value editor's button. Leaving a vertex field checks it.
class ValuePathTab : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"Label41",
         ControlKind::Label,
         "---------------------------- Recherche de chemin Maximum entre 2 sommets ( algorithme de marques )  "
         "------------------------------",
         {240, 600, 8055, 255},
         nullptr,
         0},
        {"Frame1", ControlKind::Frame, "", {720, 1080, 2175, 735}, nullptr, 0},
        {"Label42", ControlKind::Label, "Premier Noeud :", {120, 240, 1215, 255}, "Frame1", 0},
        // Lies over Frame1 without belonging to it.
        {"Text17", ControlKind::TextBox, "", {2280, 1320, 375, 285}, nullptr, 2},
        {"Label44", ControlKind::Label, "----------------------------------->", {3000, 1320, 1695, 255}, nullptr, 0},
        {"Frame2", ControlKind::Frame, "", {4800, 1080, 2175, 735}, nullptr, 0},
        {"Label43", ControlKind::Label, "Second Noeud :", {120, 240, 1215, 255}, "Frame2", 0},
        {"Text18", ControlKind::TextBox, "", {1560, 240, 375, 285}, "Frame2", 2},
        {"Text19", ControlKind::TextBox, "", {840, 2280, 5535, 285}, nullptr, 0},
        {"Text20", ControlKind::TextBox, "", {840, 2880, 5535, 285}, nullptr, 0},
        {"Text21", ControlKind::TextBox, "", {840, 3480, 5535, 285}, nullptr, 0},
        {"b_remplire", ControlKind::Button, "Rem&plir la matrice", {600, 4560, 1815, 375}, nullptr, 0},
        {"b_maximum", ControlKind::Button, "Chemin &MAX", {2880, 4560, 1815, 375}, nullptr, 0},
        {"b_minimum", ControlKind::Button, "Chemin MI&N", {5160, 4560, 1815, 375}, nullptr, 0},
    };

    ValuePathTab(GraphStore& store, AnalysisState& state, MessageBoxes& boxes);

    // Text19 ... Text21 as shown.
    QStringList paths() const;

signals:
    // "Rem&plir la matrice".
    void requestValueEditor();
    // The paths are about to read Mat_Val: a value still in the editor's box
    // must be in it first.
    void aboutToReadValues();
    // "Chemin &MAX" or "Chemin MI&N" showed its paths.
    void pathsShown(const QStringList& paths);
    // "Chemin &MAX" (greatest) or "Chemin MI&N" read these two fields.
    void pathsAsked(bool greatest, const QString& first, const QString& second);
    // A path field's text changed.
    void pathsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void b_remplire_Click();
    void b_maximum_Click();
    void b_minimum_Click();
    void Text17_LostFocus(Qt::FocusReason reason);
    void Text18_LostFocus(Qt::FocusReason reason);
    // "Chemin &MAX" and "Chemin MI&N": the paths, or the warning.
    void show_value_paths(PathGoal goal);
    // The range check of Text17 / Text18, on leaving the field for `reason`.
    void check_vertex_field(QLineEdit* field, Qt::FocusReason reason);
    // True for the press whose click the range check's warning has spent.
    bool drop_spent_press(QObject* watched, QEvent* event);

    GraphStore& store_;
    AnalysisState& state_;
    MessageBoxes& boxes_;
    // Set while the range check's box is up and the focus goes back, whose
    // own focus moves are no leave.
    bool checking_vertex_ = false;
    // The control clicked away from a field whose warning the click brought
    // up, until its press comes.
    QPointer<QWidget> spent_press_;

    QLineEdit* Text17;
    QLineEdit* Text18;
    std::array<QLineEdit*, 3> paths_;  // Text19 ... Text21
};

}  // namespace graphe
