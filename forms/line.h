#pragma once
// Line: a drawing among the controls, like Shape (untouched by Cls, no mouse input).
//
// Design defaults: from (0, 0) to (0, 0); BorderWidth 1 pixel; BorderStyle Solid; BorderColor
// black.
#include "forms/shape.h"

namespace forms {

// A line between two points in the container's units; its width is in pixels, centred on the
// line, with flat ends.
class Line : public Control {
  public:
    explicit Line(Container* parent);
    std::function<void()> designRestorer() override;
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    void setEnds(double x1, double y1, double x2, double y2);
    Color BorderColor() const { return color_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return width_; }
    void setBorderWidth(int px);
    LineStyle BorderStyle() const { return style_; }
    void setBorderStyle(LineStyle s);

  private:
    friend class LineWidget;
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_;
    int width_ = 1;
    LineStyle style_ = LineStyle::Solid;
};

} // namespace forms
