#pragma once
// Docking: a toolbar, a status bar or a picture box aligned to an edge of its container takes the
// container's whole width at that edge and keeps it when the container is resized. Controls
// docked to one edge stack from it in the order they were docked (a picture box docked at the top
// after a toolbar comes under the toolbar). What the docked controls leave free is the area an MDI
// parent gives its children.
#include <QRectF>

namespace forms {

class Container;
class Control;

enum class Align { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

namespace detail {
void setAlign(Control& c, Align a);
Align alignOf(const Control& c);
// Places every docked control of the container again.
void dock(Container& c);
// Docks again, if anything is docked: its window was placed or sized.
void relayoutDocked(Container& c);
// The part of the container's client area its docked controls leave free, in twips.
QRectF freeArea(const Container& c);
} // namespace detail

} // namespace forms
