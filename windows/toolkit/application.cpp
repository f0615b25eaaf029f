/*
 * Moves the user from window to window while the graph store and the analysis and editor states
 * stay in one object, handed to each window it makes. A change of window shows the new one before
 * closing the old one, because Qt ends the run once no window is left open. No list of windows is
 * kept: the destructor and quit_now() find them among the top-level widgets by their
 * delete-on-close attribute.
 */
#include "windows/toolkit/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "model/valeur_texte.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/f_analyse.h"
#include "windows/f_matrice.h"
#include "windows/toolkit/layout.h"

namespace graphe {

GraphApplication::GraphApplication(MessageBoxes& boxes) : boxes_(boxes) {}

GraphApplication::~GraphApplication() {
    // Windows still open (tests end with some) refer to this object.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) delete w;
}

AnalysisState& GraphApplication::analysis_state() {
    if (!analysis_) analysis_ = std::make_unique<AnalysisState>();
    return *analysis_;
}

Form2* GraphApplication::show_menu() {
    auto* menu = new Form2(*this);
    menu->show();
    return menu;
}

QWidget* GraphApplication::leave_menu(QWidget* menu, MenuTarget target) {
    QWidget* next = nullptr;
    switch (target) {
        case MenuTarget::Form1:
            next = new Form1(*this);
            break;
        case MenuTarget::Form4:
            next = new Form4(*this);
            break;
        case MenuTarget::f_analyse:
            next = new f_analyse(*this);
            break;
    }
    next->show();
    menu->close();
    return next;
}

Form2* GraphApplication::return_to_menu(QWidget* window) {
    Form2* menu = show_menu();
    menu->Text1->setText(qs(integer_text(store_.Nb_Sommets)));
    menu->Text1->setEnabled(false);
    window->close();
    return menu;
}

f_matrice* GraphApplication::show_value_editor() {
    // A QPointer turns null when its window is deleted, so an editor closed earlier is made anew
    // here instead of being reached through a dead pointer.
    if (!editor_) editor_ = new f_matrice(*this);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    return editor_;
}

void GraphApplication::quit_now() {
    quit_requested_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose)) {
            // Hiding takes effect at once; deletion waits for the event loop, since the window
            // whose handler led here may still be running.
            w->hide();
            w->deleteLater();
        }
    QCoreApplication::exit(0);
}

}  // namespace graphe
