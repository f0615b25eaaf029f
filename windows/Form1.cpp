#include "windows/Form1.h"

#include "windows/toolkit/application.h"

namespace graphe {

Form1::Form1(GraphApplication& app) : QWidget(nullptr), app_(app) { setAttribute(Qt::WA_DeleteOnClose); }

}  // namespace graphe
