#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "windows/toolkit/look.h"

// Window tests run on the offscreen platform: no display is needed, and no
// message box ever waits for a person (every box goes through the seam).
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    graphe::setup_look(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
