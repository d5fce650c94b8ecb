#pragma once
// Test drivers (used by tests only).
//
// A Session per test: virtual clock at a given date and time of day, 15 twips per pixel and a
// 1024 x 768 screen, scripted message boxes, recorders on. At its end every window is destroyed
// and whatever was expected but did not happen (message boxes) is reported.
//
// The drivers act as a user would, through real Qt events on the real widgets: a click on a
// hidden or disabled control, or on a control of a disabled window, does nothing.
// Failures (a message box nobody expected, a leftover expectation, a handler that threw) go to
// the failure reporter; the test main makes them test failures.
#include "forms/msgbox.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QColor;
class QImage;
class QWidget;

namespace forms {
class Container;
class Control;
class Form;
class Menu;
class Picture;
class ToolbarButton;
struct Color;
} // namespace forms

namespace forms::testing {

class Session {
  public:
    explicit Session(double secondsSinceMidnight = 10 * 3600.0, QDate date = QDate(2024, 3, 14));
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // A session whose virtual time passes this many seconds fails and ends the program
    // (a window that nobody closes, a loop that never ends). Default one hour.
    void setTimeLimit(double seconds);
};

// Whether a test session is running (services record instead of acting).
bool active();
// A run lock can no more be written in `folder` for the rest of the session, as on a full disk: for
// a test that cannot make a full file system of its own.
void fillFolder(const QString& folder);

// Input.
void click(Control& c);
// A press held: the left button goes down at (x, y) of the control (container units, from its top
// left corner) and stays down while the test goes on (time passes, the program locks its input,
// the window unloads); moveTo moves the held pointer, release lets the button go where it is, to
// the widget that took the press (the platform's mouse grab), whatever happened to it meanwhile.
void press(Control& c, double x, double y);
void moveTo(double x, double y);
void release();
void closeBox(Form& f);
void clickForm(Form& f, double x = 0, double y = 0); // on the client area, in its units
// A click at (x, y) of a window's or picture box's client area, in its units, that reaches what a
// pointer there reaches: the visible control on top at that point that takes the mouse (a disabled
// image lets it through; a disabled picture box passes it to its container), or the container itself.
void clickPoint(Container& c, double x, double y);
void type(Control& c, const QString& text);       // typed characters, one key each
void key(Control& c, int keyCode, int shift = 0); // a key by its key code (13, 27, 37...)
void keyForm(Form& f, int keyCode, int shift = 0);
void tick(Control& checkbox);
// A click on the middle of a list box's item (scrolled into view first), as on its text.
void clickItem(Control& list, int index);
// Drags `source` as a user would: a press at its centre, moves over to the centre of `target` (or
// to (x, y) of a window's client area, in its units) and the release there; then lets the drop's
// handler run, as the event loop would right after the release.
void drag(Control& source, Control& target);
void drag(Control& source, Form& f, double x, double y);
void choose(Menu& m);
// Drops a menu with a window list down and picks entry i (from 0) of the list.
void chooseWindow(Menu& m, int i);

// Time.
void advance(double seconds);
void at(double seconds, std::function<void()> action);

// Message boxes: answers in the order the boxes come. A box answered after some seconds stays up
// that long: virtual time passes, timers tick and scheduled actions run (the program's windows
// take no input meanwhile).
void expectMsgBox(int answer, double afterSeconds = 0);
const std::vector<MsgBoxRecord>& msgBoxes();
void clearMsgBoxes();

// Recorders: services write what they did into named channels (e.g. "started", "opened",
// "played", "beep", "printed", "ended") and tests read them back.
void record(const QString& channel, const QString& what);
QStringList recorded(const QString& channel);
void clearRecords();
inline QStringList started() {
    return recorded(QStringLiteral("started"));
}
inline QStringList opened() {
    return recorded(QStringLiteral("opened"));
}
inline QStringList played() {
    return recorded(QStringLiteral("played"));
}
inline int beeps() {
    return static_cast<int>(recorded(QStringLiteral("beep")).size());
}
inline bool ended() {
    return !recorded(QStringLiteral("ended")).isEmpty();
}

// Fixed random draws, consumed in order by the random service before it draws itself.
void fixRandom(std::vector<double> values);
std::optional<double> takeFixedRandom();

// The toolkit behind the controls, for tests that look at pixels, pointers and places on screen
// or send input of their own (the layer's own tests use forms/detail/widgets.h).
QWidget* widget(const Control& c);
QWidget* widget(const ToolbarButton& b);
QWidget* clientArea(const Container& c); // where the controls and the drawing are
QWidget* window(const Form& f);          // the top-level widget
const QImage& image(const Picture& p);
QColor qColor(Color c);

// Failures.
void setFailureReporter(std::function<void(const QString&)> reporter);
void fail(const QString& message);
// Failures reported during this session (they also went to the reporter).
QStringList failures();
// A test program keeps time on the virtual clock alone: with this on, a real wait or timer started
// outside a session fails the running test (the real clock's own tests turn it off meanwhile).
void requireVirtualTime(bool on);

} // namespace forms::testing
