#pragma once
// Drag and drop between the controls of a window, done by the layer itself (not the platform's
// drag and drop, which runs its own event loop and does nothing headless).
//
// A press of the left button on a control whose DragMode is Automatic starts a drag, provided
// the control and its window take input: the control gets no MouseDown, MouseUp or Click, stays
// where it is, and an outline of its size follows the pointer. At the release the outline goes
// and the drop lands on what lies under the pointer: the top-most enabled, visible control there
// (transparent labels and images without a picture included), or the window's own surface
// (Form_DragDrop). A release outside the window drops nothing. The drop's handler runs once the
// release has been handled, from the event loop, with the source and the position in the
// target's units (from its top left corner for a control); so a handler may wait, and another
// drag may start meanwhile. A window disabled, locked, hidden or closed during the drag, or a
// source disabled or hidden, ends the drag at once: the outline goes and nothing is dropped. A
// move with the button up ends it too (a release that never reached the window).
namespace forms {

class Control;
class Form;

namespace detail {
// Whether a drag is under way (its source), for tests and the layer.
Control* dragSource();
// Ends the drag under way, dropping nothing, when its source or window no longer takes input.
void endDragIfBlocked();
} // namespace detail

} // namespace forms
