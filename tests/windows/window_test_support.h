#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "windows/Form2.h"
#include "windows/f_analyse.h"
#include "windows/toolkit/application.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/message_boxes.h"
#include "windows/toolkit/progress_windows.h"

namespace graphe::testing {

// Answers message boxes from a script and records every box shown. A box
// that nobody scripted is answered OK (or No) and recorded, so a test sees it.
class ScriptedBoxes final : public MessageBoxes {
public:
    Answer show(QWidget*, const Message& message) override {
        shown.push_back(message);
        if (on_show) on_show(message);
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }

    std::vector<Message> shown;
    std::deque<Answer> answers;
    std::function<void(const Message&)> on_show;
};

// Follows long computations without a window: records what the window would
// say and, when told to, cancels at once. Only a computation still running
// after `wait` is followed, so a quick one is never seen.
class ScriptedProgress final : public ProgressWindows {
public:
    std::chrono::milliseconds delay() const override { return wait; }
    void follow(QWidget*, LongTask& task) override {
        shown.push_back(task.progress_text());
        if (cancel) task.cancel();
        while (!task.wait_for(std::chrono::seconds(1))) {}
    }

    std::chrono::milliseconds wait{std::chrono::seconds(10)};
    bool cancel = false;
    std::vector<std::string> shown;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<GraphApplication>(boxes);
        app->use_progress(progress);
    }
    void TearDown() override {
        app.reset();
        QApplication::processEvents();
    }

    // The one open top-level window of type W, or nullptr.
    template <class W>
    static W* find_window() {
        W* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cast = qobject_cast<W*>(w); cast && cast->isVisible()) {
                EXPECT_EQ(found, nullptr) << "two windows of the same kind are open";
                found = cast;
            }
        return found;
    }

    static int visible_windows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) ++n;
        return n;
    }

    static void click(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }

    static void type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    // The analysis window opened from the menu with the store's count, active
    // (so that focus moves inside it send their events as a user's would), on
    // the tab given.
    f_analyse* open_analysis(int tab = 0) {
        Form2* menu = app->show_menu();
        menu->Text1->setText(QString::number(app->store().Nb_Sommets));
        click(menu->b_analyse);
        f_analyse* w = find_window<f_analyse>();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->SSTab1->setCurrentIndex(tab);
        QApplication::processEvents();
        return w;
    }

    // The store holds exactly these arcs on n vertices.
    void set_arcs(int n, std::initializer_list<std::pair<int, int>> arcs) {
        GraphStore& g = app->store();
        g.Nb_Sommets = static_cast<Int16>(n);
        g.Mat_Adj = {};
        for (auto [i, j] : arcs) g.Mat_Adj[i][j] = 1;
    }

    std::string last_prompt() const { return boxes.shown.empty() ? std::string() : boxes.shown.back().prompt; }

    ScriptedBoxes boxes;
    ScriptedProgress progress;
    std::unique_ptr<GraphApplication> app;
};

}  // namespace graphe::testing
