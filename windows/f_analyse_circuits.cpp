#include "windows/f_analyse.h"

namespace graphe {

void f_analyse::b_analyse_Click() {}
void f_analyse::b_autre_Click() {}
void f_analyse::b_afficher_niveau_Click() {}
void f_analyse::b_autre_niveau_Click() {}

}  // namespace graphe
