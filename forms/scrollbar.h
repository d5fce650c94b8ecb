#pragma once
// Horizontal and vertical scroll bars.
//
// Min is the left (top) end and Max the right (bottom) end, in either order: with Min above Max
// the bar runs backwards, so the right (down) arrow lowers the value. An arrow moves the value by
// SmallChange towards its end, a click in the track by LargeChange towards the pointer, a notch of
// the mouse wheel by SmallChange (towards Min when rolled up); the keys do the same when the bar
// has the focus, which a click on it gives (arrows, Page Up/Down, Home/End).
//
// Change runs after every change of Value: by an arrow, a track click, a key, code, or a change
// of Min or Max that takes the value back inside the range. A thumb drag raises Scroll at each
// step while the thumb moves and Change once, when the thumb is released, if the value moved.
// A press that ends otherwise than by its release (the bar disabled or hidden, its window
// disabled, locked or unloaded: forms/press.h) stops repeating and puts a dragged thumb back where
// the press found it, raising nothing. Setting the value it already has raises nothing, so a handler that
// sets Min and Max every time it runs is entered again at most once.
//
// The bar is drawn by the layer at any size: its arrows are squares of its thickness, shrunk to
// half its length on a bar shorter than two of them, and the thumb shows only where there is room
// for it to move (on a short track it takes half of it).
//
// Design defaults: the control's (forms/control.h); Min 0, Max 32767, Value 0, SmallChange 1,
// LargeChange 1.
#include "forms/control.h"

namespace forms {

class ScrollBar : public Control {
  public:
    enum class Orientation { Horizontal, Vertical };

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void setSmallChange(int v) { small_ = v < 1 ? 1 : v; }
    void setLargeChange(int v) { large_ = v < 1 ? 1 : v; }

    Event<> Change;
    Event<> Scroll;

    std::function<void()> designRestorer() override;

    Orientation orientation() const { return orientation_; }
    // Layer use (the widget): moves by `steps` small (or large) changes towards Max (negative:
    // towards Min), as an arrow or a track click does.
    void step(int steps, bool large);
    // The thumb was dragged to `position` (0 at the Min end, |Max - Min| at the Max end).
    void dragTo(int position);
    void endDrag();
    // The drag ended without its release: the value goes back to where it started, silently.
    void cancelDrag();
    void cancelPress() override;
    int position() const; // of the value, 0 .. span()
    int span() const;     // |Max - Min|

  protected:
    ScrollBar(Container* parent, Orientation o);

  private:
    void setValueRaising(int v, bool change);
    Orientation orientation_;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
    bool dragging_ = false;
    int dragStart_ = 0;
};

class HScrollBar : public ScrollBar {
  public:
    explicit HScrollBar(Container* parent) : ScrollBar(parent, Orientation::Horizontal) {}
};

class VScrollBar : public ScrollBar {
  public:
    explicit VScrollBar(Container* parent) : ScrollBar(parent, Orientation::Vertical) {}
};

} // namespace forms
