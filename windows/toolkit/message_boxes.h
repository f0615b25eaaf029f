#pragma once

#include "model/message.h"

class QWidget;

namespace graphe {

// Every message box of the program goes through this seam, so that tests
// answer it and a real run shows a modal box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(QWidget* parent, const Message& message) = 0;
};

// A modal QMessageBox, application-modal, with the buttons in French.
class QtMessageBoxes final : public MessageBoxes {
public:
    Answer show(QWidget* parent, const Message& message) override;
};

}  // namespace graphe
