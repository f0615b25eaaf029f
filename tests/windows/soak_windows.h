// The open windows as the soak sees them, and the events it draws for them.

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
#include "tests/windows/soak_seams.h"
#include "windows/Form1.h"
#include "windows/explanation_window.h"
#include "windows/picture_window.h"
#include "windows/toolkit/file_dialogs.h"

namespace graphe::testing::soak {

// count_text takes one of these for 22 draws in 100; the other 78 give plain numbers from 1 to 99.
const char* const kCountTexts[] = {"", "0", "-3", ".4", ".5", " ", "3a", "1e", "&H", "+4", "9,", "ab", " 5", "07"};
const char* const kFieldTexts[] = {"",   "0",  "1",  "2",   "3",  "4", "5",  "6",  "7",  "9",  "12", "99",
                                   "-3", ".4", ".6", "1.5", "3a", "x", "&H", "1e", " 2", "+1", "03", "-"};

std::string count_text(const Draws& d);
bool is_program_window(const QWidget* w);
std::vector<QWidget*> open_windows();
std::string name_of(const QWidget* w);
std::vector<QWidget*> clickable(QWidget* w);
bool leaves(const QWidget* c);
int weight(const QWidget* c);

// One of `items`, each as often as its weight says; none when all weigh 0.
template <class T>
T* pick_weighted(std::uint32_t draw, const std::vector<T*>& items) {
    // The weights are laid end to end and the draw falls on one: with weights 10, 4 and 2 and a
    // draw of 29, at starts at 29 % 16 = 13, drops to 3, then to -1, and the second item is
    // returned.
    int total = 0;
    for (const T* item : items) total += weight(item);
    // Also covers an empty list, and keeps the modulo below from dividing by zero.
    if (total == 0) return nullptr;
    int at = static_cast<int>(draw % static_cast<std::uint32_t>(total));
    for (T* item : items)
        if ((at -= weight(item)) < 0) return item;
    // Not reached while weights stay the same between the two loops, since at starts below total.
    return items.back();
}

template <class C>
std::vector<C*> of_kind(const std::vector<QWidget*>& widgets) {
    // Keeps the order of widgets, so a replayed draw lands on the same one.
    std::vector<C*> found;
    for (QWidget* w : widgets)
        if (auto* c = qobject_cast<C*>(w)) found.push_back(c);
    return found;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string name;
};

// The window is read only for the captions of its visible buttons, which the Alt draws need, 115
// in 1000.
Key pick_key(const Draws& d, QWidget* window);
// Row and column are drawn apart; 0 is the header, given for one draw in ten and for an empty
// grid.
std::pair<int, int> pick_cell(const Draws& d, const MatrixGrid* grid);

// What an event broke, the first few of it.
class Findings {
public:
    std::ostream& add() {
        // Findings past the sixth are counted but written to ignored_, so a caller can stream its
        // text without checking the limit.
        if (++count_ > 1 && count_ <= kShown) text_ << "; ";
        return count_ <= kShown ? text_ : ignored_;
    }
    std::string text() const {
        // Eight findings give the first six, then "; and 2 more".
        return count_ <= kShown ? text_.str() : text_.str() + "; and " + std::to_string(count_ - kShown) + " more";
    }

private:
    static constexpr int kShown = 6;
    int count_ = 0;
    std::ostringstream text_;
    std::ostringstream ignored_;
};

// Only builds the path: nothing is created, and the final XXXXXX is the pattern QTemporaryDir
// replaces.
QString soak_folder();

}  // namespace graphe::testing::soak
