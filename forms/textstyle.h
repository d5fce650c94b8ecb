#pragma once
// The font and fore colour of what shows text or a drawing. Controls and drawing surfaces each have
// one, as a virtual base: a picture box, both a control and a surface, has one only, which its
// widget and its drawing share (what is printed takes the font and colour it has when printed).
#include "forms/fonts.h"
#include <QString>

namespace forms {

class TextStyle {
  public:
    virtual ~TextStyle() = default;

    const forms::Font& Font() const { return font_; }
    void setFont(const forms::Font& f) {
        font_ = f;
        fontChanged();
    }
    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    void setFontName(const QString& n) {
        font_.name = n;
        fontChanged();
    }
    void setFontSize(double pt) {
        font_.size = pt;
        fontChanged();
    }
    void setFontBold(bool on) {
        font_.bold = on;
        fontChanged();
    }
    void setFontItalic(bool on) {
        font_.italic = on;
        fontChanged();
    }
    void setFontUnderline(bool on) {
        font_.underline = on;
        fontChanged();
    }

    Color ForeColor() const { return fore_; }
    virtual void setForeColor(Color c) {
        fore_ = c;
        foreColorChanged();
    }

  protected:
    TextStyle() = default;
    // The owner's first colour (a base shared by a control and its drawing is made by the most
    // derived class: the owner sets its colour in its constructor).
    void initForeColor(Color c) { fore_ = c; }
    TextStyle(const TextStyle&) = default;
    TextStyle& operator=(const TextStyle&) = default;
    // The owner shows the change (a control sets its widget's font or palette).
    virtual void fontChanged() {}
    virtual void foreColorChanged() {}

  private:
    forms::Font font_;
    Color fore_;
};

} // namespace forms
