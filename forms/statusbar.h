#pragma once
// Status bar (the common controls' one), docked at the bottom of its window by default.
//
// Panels are addressed by index (from 1). A text panel shows its Text; a date panel the date in
// the short form ("14/03/2024") and a time panel the hours and minutes ("10:05"), both kept by the
// status bar itself from the program's clock; a capitals-lock panel shows "MAJ", dark while the
// capitals lock is on and grey while it is off. Any panel shows its Picture (at its left, centred
// in its height) before its text. Widths are in twips; a panel is never narrower than MinWidth.
// Each panel has its own tooltip.
//
// Design defaults: docked at the bottom of its window, 375 twips high, the window's width; no
// panels. A panel: Style Text, 1440 twips wide, MinWidth 0, Alignment Left.
#include "forms/control.h"
#include "forms/dock.h"
#include "forms/label.h"
#include "forms/surface.h"
#include <memory>
#include <vector>

namespace forms {

class StatusBar;

enum class PanelStyle { Text = 0, Caps = 1, Num = 2, Ins = 3, Scrl = 4, Time = 5, Date = 6 };

class Panel {
  public:
    PanelStyle Style() const { return style_; }
    void setStyle(PanelStyle s);
    QString Text() const { return text_; }
    void setText(const QString& t);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& p);
    double Width() const { return width_; } // twips
    void setWidth(double twips);
    double MinWidth() const { return minWidth_; }
    void setMinWidth(double twips);
    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& t) { toolTip_ = t; }
    forms::Alignment Alignment() const { return align_; }
    void setAlignment(forms::Alignment a);
    QString Key() const { return key_; }
    void setKey(const QString& k) { key_ = k; }
    int Index() const { return index_; }

    // What the panel shows now: its text, or the date, the time, "MAJ".
    QString shownText() const;

  private:
    friend class StatusBar;
    Panel(StatusBar& bar, int index) : bar_(bar), index_(index) {}
    void changed() const;
    StatusBar& bar_;
    int index_;
    PanelStyle style_ = PanelStyle::Text;
    QString text_, toolTip_, key_;
    forms::Picture picture_;
    double width_ = 1440, minWidth_ = 0;
    forms::Alignment align_ = forms::Alignment::Left;
};

class StatusBar : public Control {
  public:
    // Design defaults: docked at the bottom, 375 twips high.
    explicit StatusBar(Container* parent);
    ~StatusBar() override;

    Panel& addPanel(PanelStyle style = PanelStyle::Text, const QString& text = {}, double widthTwips = 1440);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Index from 1; one that is not there throws (the handler guard reports it).
    Panel& Panels(int index) const;

    forms::Align Align() const { return detail::alignOf(*this); }
    void setAlign(forms::Align a) { detail::setAlign(*this, a); }

    std::function<void()> designRestorer() override;

    // The panel at a point of the bar (pixels of its widget), or nullptr.
    Panel* panelAt(int x) const;
    // Whether the bar keeps a timer for its date and time panels: only on the real clock, while
    // shown, to repaint as the minute turns.
    bool clockTimerRuns() const;
    // Layer use: whether the capitals lock is on. Always off: the layer does not read the
    // keyboard's lock state, so a Caps panel stays dimmed.
    static bool capsLock();

  private:
    friend class Panel;
    friend class StatusBarWidget;
    std::vector<std::unique_ptr<Panel>> panels_;
};

} // namespace forms
