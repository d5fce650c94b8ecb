#pragma once
// Option button: exclusive among the option buttons of its container (a frame, a picture box or
// the window). Selecting one clears the others; setting Value false by code leaves the group
// with no selection, which the user cannot do. Click runs when it becomes selected, by the user
// or by code.
//
// Design defaults: the control's (forms/control.h); Value false; no caption.
#include "forms/checkbox.h"

namespace forms {

class OptionButton : public Control {
  public:
    explicit OptionButton(Container* parent);
    std::function<void()> designRestorer() override;
    QString Caption() const;
    void setCaption(const QString& c);
    bool Value() const;
    void setValue(bool on);
    QChar accessKey() const override;
    bool answerAccessKey() override;

  private:
    void show(bool on);
    detail::ChoiceWidget* box_;
};

} // namespace forms
