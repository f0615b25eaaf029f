// The seams of the soak: message boxes, progress windows and file dialogs
// answered as each event's random draws say.

#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/circuits.h"
#include "analysis/explanations/tab_explanation.h"
#include "analysis/levels.h"
#include "analysis/path_test.h"
#include "analysis/properties.h"
#include "analysis/value_path.h"
#include "entry/adjacency_matrix.h"
#include "entry/successor_list.h"
#include "entry/value_editor.h"
#include "files/graph_file.h"
#include "model/valeur_texte.h"
#include "tests/support/test_scale.h"
#include "tests/support/window_test_support.h"
#include "windows/Form1.h"
#include "windows/explanation_window.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"

namespace graphe::testing::soak {

using std::chrono::milliseconds;

// The random draws of one event, taken before it whatever it turns out to
// be, so that a replay stays in step even where a window differs.
struct Draws {
    std::array<std::uint32_t, 6> r;
    // Yes or No for each Yes/No box of the event, and Yes, No or Cancel
    // for each question on unsaved changes, two bits each.
    std::uint32_t answers;
    // The paths given to the file dialogs of the event, four bits each.
    std::uint32_t files;
    bool cancel_search;

    std::uint32_t pick(int k, std::size_t n) const { return n == 0 ? 0 : r[k] % static_cast<std::uint32_t>(n); }
    bool chance(int k, int percent) const { return static_cast<int>(r[k] % 100) < percent; }
};

// Every box shown is answered, OK or Yes / No as the event's draws say, and
// told to the event log.
class RandomBoxes final : public MessageBoxes {
public:
    Answer show(QWidget*, const Message& message) override {
        ++shown;
        Answer a = Answer::Ok;
        if (message.buttons == Buttons::YesNo) {
            a = (answers_ & 3u) < 2 ? Answer::Yes : Answer::No;
            answers_ >>= 2;
        } else if (message.buttons == Buttons::YesNoCancel) {
            const Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel, Answer::No};
            a = answers[answers_ & 3u];
            answers_ >>= 2;
            unsaved_yes = unsaved_yes || a == Answer::Yes;
        }
        if (message.buttons == Buttons::YesNo) yes_no.emplace_back(message.prompt, a == Answer::Yes);
        said.push_back("box '" + message.prompt + "' answered " +
                       (a == Answer::Ok    ? "OK"
                        : a == Answer::Yes ? "Yes"
                        : a == Answer::No  ? "No"
                                           : "Cancel"));
        return a;
    }
    void next_event(const Draws& d) {
        answers_ = d.answers;
        yes_no.clear();
        unsaved_yes = false;
    }
    // Whether the question of this event was answered Yes; nothing when it
    // was not asked.
    std::optional<bool> answer_to(const std::string& prompt) const {
        for (const auto& [asked, yes] : yes_no)
            if (asked == prompt) return yes;
        return std::nullopt;
    }

    long shown = 0;
    // The question on unsaved changes was answered Yes in this event.
    bool unsaved_yes = false;
    // The boxes of the event going on.
    std::vector<std::string> said;

private:
    std::uint32_t answers_ = 0;
    std::vector<std::pair<std::string, bool>> yes_no;
};

// Every search is followed, as if it lasted: cancelled at once, or left to
// run when the graph's search is short by its count of calls (never by the
// clock), so that no event hangs on a dense graph. (A search that ends
// before it is followed runs to its end whatever the draw: the one way a
// replay can part from its run.)
class RandomProgress final : public ProgressWindows {
public:
    milliseconds delay() const override { return milliseconds(0); }
    void follow(QWidget*, LongTask& task) override {
        ++followed;
        const bool too_long = !cancel_ && search_is_short && !search_is_short();
        if (cancel_ || too_long) task.cancel();
        cancelled = cancelled || cancel_ || too_long;
        // A hang guard, not a measure: a short search or a cancel ends soon.
        for (int k = 0; k < 60 && !task.wait_for(milliseconds(1000)); ++k) {}
        if (!task.wait_for(milliseconds(0))) ADD_FAILURE() << "a search still runs after 60 s";
        said.push_back(cancel_ ? "search cancelled" : too_long ? "search cancelled, too long" : "search ran");
    }
    void next_event(const Draws& d) {
        cancel_ = d.cancel_search;
        cancelled = false;
    }

    // Whether the store's circuit search is short enough to be left to run.
    std::function<bool()> search_is_short;
    long followed = 0;
    // A search of this event was cancelled: it changed nothing.
    bool cancelled = false;
    std::vector<std::string> said;

private:
    bool cancel_ = false;
};

// The file dialogs, answered with paths in the soak's folder: files the
// program saved there (GraphML or DOT by their names), garbage, a missing
// file, a folder that does not exist, or cancelled. Nothing is saved over
// the garbage.
class RandomDialogs final : public FileDialogs {
public:
    static constexpr const char* kSaved[] = {"graphe.gv", "graphe.graphml", "exercice.dot", "sans-extension"};
    static constexpr const char* kOthers[] = {"illisible.gv", "illisible.graphml", "absent.gv", "absent/graphe.gv"};
    static constexpr const char* kNoFolder[] = {"absent/graphe.gv"};

    explicit RandomDialogs(const QString& folder) : folder_(folder) {}
    QString open_path(QWidget*) override {
        const QString p = next("open", kOthers);
        // What the core reads there now, before the program does.
        if (!p.isEmpty()) offered = open_graph_file(p);
        return p;
    }
    QString save_path(QWidget*, const QString&) override { return next("save", kNoFolder); }
    QString picture_path(QWidget*, const QString&) override { return next_cancelled("picture"); }
    bool choose_printer(QWidget*, QPrinter&) override { return !next_cancelled("printer").isEmpty(); }
    void next_event(const Draws& d) {
        files_ = d.files;
        offered.reset();
    }

    // The file the event's "Ouvrir un graphe..." gave, read by the core.
    std::optional<FileResult> offered;
    std::vector<std::string> said;

private:
    // A file saved twice as often as each other answer, a cancel for the
    // rest of 16.
    template <std::size_t N>
    QString next(const char* dialog, const char* const (&others)[N]) {
        const std::uint32_t k = files_ & 15u;
        files_ >>= 4;
        QString p;
        if (k < std::size(kSaved) * 2)
            p = QDir(folder_).filePath(kSaved[k % std::size(kSaved)]);
        else if (k < std::size(kSaved) * 2 + N)
            p = QDir(folder_).filePath(others[k - std::size(kSaved) * 2]);
        said.push_back(std::string(dialog) + " dialog answered " +
                       (p.isEmpty() ? std::string("Cancel") : QDir(folder_).relativeFilePath(p).toStdString()));
        return p;
    }
    QString next_cancelled(const char* dialog) {
        said.push_back(std::string(dialog) + " dialog answered Cancel");
        return {};
    }

    QString folder_;
    std::uint32_t files_ = 0;
};

}  // namespace graphe::testing::soak
