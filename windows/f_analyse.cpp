#include "windows/f_analyse.h"

#include <QEvent>
#include <QTabWidget>

#include "windows/toolkit/application.h"

namespace graphe {

f_analyse::f_analyse(GraphApplication& app) : QWidget(nullptr), app_(app), state_(app.analysis_state()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Analyse...");
}

void f_analyse::b_revenir_Click() { app_.return_to_menu(this); }
void f_analyse::b_test_Click() {}
bool f_analyse::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
void f_analyse::Ouvrir_Analyse() {}
void f_analyse::build_controls() {}

}  // namespace graphe
