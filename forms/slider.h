#pragma once
// Slider (the common controls' track bar): a thumb on a track between Min and Max.
//
// Change runs after every change of Value: by the user (an arrow key, a track click, the end of
// a thumb drag) and by code setting Value, as the speed buttons beside a slider rely on. During a
// thumb drag Value follows the thumb and Scroll runs at each move; Change runs once at the
// release if the value moved - as on a scroll bar. Holding the track pages towards the pointer.
// A press that ends otherwise than by its release (forms/press.h) stops paging and puts a dragged
// thumb back, raising nothing. Values set out of range are taken to the nearer end.
//
// Design defaults: the control's (forms/control.h); Min 0, Max 10, Value 0, SmallChange 1,
// LargeChange 5, TickFrequency 1, ticks below.
#include "forms/control.h"

namespace forms {

class Slider : public Control {
  public:
    explicit Slider(Container* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void setSmallChange(int v);
    void setLargeChange(int v);

    Event<> Change;
    Event<> Scroll;

    std::function<void()> designRestorer() override;
    void cancelPress() override;

  private:
    void apply();
    void userChanged(int v);
    int min_ = 0, max_ = 10, value_ = 0, small_ = 1, large_ = 5, tickFrequency_ = 1;
    bool dragging_ = false;
    int dragStart_ = 0;
};

} // namespace forms
