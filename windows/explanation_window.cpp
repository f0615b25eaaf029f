#include "windows/explanation_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include "analysis/explanations/explanation.h"
#include "windows/toolkit/layout.h"
#include "windows/toolkit/picture_entry.h"

namespace graphe {
namespace {

// On X11 a text field takes Ctrl+E for the end of its line, and the window's
// Ctrl+E would never reach the window from one; End still does that there
// (B-EXPLANATION-WINDOW).
class LetCtrlEThrough : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QAction* add_explanation_entry(QWidget* window) {
    auto* action = new QAction(QStringLiteral("Expliquer"), window);
    action->setObjectName("explanation_entry");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    add_context_entry(window, action);
    auto* through = new LetCtrlEThrough(action);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->installEventFilter(through);
    return action;
}

ExplanationWindow::ExplanationWindow() : QWidget(nullptr) {
    setObjectName("ExplanationWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    // It explains the run's answers, it is no part of the run: the run ends
    // when the last designed window closes (B-EXPLANATION-WINDOW).
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Explications..."));
    resize(620, 460);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("explanation_text");
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(QStringLiteral("Explication des réponses de l'onglet affiché"));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(text_);
    setFocusProxy(text_);

    // The text edit copies a selection itself; the window's Ctrl+C copies
    // the whole text when there is none.
    copy_ = new QAction(QStringLiteral("Copier tout le texte"), this);
    copy_->setObjectName("copy_explanation");
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WindowShortcut);
    addAction(copy_);
    connect(copy_, &QAction::triggered, this, &ExplanationWindow::copy_text);

    close_ = new QAction(this);
    close_->setShortcut(Qt::Key_Escape);
    close_->setShortcutContext(Qt::WindowShortcut);
    addAction(close_);
    connect(close_, &QAction::triggered, this, &QWidget::close);
}

void ExplanationWindow::show_text(const ExplanationText& text) {
    const QString t = qs(text.text());
    if (t == text_->toPlainText()) return;
    text_->setPlainText(t);
}

QString ExplanationWindow::text() const { return text_->toPlainText(); }

void ExplanationWindow::copy_text() {
    const QTextCursor cursor = text_->textCursor();
    QApplication::clipboard()->setText(
        cursor.hasSelection() ? cursor.selectedText().replace(QChar::ParagraphSeparator, '\n') : text_->toPlainText());
}

}  // namespace graphe
