/*
 * Translates Qt keyboard and mouse input into the integer codes the forms layer reports: modifier
 * masks, button masks, key codes and typed character codes. Each function reads only its argument.
 * The one shared state is a lookup table that is built on the first call and reused after that.
 */
#include "forms/detail/formlayer.h"
#include "forms/event.h"
#include <QKeyEvent>
#include <map>

namespace forms::detail {

// Each Qt modifier present sets its own mask bit, so Shift with Ctrl gives vbShiftMask |
// vbCtrlMask. Any other modifier adds nothing.
int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
           (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

// The platform's key codes for Qt keys (0 for keys it has no code for).
int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        // Qt's digit codes come before its letter codes, so k <= Key_9 holds only for digits. A
        // keypad digit is offset, so keypad 5 gives 96 + 5 = 101.
        if (k <= Qt::Key_9 && (e->modifiers() & Qt::KeypadModifier)) return 96 + (k - Qt::Key_0);
        return k;
    }
    // F1 gives 112 and F3 gives 114.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    static const std::map<int, int> table{
        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27},  {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},   {Qt::Key_Backspace, 8}, {Qt::Key_Space, 32},   {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},   {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Comma, 188},  {Qt::Key_Period, 190},
        {Qt::Key_Minus, 189},   {Qt::Key_Plus, 187}};
    auto it = table.find(k);
    // A key missing from the table gives 0.
    return it == table.end() ? 0 : it->second;
}

// The character code a key types (the platform's KeyAscii), or 0 when it types none.
int keyAsciiOf(const QKeyEvent* e) {
    // These keys are answered by key rather than by text. Tab and Backtab give 0 even when their
    // text holds a tab.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // moves the focus, types nothing
    default:
        break;
    }
    // Otherwise the first UTF-16 unit of the text is used. Empty text, as for arrows or modifiers,
    // gives 0, and so does 0x7f.
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t c = t.at(0).unicode();
    if (c == 0x7f) return 0;
    return c;
}

} // namespace forms::detail
