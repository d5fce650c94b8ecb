#pragma once
// Text box: one line (or several with MultiLine, chosen at creation), MaxLength, a password
// character, selection by code, Locked. Change runs on every change of the text, typed or set
// by code; GotFocus runs whichever way the focus comes (click, Tab, SetFocus).
//
// Design defaults: the control's (forms/control.h), but BackColor Window; empty text; one line
// (MultiLine off); Locked off; MaxLength 0 (no limit); Alignment Left.
#include "forms/control.h"
#include "forms/label.h"

namespace forms {

class TextBox : public Control {
  public:
    explicit TextBox(Container* parent);
    std::function<void()> designRestorer() override;
    QString Text() const;
    void setText(const QString& t);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);
    QString PasswordChar() const { return password_; }
    void setPasswordChar(const QString& c);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    forms::Alignment Alignment() const { return align_; }
    void setAlignment(forms::Alignment a);
    int SelStart() const;
    void setSelStart(int i);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const;

    Event<> Change;

  private:
    void build();
    bool multiLine_ = false, locked_ = false;
    int maxLength_ = 0;
    QString password_;
    forms::Alignment align_ = forms::Alignment::Left;
};

} // namespace forms
