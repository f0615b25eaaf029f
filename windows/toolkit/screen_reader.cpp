#include "windows/toolkit/screen_reader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace graphe {
namespace {

// The window's voice: an object of the notification role, of no size and
// never painted, named by what is to be said and shown again to say it.
// Orca 43 speaks a notification as it shows; a description or a name that
// changes reaches it from Qt 6.4 without its text (the event carries the
// object), and it then says nothing (B-SCREEN-READER-TOLD).
constexpr const char* kAnnouncer = "graphe_announcer";

// The stack of a tab container's pages: Orca would say "panneau superposé"
// each time the focus enters a page; as a filler it says nothing of it.
constexpr const char* kQuietStack = "graphe_quiet_stack";

QAccessibleInterface* notification_factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (object->objectName() == QLatin1String(kAnnouncer))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (object->property(kQuietStack).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    return nullptr;
}

void install_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(notification_factory);
        return true;
    }();
    (void)installed;
}

QWidget* announcer(QWidget* window) {
    if (auto* voice = window->findChild<QWidget*>(kAnnouncer, Qt::FindDirectChildrenOnly)) return voice;
    install_factory();
    auto* voice = new QWidget(window);
    voice->setObjectName(kAnnouncer);
    voice->setGeometry(0, 0, 0, 0);
    voice->setFocusPolicy(Qt::NoFocus);
    voice->setAttribute(Qt::WA_TransparentForMouseEvents);
    return voice;
}

// The caret of a text field moves as it takes the focus, and Qt tells that
// before the focus itself: Orca then takes the caret's move for the focus,
// silently, and says nothing when the focus comes. The caret's news of a
// field whose focus is not yet told is dropped; the focus, told next, says
// where the caret is anyway (B-FOCUS-BEFORE-CARET).
QPointer<QObject> told_focus;

void forward(QAccessibleEvent* event);

void focus_first(QAccessibleEvent* event) {
    QObject* object = event->object();
    const QAccessible::Event type = event->type();
    if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
        qobject_cast<QLineEdit*>(object) && static_cast<QWidget*>(object)->hasFocus() && told_focus != object)
        return;
    // A field that lost the focus again before Qt told it got it (its
    // leave check put the focus back where it was): the screen reader would
    // name it while the focus is elsewhere.
    if (type == QAccessible::Focus && qobject_cast<QLineEdit*>(object) && !static_cast<QWidget*>(object)->hasFocus())
        return;
    if (type == QAccessible::Focus) told_focus = object;
    forward(event);
}

// On to the platform's bridge, which gets the events while no handler is in.
void forward(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(focus_first);
}

}  // namespace

void tell_focus_first() {
    static const bool installed = [] {
        QAccessible::installUpdateHandler(focus_first);
        return true;
    }();
    (void)installed;
}

void announce(QWidget* window, const QString& text) {
    QWidget* voice = announcer(window);
    voice->hide();
    voice->setAccessibleName(text);
    voice->show();
}

QString arc_words(int from, int to, const QString& value) {
    return QStringLiteral("%1 vers %2 : %3").arg(from).arg(to).arg(value);
}

QString answer_words(const QString& line) {
    QString text = line;
    static const QRegularExpression arrow(QStringLiteral("-+>"));
    text.replace(arrow, QStringLiteral(" vers "));
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    static const QRegularExpression between(QStringLiteral(" - "));
    text.replace(between, QStringLiteral(", "));
    return text.simplified();
}

void read_tabs(QTabWidget* tabs, const QString& name, std::initializer_list<const char*> tab_names) {
    install_factory();
    tabs->setAccessibleName(name);
    int k = 0;
    for (const char* tab : tab_names) tabs->tabBar()->setAccessibleTabName(k++, QString::fromUtf8(tab));
    if (auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stack->setProperty(kQuietStack, true);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs](int index) {
        const QWidget* page = tabs->widget(index);
        if (!page) return;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            QAccessible::State shown;
            shown.invisible = true;
            QAccessibleStateChangeEvent told(w, shown);
            QAccessible::updateAccessibility(&told);
        }
    });
}

bool screen_reader_assumed = false;

void assume_screen_reader(bool present) { screen_reader_assumed = present; }

void reach_answers_by_tab(QWidget* after, std::initializer_list<QWidget*> answers) {
    if (!QAccessible::isActive() && !screen_reader_assumed) return;
    QWidget* previous = after;
    for (QWidget* answer : answers) {
        if (!answer->isEnabled()) {
            QPalette p = answer->palette();
            for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Window})
                for (auto group : {QPalette::Active, QPalette::Inactive})
                    p.setColor(group, role, p.color(QPalette::Disabled, role));
            answer->setPalette(p);
            if (auto* field = qobject_cast<QLineEdit*>(answer)) field->setReadOnly(true);
            answer->setEnabled(true);
        }
        answer->setFocusPolicy(Qt::TabFocus);
        if (previous) QWidget::setTabOrder(previous, answer);
        previous = answer;
    }
}

QString caption_words(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Arrows, and runs of dashes or dots; a dash inside a word stays.
    static const QRegularExpression drawing(QStringLiteral("[-=.]*[<>]+[-=.]*|[-=.]{2,}"));
    text.replace(drawing, QStringLiteral(" "));
    return text.simplified();
}

void name_by_caption_words(QWidget* control) {
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
    QString words = caption_words(caption);
    // An arrow alone stands between two fields: "vers".
    if (words.isEmpty() && caption.contains(QLatin1Char('>'))) words = QStringLiteral("vers");
    if (words != caption.simplified().remove(QLatin1Char('&'))) control->setAccessibleName(words);
}

}  // namespace graphe
