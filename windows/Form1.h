#pragma once

#include <QWidget>

namespace graphe {

class GraphApplication;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(GraphApplication& app);

private:
    GraphApplication& app_;
};

}  // namespace graphe
