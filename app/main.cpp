#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStandardPaths>

#include "app/navigator.h"
#include "windows/Form2.h"
#include "windows/toolkit/look.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("graphe");
    QApplication::setApplicationVersion(GRAPHE_VERSION);
    // Desktops match the running windows to the menu entry and its icon by it.
    QGuiApplication::setDesktopFileName(GRAPHE_APP_ID);
    QIcon icon;
    // The sizes of packaging/icons/sizes.txt, given by the build.
    for (int size : {GRAPHE_ICON_SIZES})
        icon.addFile(QString(":/icons/hicolor/%1x%1/apps/" GRAPHE_APP_ID ".png").arg(size));
    QApplication::setWindowIcon(icon);
    // The run ends when its last window closes; the windows show their
    // successor before they close, so moving between them never ends it.
    QApplication::setQuitOnLastWindowClosed(true);
    graphe::setup_look(qt);
    graphe::QtMessageBoxes boxes;
    graphe::QtProgressWindows progress;
    graphe::Navigator navigator(boxes, progress);
    navigator.keep_session_in(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // One optional graph file: `graphe exercice.gv` opens it over the menu.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Graphes orientés, pour les exercices."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("fichier"), QStringLiteral("Un graphe DOT ou GraphML à ouvrir."),
                                    QStringLiteral("[fichier]"));
    arguments.process(qt);
    graphe::Form2* menu = navigator.show_menu();
    if (!arguments.positionalArguments().isEmpty())
        navigator.open_file(arguments.positionalArguments().constFirst(), menu);
    return qt.exec();
}
