#pragma once
// Shape: a drawing that stands among the controls (above the window's printed drawing, untouched
// by Cls) and takes no mouse input.
//
// Design defaults: the control's (forms/control.h); Shape Rectangle; FillStyle Transparent;
// BackStyle 0 (transparent); BorderWidth 1 pixel; BorderStyle Solid; BorderColor and FillColor
// black.
#include "forms/control.h"

namespace forms {

enum class ShapeKind {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5
};
enum class FillStyle { Solid = 0, Transparent = 1 };
// Border styles of shapes and lines.
enum class LineStyle {
    Transparent = 0,
    Solid = 1,
    Dash = 2,
    Dot = 3,
    DashDot = 4,
    DashDotDot = 5,
    InsideSolid = 6
};

class Shape : public Control {
  public:
    explicit Shape(Container* parent);
    std::function<void()> designRestorer() override;
    ShapeKind Kind() const { return kind_; }
    void setShape(ShapeKind k);
    forms::FillStyle FillStyle() const { return fillStyle_; }
    void setFillStyle(forms::FillStyle f);
    Color FillColor() const { return fill_; }
    void setFillColor(Color c);
    Color BorderColor() const { return border_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);
    LineStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(LineStyle s);
    // 0 transparent, 1 opaque (filled with BackColor under the fill).
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);
    void setBackColor(Color c) override;

  private:
    friend class ShapeWidget;
    void changed();
    ShapeKind kind_ = ShapeKind::Rectangle;
    forms::FillStyle fillStyle_ = forms::FillStyle::Transparent;
    Color fill_, border_;
    int borderWidth_ = 1, backStyle_ = 0;
    LineStyle borderStyle_ = LineStyle::Solid;
};

} // namespace forms
