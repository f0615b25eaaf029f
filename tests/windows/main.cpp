#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "windows/toolkit/look.h"

// Graphviz 2.42 loses the text of its plugin configuration once per context,
// and the picture of the graph makes one context for the run: a sanitized run
// is to report any other leak, not that one. Graphviz has no frame pointers:
// only the slow unwinder finds gvconfig on the stack.
extern "C" const char* __lsan_default_suppressions() { return "leak:gvconfig\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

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
