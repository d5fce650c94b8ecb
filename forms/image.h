#pragma once
// Image: a picture with no window of its own. It takes the size of its picture unless Stretch
// draws the picture at the control's size. With no picture it shows nothing but still takes
// clicks (hot spots over a drawing); a disabled image takes none: the mouse reaches what is
// under it.
//
// Design defaults: the control's (forms/control.h); no picture; Stretch off (it takes its
// picture's size); BorderStyle 0. Click on a plain press and release.
#include "forms/control.h"
#include "forms/surface.h"

namespace forms {

class Image : public Control {
  public:
    explicit Image(Container* parent);
    std::function<void()> designRestorer() override;

    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& p);
    // Loads the picture by name (see LoadPicture); an empty name clears it. False when it could
    // not be read (the image is then empty).
    bool setPictureFile(const QString& name);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    // 0 none, 1 a one-pixel line.
    int BorderStyle() const { return border_; }
    void setBorderStyle(int b);
    void setEnabled(bool on) override;

  protected:
    void applyVisibility() override;

  private:
    friend class ImageWidget;
    void fit();
    forms::Picture picture_;
    bool stretch_ = false;
    int border_ = 0;
};

} // namespace forms
