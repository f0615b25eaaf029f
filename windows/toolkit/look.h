#pragma once

class QApplication;
class QFont;

namespace graphe {

// The program's font, style and Qt's own French texts.
void setup_look(QApplication& app);

// The font every caption is set in: an 11-pixel Liberation Sans, which the
// designed sizes of the controls were measured with, or a metric-compatible
// twin. Any other font is condensed, then made smaller, until it takes no more
// room than Liberation Sans would.
QFont caption_font();

}  // namespace graphe
