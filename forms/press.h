#pragma once
// The press under way: what a mouse press started (an arrow's repeat, a thumb drag, a slider's
// paging, a drag and drop) ends with it, however the press ends.
//
// A press normally ends at its release. It also ends, without its release, when its control or
// its window stops taking input: the control disabled or hidden, the window disabled, hidden or
// unloaded, an input lock taken (a scoring step, a message box, a modal window). Qt would leave
// such a press running - the release goes to a window that takes no input, so the control never
// sees it - and an arrow would repeat on an unloaded window. A press ended so raises nothing more:
// the control's cancelPress() stops what it started and puts a dragged thumb back.
namespace forms {

class Control;
class Form;

namespace detail {
// (The dispatcher's records of presses: forms/detail/widgets.h.)
// Ends the press under way (and a drag and drop) if its control or window no longer takes input.
// The layer calls it wherever input may stop: locks, disabling, hiding, unloading.
void endPressIfBlocked();
// Ends the press under way at once (a press seen while another was never released).
void cancelPress();
// Whether a control still takes the press it has: enabled, on screen, its window taking input.
bool takesPress(const Control& c);
} // namespace detail

} // namespace forms
