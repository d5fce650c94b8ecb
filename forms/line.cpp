/*
 * Draws a Line control on a child widget that covers only the segment's bounding box plus a
 * margin. Line keeps the ends in container units. place() converts them to pixels, sizes the
 * widget and stores the ends relative to it in LineWidget::a and b, which paintEvent draws. Moving
 * or widening the line re-places it, while colour and style changes only repaint.
 */
#include "forms/line.h"
#include "forms/detail/widgets.h"

#include "forms/container.h"
#include "forms/screen.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace forms {

namespace detail {
Qt::PenStyle penStyle(LineStyle s);
}
using detail::penStyle;

class LineWidget : public QWidget {
  public:
    // Mouse events pass through to whatever lies beneath, so a line never takes input.
    explicit LineWidget(const Line& l) : l_(l) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QPointF a, b; // the ends, in this widget's pixels

  protected:
    void paintEvent(QPaintEvent*) override {
        // A transparent line keeps its widget and geometry but draws nothing.
        if (l_.style_ == LineStyle::Transparent) return;
        QPainter p(this);
        // A wide pen has round ends on the platform: a band that stops short of the window's edge
        // still reaches it with its rounded end.
        p.setPen(QPen(detail::toQColor(l_.color_), l_.width_, penStyle(l_.style_), Qt::RoundCap));
        p.drawLine(a, b);
    }

  private:
    const Line& l_;
};

Line::Line(Container* parent) : Control(parent) {
    auto* w = new LineWidget(*this);
    w->setParent(detail::clientWidget(*parent));
    detail::attach(*this, w);
    place();
}

void Line::place() {
    // The widget covers the line and half its width around it; pixels are rounded only here.
    const ScaleUnits s = container().scale();
    const Screen& sc = screen();
    const double ax = sc.toPixelsX(s.toTwipsX(x1_)), ay = sc.toPixelsY(s.toTwipsY(y1_));
    const double bx = sc.toPixelsX(s.toTwipsX(x2_)), by = sc.toPixelsY(s.toTwipsY(y2_));
    // The margin is half the pen width plus one pixel. With width 1 and both ends at pixel (10,
    // 10): left = floor(8.5) = 8 and right = ceil(11.5) = 12, so the widget is 4 pixels wide and a
    // = (2, 2).
    const double pad = width_ / 2.0 + 1;
    const double left = std::floor(std::min(ax, bx) - pad), top = std::floor(std::min(ay, by) - pad);
    const double right = std::ceil(std::max(ax, bx) + pad), bottom = std::ceil(std::max(ay, by) + pad);
    setGeometryTwips(left * sc.TwipsPerPixelX(), top * sc.TwipsPerPixelY(),
                     (right - left) * sc.TwipsPerPixelX(), (bottom - top) * sc.TwipsPerPixelY());
    // When there is no widget, only the geometry is set.
    if (auto* w = static_cast<LineWidget*>(detail::widgetOf(*this))) {
        w->a = QPointF(ax - left, ay - top);
        w->b = QPointF(bx - left, by - top);
        w->update();
    }
}

void Line::setEnds(double x1, double y1, double x2, double y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    place();
}
void Line::setBorderColor(Color c) {
    color_ = c;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}
void Line::setBorderWidth(int px) {
    // The width is at least 1 pixel. It is placed again because the margin depends on the width.
    width_ = std::max(1, px), place();
}
void Line::setBorderStyle(LineStyle s) {
    style_ = s;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

std::function<void()> Line::designRestorer() {
    return [this, base = Control::designRestorer(), x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_, color = color_,
            width = width_, style = style_] {
        base();
        setBorderColor(color);
        setBorderWidth(width);
        setBorderStyle(style);
        // This runs last, so the final place() uses both the restored width and the restored ends.
        setEnds(x1, y1, x2, y2);
    };
}

} // namespace forms
