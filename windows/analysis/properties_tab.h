#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

#include "windows/toolkit/design.h"

class QLabel;

namespace graphe {

struct AnalysisState;
struct GraphStore;

// "TP 1  ---> N° 1": the four properties of the graph, answered when the
// window opens.
class PropertiesTab : public QWidget {
    Q_OBJECT
public:
    static constexpr ControlDesign kDesign[] = {
        {"Label1", ControlKind::Label, "a- Symétries     ---------------------->", {360, 1080, 2535, 255}, nullptr, 0},
        {"Label2", ControlKind::Label, "Label2", {3960, 1080, 855, 255}, nullptr, 0},
        {"Label3", ControlKind::Label, "b- Antisymétrique  ------------------>", {360, 1920, 2535, 255}, nullptr, 0},
        {"Label4", ControlKind::Label, "Label4", {3960, 1920, 735, 255}, nullptr, 0},
        {"Label5", ControlKind::Label, "c- Fortement connexe  ----------->", {360, 2760, 2535, 255}, nullptr, 0},
        {"Label6", ControlKind::Label, "Label6", {3960, 2760, 1095, 255}, nullptr, 0},
        {"Label7", ControlKind::Label, "d- Graphe  complet  --------------->", {360, 3720, 2415, 255}, nullptr, 0},
        {"Label8", ControlKind::Label, "Label8", {3960, 3720, 855, 255}, nullptr, 0},
    };

    PropertiesTab(GraphStore& store, AnalysisState& state);

    // Proprietes_Graphe, its four answers into Label2, Label4, Label6, Label8.
    void show_properties();

signals:
    // The four answers, a- to d-, as shown.
    void answersShown(const QStringList& answers);

private:
    GraphStore& store_;
    AnalysisState& state_;
    std::array<QLabel*, 4> questions_;
    std::array<QLabel*, 4> answers_;
};

}  // namespace graphe
