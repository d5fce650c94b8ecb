#pragma once
// Label: a caption drawn by the layer so that its measures are the windows' own.
//
// AutoSize takes the caption's size in the label's font, leading and trailing blanks included,
// plus the border; with WordWrap the width stays and the height grows to the wrapped text.
// Without AutoSize the text wraps at the width and is clipped at the height. An auto-sized label
// aligned right keeps its right edge, centred its centre. A transparent label lets the window's
// drawing show through. "&" marks the access key ("&&" is a plain "&").
//
// Design defaults: the control's (forms/control.h); no caption; Alignment Left; AutoSize and
// WordWrap off; UseMnemonic on; BorderStyle 0; BackStyle Opaque. Click on a plain press and release.
#include "forms/control.h"
#include <QStringList>

namespace forms {

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };

class Label : public Control {
  public:
    explicit Label(Container* parent);
    std::function<void()> designRestorer() override;

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    forms::Alignment Alignment() const { return align_; }
    void setAlignment(forms::Alignment a);
    // 0 none, 1 single (a 2-pixel sunken edge, as the platform's 3-D labels).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    forms::BackStyle BackStyle() const { return backStyle_; }
    void setBackStyle(forms::BackStyle s);
    bool UseMnemonic() const { return mnemonic_; }
    void setUseMnemonic(bool on);
    QChar accessKey() const override;

    // The caption as shown ("&" markers removed) and its lines as laid out now.
    QString shownText() const;
    QStringList lines() const;
    static constexpr int borderPixels = 2;

  protected:
    void applyFont() override;
    void applyGeometry() override;

  private:
    friend class LabelWidget;
    void resize();
    QStringList rawLines() const;
    QString caption_;
    // The last cut of the caption into lines and what it was cut for (pixels -1: none yet).
    struct Cut {
        QString caption;
        forms::Font font;
        int pixels = -1, avail = 0;
        bool mnemonic = false, wraps = false;
        QStringList lines;
    };
    mutable Cut cut_;
    bool autoSize_ = false, wordWrap_ = false, mnemonic_ = true, sizing_ = false;
    forms::Alignment align_ = forms::Alignment::Left;
    int borderStyle_ = 0;
    forms::BackStyle backStyle_ = forms::BackStyle::Opaque;
};

} // namespace forms
