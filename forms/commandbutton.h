#pragma once
// Command button: "&" caption, Default (Enter in its window) and Cancel (Esc), graphical style
// with a back colour and a picture.
//
// Design defaults: the control's (forms/control.h); no caption; Style Standard; neither the
// window's default nor its cancel button.
#include "forms/control.h"
#include "forms/surface.h"

namespace forms {

enum class ButtonStyle { Standard = 0, Graphical = 1 };

class CommandButton : public Control {
  public:
    explicit CommandButton(Container* parent);
    std::function<void()> designRestorer() override;
    // A press ended without its release comes back up without a click.
    void cancelPress() override;
    ~CommandButton() override;

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Default() const;
    void setDefault(bool on);
    bool Cancel() const;
    void setCancel(bool on);
    ButtonStyle Style() const { return style_; }
    void setStyle(ButtonStyle s);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& p);
    void setBackColor(Color c) override;

    // Presses it as Enter, Esc or the access key do (nothing when it or its window is disabled).
    void press();
    QChar accessKey() const override;
    bool answerAccessKey() override;

  protected:
    void applyColors() override;

  private:
    void applyLook();
    QString caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    forms::Picture picture_;
};

} // namespace forms
