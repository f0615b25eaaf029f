#pragma once

#include <QStringList>
#include <QWidget>

#include "windows/toolkit/design.h"

class QPushButton;
class QTabWidget;

namespace graphe {

class CircuitsTab;
class LevelsTab;
class MessageBoxes;
class PathTab;
class ProgressWindows;
class PropertiesTab;
class ValuePathTab;
struct AnalysisState;
struct GraphStore;
struct ShownResults;

// The analysis window: five tabs, one per exercise, each a class of its own
// with its controls and handlers. Its controls are made anew at each opening;
// its state variables live in the application's AnalysisState and so outlive
// it. The tabs' signals come out of the window.
class f_analyse : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"b_revenir", ControlKind::Button, "<----   &Retour       ", {600, 6120, 1695, 495}, nullptr, 0},
        {"SSTab1", ControlKind::TabContainer, "", {120, 480, 8535, 5415}, nullptr, 0},
    };
    static constexpr const char* kTabCaptions[5] = {"TP 1  ---> N° 1", "  TP 1 ---> N° 2", "TP 2 ---> N° 1",
                                                    "TP 2 ---> N° 2", "TP 2 --> N° 3-4"};

    f_analyse(GraphStore& store, AnalysisState& state, MessageBoxes& boxes, ProgressWindows& progress);

    // The circuit line under the mouse, else the one selected on the
    // circuits tab, and the paths of Text19 ... Text21, as shown
    // (B-PICTURE-CIRCUIT-ROWS).
    ShownResults shown_results() const;
    // The tab shown, 0 for the first.
    int shown_tab() const;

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

    // What each tab shows, as it shows it.
    void propertiesShown(const QStringList& answers);
    void pathTested(const QStringList& answers);
    void circuitsListed(const QString& count);
    void circuitHovered(const QString& line);
    void circuitChosen(const QString& line);
    void levelsShown();
    void pathsShown(const QStringList& paths);
    // What the answers were made from, and the tab shown, for an explanation.
    void tabShown(int index);
    void pathBoxesTested(const QStringList& boxes);
    void valuePathsAsked(bool greatest, const QString& first, const QString& second);

private:
    void b_revenir_Click();
    void Ouvrir_Analyse();
    void add_tabs();
    void forward_signals();
    void read_for_screen_readers();
    // Says the answers and leaves them as the description of the button
    // that brought them.
    void say_answers(QPushButton* button, const QString& text);

    GraphStore& store_;
    AnalysisState& state_;
    MessageBoxes& boxes_;
    ProgressWindows& progress_;

    QPushButton* b_revenir;
    QTabWidget* SSTab1;
    PropertiesTab* properties_;
    PathTab* path_;
    CircuitsTab* circuits_;
    LevelsTab* levels_;
    ValuePathTab* value_path_;
};

}  // namespace graphe
