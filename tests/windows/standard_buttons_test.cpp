// The buttons of the program's boxes and of its progress window on a machine
// without Qt's French catalogue: this executable loads no translator.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

namespace graphe {
namespace {

// Sorted, as std::string so that a failure prints them readably.
std::vector<std::string> texts(const QList<QAbstractButton*>& buttons) {
    std::vector<std::string> out;
    for (QAbstractButton* b : buttons) out.push_back(b->text().toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StandardButtons, NoCatalogueIsLoaded) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Yes");
}

TEST(StandardButtons, MessageBoxesSayOuiNonAndOk) {
    const auto question =
        make_message_box(nullptr, {"Etes vous sur de vouloir QUITTER ?", "Quitter", Icon::None, Buttons::YesNo});
    EXPECT_EQ(texts(question->buttons()), (std::vector<std::string>{"&Non", "&Oui"}));
    ASSERT_NE(question->button(QMessageBox::Yes), nullptr);
    EXPECT_EQ(question->button(QMessageBox::Yes)->text().toStdString(), "&Oui");
    EXPECT_EQ(question->button(QMessageBox::No)->text().toStdString(), "&Non");

    const auto warning =
        make_message_box(nullptr, {"il faut rentrer le nombre de sommet", "Attention!!!", Icon::Stop, Buttons::Ok});
    EXPECT_EQ(texts(warning->buttons()), std::vector<std::string>{"OK"});
    ASSERT_NE(warning->button(QMessageBox::Ok), nullptr);
}

// Ends once the progress window has been looked at; should it never show,
// after 60 s, a guard against a hang only.
class TaskUntilSeen final : public LongTask {
public:
    explicit TaskUntilSeen(const std::vector<std::string>& seen) : seen_(seen) {}
    bool wait_for(std::chrono::milliseconds) override {
        return !seen_.empty() || std::chrono::steady_clock::now() >= guard_;
    }
    std::string progress_text() const override { return "1 circuit"; }
    void cancel() override {}

private:
    const std::vector<std::string>& seen_;
    const std::chrono::steady_clock::time_point guard_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
};

TEST(StandardButtons, ProgressWindowSaysAnnuler) {
    std::vector<std::string> seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible())
                for (QPushButton* b : w->findChildren<QPushButton*>()) seen.push_back(b->text().toStdString());
        if (!seen.empty()) look.stop();
    });
    look.start(10);
    TaskUntilSeen task(seen);
    QtProgressWindows().follow(nullptr, task);
    EXPECT_EQ(seen, std::vector<std::string>{"Annuler"});
}

}  // namespace
}  // namespace graphe

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
