#pragma once
// Check box and the box-and-caption drawing it shares with option buttons.
//
// Click runs whenever the value changes, by the user or by code (not when code sets the value it
// already has). The caption wraps at the control's width, centred in its height, so a long
// question fits in a fixed two-line box.
#include "forms/control.h"

#include <QWidget>
#include <functional>

namespace forms {

namespace detail {
// A check or radio indicator with a word-wrapped "&" caption; a click or the space bar asks
// `toggle` to change the value.
class ChoiceWidget : public QWidget {
  public:
    ChoiceWidget(bool radio, std::function<void()> toggle);
    QString caption;
    bool checked = false;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool radio_, pressed_ = false;
    std::function<void()> toggle_;
};
} // namespace detail

class CheckBox : public Control {
  public:
    explicit CheckBox(Container* parent);
    std::function<void()> designRestorer() override;
    QString Caption() const { return box_->caption; }
    void setCaption(const QString& c);
    // 0 unticked, 1 ticked.
    int Value() const { return value_; }
    void setValue(int v);

  private:
    detail::ChoiceWidget* box_;
    int value_ = 0;
};

} // namespace forms
