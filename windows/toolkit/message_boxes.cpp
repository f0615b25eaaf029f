#include "windows/toolkit/message_boxes.h"

#include <QMessageBox>

#include "windows/toolkit/layout.h"

namespace graphe {

Answer QtMessageBoxes::show(QWidget* parent, const Message& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (message.icon == Icon::Stop) icon = QMessageBox::Critical;
    if (message.icon == Icon::Warning) icon = QMessageBox::Warning;
    const auto buttons = message.buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    QMessageBox box(icon, qs(message.title), qs(message.prompt), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const int pressed = box.exec();
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace graphe
