/*
 * Builds a QMessageBox from a Message and turns the button pressed into an Answer. Building is
 * kept apart from running, so a box can be had without blocking; show owns its box, which is
 * destroyed on return.
 */
#include "windows/toolkit/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "windows/toolkit/layout.h"

namespace graphe {

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const Message& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (message.icon == Icon::Stop) icon = QMessageBox::Critical;
    if (message.icon == Icon::Warning) icon = QMessageBox::Warning;
    auto box =
        std::make_unique<QMessageBox>(icon, qs(message.title), qs(message.prompt), QMessageBox::NoButton, parent);
    // The texts of Qt's French catalogue, given here so that a machine
    // without the catalogue does not show English buttons.
    if (message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel) {
        box->addButton(QMessageBox::Yes)->setText("&Oui");
        box->addButton(QMessageBox::No)->setText("&Non");
        if (message.buttons == Buttons::YesNoCancel) box->addButton(QMessageBox::Cancel)->setText("Annuler");
    } else {
        box->addButton(QMessageBox::Ok)->setText("OK");
    }
    // Left to itself QMessageBox guesses whether a text is rich; this way a title or prompt that
    // looks like markup appears as written.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

Answer QtMessageBoxes::show(QWidget* parent, const Message& message) {
    const std::unique_ptr<QMessageBox> box = make_message_box(parent, message);
    const int pressed = box->exec();
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    if (pressed == QMessageBox::Yes) return Answer::Yes;
    // With three buttons, a result that is neither Yes nor No is Cancel; with two, whatever is not
    // Yes falls through to No.
    if (message.buttons == Buttons::YesNoCancel && pressed != QMessageBox::No) return Answer::Cancel;
    return Answer::No;
}

}  // namespace graphe
