#pragma once

#include <QWidget>

namespace graphe {

class GraphApplication;

class f_matrice : public QWidget {
    Q_OBJECT
public:
    explicit f_matrice(GraphApplication& app);

private:
    GraphApplication& app_;
};

}  // namespace graphe
