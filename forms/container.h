#pragma once
// What holds controls: a window, a frame, a picture box. A container has a client area (where
// its controls live) and a scale; controls keep their geometry in twips relative to
// the client area's top left corner and read and write it in the container's units.
#include "forms/scale.h"
#include <vector>

namespace forms {

class Control;
class Form;

class Container {
  public:
    virtual ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The window that holds this container.
    virtual Form& parentForm() = 0;
    // Client area size in twips (fractional: what was set, not what the pixels round to).
    virtual double clientWidthTwips() const = 0;
    virtual double clientHeightTwips() const = 0;

    // The scale of the client area. Frames have none of their own: they use their container's
    // units with the origin at their own top left corner.
    virtual ScaleUnits scale() const { return scale_; }

    ScaleMode scaleMode() const { return scale().mode; }
    void setScaleMode(ScaleMode m);
    // Moves the origin of the container's units; the unit stays the current mode's.
    void setScaleLeft(double x);
    // User scale: (x1, y1) is the top left corner, (x2, y2) the bottom right corner.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Twips <-> this container's units, lengths and positions.
    double ScaleX(double twips) const { return scale().lengthFromTwipsX(twips); }
    double ScaleY(double twips) const { return scale().lengthFromTwipsY(twips); }

    const std::vector<Control*>& controls() const { return children_; }

  protected:
    Container() = default;
    // The scale the container's own mode gives (used when it is set).
    ScaleUnits scale_;

  private:
    friend class Control;
    std::vector<Control*> children_;
};

} // namespace forms
