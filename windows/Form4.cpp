#include "windows/Form4.h"

#include "windows/toolkit/application.h"

namespace graphe {

Form4::Form4(GraphApplication& app) : QWidget(nullptr), app_(app) { setAttribute(Qt::WA_DeleteOnClose); }

}  // namespace graphe
