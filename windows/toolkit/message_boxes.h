#pragma once

#include <memory>

#include "model/message.h"

class QMessageBox;
class QWidget;

namespace graphe {

// Every message box of the program goes through this seam, so that tests
// answer it and a real run shows a modal box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(QWidget* parent, const Message& message) = 0;
};

// Shows a message only when the logic has one.
inline void tell(MessageBoxes& boxes, QWidget* parent, const MaybeMessage& message) {
    if (message) boxes.show(parent, *message);
}

// A modal QMessageBox, application-modal, with the buttons in French.
class QtMessageBoxes final : public MessageBoxes {
public:
    Answer show(QWidget* parent, const Message& message) override;
};

// The box QtMessageBoxes shows, not yet shown: its buttons say "OK", or
// "Oui" and "Non", whether Qt's French catalogue is installed or not.
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const Message& message);

}  // namespace graphe
