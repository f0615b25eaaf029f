#include <QApplication>

#include "windows/toolkit/application.h"
#include "windows/toolkit/look.h"
#include "windows/toolkit/message_boxes.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    // The run ends when its last window closes; the windows show their
    // successor before they close, so moving between them never ends it.
    QApplication::setQuitOnLastWindowClosed(true);
    graphe::setup_look(qt);
    graphe::QtMessageBoxes boxes;
    graphe::GraphApplication app(boxes);
    app.show_menu();
    return qt.exec();
}
