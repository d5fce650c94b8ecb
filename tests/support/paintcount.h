#pragma once
// Counts the paints a widget receives, and the pixels they cover, for the tests that check what is
// painted again.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

struct PaintCount : QObject {
    int n = 0;
    long long pixels = 0;
    QRegion region; // every pixel painted, once each
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        ++n;
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
            pixels += static_cast<long long>(r.width()) * r.height();
        region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
