#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "windows/toolkit/look.h"

// Window tests run on the offscreen platform: no display is needed, and no
// message box ever waits for a person (every box goes through the seam).
namespace {

// The offscreen platform says so each time a window is raised or a menu
// pops up; nothing else it prints is dropped.
QtMessageHandler default_handler = nullptr;
void quiet_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support raise()") ||
        message.startsWith("This plugin does not support grabbing the keyboard"))
        return;
    default_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    default_handler = qInstallMessageHandler(quiet_handler);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    graphe::setup_look(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
