#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "entry/geometry.h"

class QWidget;
class QLabel;
class QPushButton;
class QLineEdit;
class QGroupBox;
class QFrame;

namespace graphe {

// 1440 twips an inch, 96 logical pixels an inch: 15 twips a pixel, rounded
// down so that a 250-twip grid cell is 16 pixels.
constexpr int px(int twips) { return twips >= 0 ? twips / 15 : -((-twips + 14) / 15); }

inline QRect twips_rect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// RGB 128, 128, 255: a cell or label that holds something.
inline QColor light_blue() { return QColor(128, 128, 255); }
// The system colour of window backgrounds.
QColor window_background();

void place(QWidget* w, int left, int top, int width, int height);
inline void place(QWidget* w, const TwipsRect& r) { place(w, r.left, r.top, r.width, r.height); }
void set_client_size(QWidget* window, int width, int height);
// The window's outer size, its frame included: the client area is that less
// the frame the window really has, none without a window manager. The frame
// is known once the window is shown; the size is set again when it becomes
// known or changes (B-OUTER-SIZES).
void set_outer_size(QWidget* window, int width, int height);
void set_background(QWidget* w, const QColor& colour);

// Controls as the windows are designed: each is given its design name as
// object name, captions are shown as written, an '&' in a button's caption
// marks its access key.
QLabel* make_label(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                   int height, bool single_border = false);
QPushButton* make_button(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                         int height);
QLineEdit* make_text_box(QWidget* parent, const char* name, int left, int top, int width, int height,
                         int max_length = 0);
QGroupBox* make_frame(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                      int height);

// Long runs of dashes are wider in this font than in the one the windows
// were drawn for: such a caption closes up its letters (down to 80%) to fit.
void fit_caption(QLabel* label);

// A screen reader reads the answer label with its question: the question's
// caption without its arrow, as the answer's description.
void read_with_question(QLabel* answer, const QLabel* question);

// Chains the keyboard focus through the widgets in the order given.
void set_tab_order(std::initializer_list<QWidget*> order);

}  // namespace graphe
