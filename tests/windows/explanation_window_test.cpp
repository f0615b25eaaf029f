#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include "analysis/explanations/explanation.h"
#include "tests/support/window_test_support.h"
#include "windows/explanation_window.h"

namespace graphe::testing {
namespace {

ExplanationText two_paragraphs() {
    ExplanationText t;
    t.add("Propriétés du graphe");
    t.add("L'arc 1 → 2 existe, mais pas l'arc 2 → 1.");
    return t;
}

TEST(ExplanationWindowTest, ReadOnlyTextCopiedWholeOrSelectedAndEscapeCloses) {
    QPointer<ExplanationWindow> w = new ExplanationWindow;
    w->show_text(two_paragraphs());
    w->show();
    activate(w);
    EXPECT_EQ(w->windowTitle(), "Explications...");
    auto* text = control<QPlainTextEdit>(w, "explanation_text");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->accessibleName(), "Explication des réponses de l'onglet affiché");
    EXPECT_EQ(w->text(), "Propriétés du graphe\n\nL'arc 1 → 2 existe, mais pas l'arc 2 → 1.");
    EXPECT_EQ(QApplication::focusWidget(), text);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), w->text()) << "nothing selected: the whole text";

    QTextCursor cursor = text->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    clipboard->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "Propriétés du graphe") << "the selection";

    // The same text again keeps the selection.
    w->show_text(two_paragraphs());
    EXPECT_TRUE(text->textCursor().hasSelection());

    press(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << "Escape closes it";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

}  // namespace
}  // namespace graphe::testing
