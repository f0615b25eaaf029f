#include <QApplication>

#include "app/navigator.h"
#include "windows/toolkit/look.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    // The run ends when its last window closes; the windows show their
    // successor before they close, so moving between them never ends it.
    QApplication::setQuitOnLastWindowClosed(true);
    graphe::setup_look(qt);
    graphe::QtMessageBoxes boxes;
    graphe::QtProgressWindows progress;
    graphe::Navigator navigator(boxes, progress);
    navigator.show_menu();
    return qt.exec();
}
