#pragma once

#include <QWidget>

namespace graphe {

class GraphApplication;

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(GraphApplication& app);

private:
    GraphApplication& app_;
};

}  // namespace graphe
