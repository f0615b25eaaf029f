#include <QApplication>

#include "windows/toolkit/application.h"
#include "windows/toolkit/look.h"
#include "windows/toolkit/message_boxes.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    graphe::setup_look(qt);
    graphe::QtMessageBoxes boxes;
    graphe::GraphApplication app(boxes);
    app.show_menu();
    return qt.exec();
}
