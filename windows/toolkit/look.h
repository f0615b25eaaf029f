#pragma once

class QApplication;

namespace graphe {

// The program's font, style and Qt's own French texts ("Oui", "Non"...).
// The font is small enough for every caption to fit its designed control.
void setup_look(QApplication& app);

}  // namespace graphe
