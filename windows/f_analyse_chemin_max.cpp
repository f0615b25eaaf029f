#include "windows/f_analyse.h"

#include "windows/toolkit/application.h"

namespace graphe {

void f_analyse::b_remplire_Click() { app_.show_value_editor(); }
void f_analyse::b_maximum_Click() {}
void f_analyse::b_minimum_Click() {}
void f_analyse::Text17_LostFocus() {}
void f_analyse::Text18_LostFocus() {}

}  // namespace graphe
