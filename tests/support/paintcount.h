#pragma once
// Counts the paints a widget receives, for the tests that check what is painted again.
#include <QEvent>
#include <QObject>

struct PaintCount : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        n += e->type() == QEvent::Paint;
        return false;
    }
};
