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
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

  private:
    // A change of focus changes nothing to see unless a focus mark was shown or is to be (the keyboard
    // moved the focus in the window): the box, with its wrapped caption, is painted again only then.
    void repaintFocusMark();
    bool radio_, pressed_ = false;
    bool markShown_ = false; // whether the last paint drew the focus mark
    std::function<void()> toggle_;
};
} // namespace detail

} // namespace forms
