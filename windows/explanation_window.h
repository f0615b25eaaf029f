#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QPlainTextEdit;

namespace graphe {

struct ExplanationText;

// "Explications...": in words, why the tab shown in the analysis window
// answers as it does. Read-only text that can be selected; Ctrl+C copies the
// selection, or the whole text when nothing is selected; Escape closes it
// (B-EXPLANATION-WINDOW).
// "Expliquer", with which the analysis window asks for the explanation:
// Ctrl+E anywhere in the window and an entry of its context menu. It adds no
// control.
QAction* add_explanation_entry(QWidget* window);

class ExplanationWindow : public QWidget {
    Q_OBJECT
public:
    ExplanationWindow();

    // Shows the text; the same text again leaves the selection and the
    // scrolling as they are.
    void show_text(const ExplanationText& text);
    QString text() const;

private:
    void copy_text();

    QPlainTextEdit* text_;
    QAction* copy_;
    QAction* close_;
};

}  // namespace graphe
