#pragma once
// The box-and-caption drawing of check boxes and option buttons (layer only).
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

} // namespace forms
