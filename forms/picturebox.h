#pragma once
// Picture box: a bordered drawing surface that holds controls and shows a picture at its top left.
// AutoSize makes it as large as its picture plus its border (2 pixels a side with the single
// border). It has its own scale (twips, pixels, millimetres, user). A disabled picture box, and
// what it holds, passes the mouse to its container, as the platform's disabled windows do: a
// window drags a disabled picture box by its own MouseDown and MouseMove, whatever blinks beneath.
//
// Design defaults: the control's (forms/control.h); no picture; AutoSize off; BorderStyle 1
// (a sunken edge of 2 pixels); Align None; scale twips. Click on a plain press and release.
#include "forms/container.h"
#include "forms/control.h"
#include "forms/dock.h"
#include "forms/surface.h"

namespace forms {

class PictureBox : public Control, public Container, public Surface {
  public:
    explicit PictureBox(Container* parent);
    std::function<void()> designRestorer() override;

    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& p);
    // Loads the picture by name (see LoadPicture); false when it could not be read.
    bool setPictureFile(const QString& name);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // 0 none, 1 single (a sunken edge of 2 pixels).
    int BorderStyle() const { return border_; }
    void setBorderStyle(int b);
    int borderPixels() const { return border_ ? 2 : 0; }
    // Docked to an edge of its container (a title area under a toolbar), or placed freely.
    forms::Align Align() const { return detail::alignOf(*this); }
    void setAlign(forms::Align a) { detail::setAlign(*this, a); }

    void setBackColor(Color c) override;
    // Its one font and fore colour (TextStyle) serve both the control and its drawing.

    Form& parentForm() override { return form(); }
    double clientWidthTwips() const override;
    double clientHeightTwips() const override;
    // Its mouse events are in its own scale, counted in its drawing area (inside the border).
    QPointF mouseUnits(QPointF pixels) const override;
    QPointF pixelsAt(double x, double y) const override;

  protected:
    void applyGeometry() override;
    const Container& surfaceContainer() const override { return *this; }

  private:
    void fit();
    forms::Picture picture_;
    bool autoSize_ = false;
    int border_ = 1;
};

} // namespace forms
