#pragma once
// Check box (it shares its box-and-caption drawing with option buttons: forms/detail/choicewidget.h).
//
// Click runs whenever the value changes, by the user or by code (not when code sets the value it
// already has). The caption wraps at the control's width, centred in its height, so a long
// question fits in a fixed two-line box.
//
// Design defaults: the control's (forms/control.h); Value 0 (unticked); no caption.
#include "forms/control.h"

#include <functional>

namespace forms {

namespace detail {
class ChoiceWidget;
}

class CheckBox : public Control {
  public:
    explicit CheckBox(Container* parent);
    std::function<void()> designRestorer() override;
    QString Caption() const;
    void setCaption(const QString& c);
    // 0 unticked, 1 ticked.
    int Value() const { return value_; }
    void setValue(int v);
    QChar accessKey() const override;
    bool answerAccessKey() override;

  private:
    detail::ChoiceWidget* box_;
    int value_ = 0;
};

} // namespace forms
