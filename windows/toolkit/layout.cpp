#include "windows/toolkit/layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcutEvent>

#include "windows/toolkit/screen_reader.h"

namespace graphe {

QColor window_background() { return QApplication::palette().color(QPalette::Base); }

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_rect(left, top, width, height));
}

void set_client_size(QWidget* window, int width, int height) { window->resize(px(width), px(height)); }

namespace {

// Keeps a window's outer size while its frame is not known: the window
// manager gives the frame after the window is shown, and tells of it by
// moving or resizing the window. A size the user gives keeps its frame and
// is left as it is.
class OuterSize final : public QObject {
public:
    explicit OuterSize(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    void set(QWidget* window, QSize outer) {
        outer_ = outer;
        frame_ = QSize(-1, -1);
        fit(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize) fit(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void fit(QWidget* window) {
        const QSize frame = window->frameGeometry().size() - window->size();
        if (frame == frame_) return;
        frame_ = frame;
        window->resize(outer_ - frame);
    }

    QSize outer_;
    QSize frame_{-1, -1};
};

}  // namespace

void set_outer_size(QWidget* window, int width, int height) {
    OuterSize* keeper = nullptr;
    for (QObject* child : window->children())
        if (auto* found = dynamic_cast<OuterSize*>(child)) keeper = found;
    if (!keeper) keeper = new OuterSize(window);
    keeper->set(window, QSize(px(width), px(height)));
}

void set_background(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* make_label(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                   int height, bool single_border) {
    auto* label = new QLabel(qs(caption), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (single_border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    place(label, left, top, width, height);
    return label;
}

namespace {

// A button whose access key clicks it at once (B-ACCESS-KEY-AT-ONCE).
class AccessKeyButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();
            return true;
        }
        return QPushButton::event(event);
    }
};

}  // namespace

QPushButton* make_button(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                         int height) {
    auto* button = new AccessKeyButton(qs(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    place(button, left, top, width, height);
    return button;
}

QLineEdit* make_text_box(QWidget* parent, const char* name, int left, int top, int width, int height, int max_length) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (max_length > 0) box->setMaxLength(max_length);
    box->setTextMargins(0, 0, 0, 0);
    tell_focus_first();
    place(box, left, top, width, height);
    return box;
}

QGroupBox* make_frame(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                      int height) {
    auto* frame = new QGroupBox(qs(caption), parent);
    frame->setObjectName(name);
    place(frame, left, top, width, height);
    return frame;
}

// Some captions are long runs of dashes, wider in this font than in the one
// the window was drawn for: the letters of such a caption close up until it
// fits its label, not beyond what stays readable (B-DASH-CAPTIONS).
void fit_caption(QLabel* label) {
    const int room = label->contentsRect().width();
    // Starts again from normal spacing: a label's caption may change.
    QFont font = label->font();
    for (int spacing = 100; spacing >= 80; spacing -= 2) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) break;
    }
    label->setFont(font);
}

void read_with_question(QLabel* answer, const QLabel* question) {
    QString text = question->text();
    qsizetype end = text.size();
    while (end > 0 && QStringLiteral(" ->:").contains(text[end - 1])) --end;
    answer->setAccessibleDescription(text.left(end));
}

void set_tab_order(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace graphe
