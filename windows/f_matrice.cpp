#include "windows/f_matrice.h"

#include "windows/toolkit/application.h"

namespace graphe {

f_matrice::f_matrice(GraphApplication& app) : QWidget(nullptr), app_(app) { setAttribute(Qt::WA_DeleteOnClose); }

}  // namespace graphe
