/*
 * Palette changes for the result fields, covering the disabled state they are shown in.
 */
#include "windows/analysis/pages.h"

#include <QPalette>

namespace graphe {

void keep_text_readable(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    w->setPalette(p);
}

void set_base(QLineEdit* box, const QColor& colour) {
    // Starts from the box's own palette, so colours set earlier, such as the readable text, are
    // kept.
    QPalette p = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, colour);
    box->setPalette(p);
}

}  // namespace graphe
