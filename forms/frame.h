#pragma once
// Frame: a captioned (or bare) border that holds controls. Its controls are placed relative to
// its top left corner in its container's units.
//
// Design defaults: the control's (forms/control.h); no caption; BorderStyle 1 (etched). Click
// on a plain press and release.
#include "forms/container.h"
#include "forms/control.h"

namespace forms {

class Frame : public Control, public Container {
  public:
    explicit Frame(Container* parent);
    std::function<void()> designRestorer() override;
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    QChar accessKey() const override;
    // 0 none, 1 single (the etched border).
    int BorderStyle() const { return border_; }
    void setBorderStyle(int b);

    Form& parentForm() override { return form(); }
    double clientWidthTwips() const override { return widthTwips(); }
    double clientHeightTwips() const override { return heightTwips(); }
    ScaleUnits scale() const override;

  private:
    friend class FrameWidget;
    QString caption_;
    int border_ = 1;
};

} // namespace forms
