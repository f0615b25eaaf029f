#include "windows/toolkit/screen_reader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace graphe {
namespace {

// The window's voice: an object of the notification role, of no size and
// never painted, named by what is to be said and shown again to say it.
// Orca 43 speaks a notification as it shows; a description or a name that
// changes reaches it from Qt 6.4 without its text (the event carries the
// object), and it then says nothing (B-SCREEN-READER-TOLD).
constexpr const char* kAnnouncer = "graphe_announcer";

QAccessibleInterface* notification_factory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(kAnnouncer))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

QWidget* announcer(QWidget* window) {
    if (auto* voice = window->findChild<QWidget*>(kAnnouncer, Qt::FindDirectChildrenOnly)) return voice;
    static const bool installed = [] {
        QAccessible::installFactory(notification_factory);
        return true;
    }();
    (void)installed;
    auto* voice = new QWidget(window);
    voice->setObjectName(kAnnouncer);
    voice->setGeometry(0, 0, 0, 0);
    voice->setFocusPolicy(Qt::NoFocus);
    voice->setAttribute(Qt::WA_TransparentForMouseEvents);
    return voice;
}

class FocusFirst final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QAccessibleEvent focus(static_cast<QWidget*>(watched), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        return false;
    }
};

}  // namespace

void tell_focus_first(QWidget* field) { field->installEventFilter(new FocusFirst(field)); }

void announce(QWidget* window, const QString& text) {
    QWidget* voice = announcer(window);
    voice->hide();
    voice->setAccessibleName(text);
    voice->show();
}

QString arc_words(int from, int to, const QString& value) {
    return QStringLiteral("%1 vers %2 : %3").arg(from).arg(to).arg(value);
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
    const QString words = caption_words(caption);
    if (words != caption.simplified().remove(QLatin1Char('&'))) control->setAccessibleName(words);
}

}  // namespace graphe
