/*
 * Drives forms widgets the way a user would, by sending real Qt mouse and key events, and keeps
 * one process-wide State that scripts and records what the program does. A Session resets that
 * State, fixes the screen metrics, moves the clock to virtual time and installs SessionHooks,
 * through which services send message boxes, records, random draws and failures here. Its
 * destructor reports unused message-box answers, destroys the forms, returns to the real clock and
 * removes the hooks. Message boxes take the queued answers in order, and a delayed answer waits on
 * the virtual clock. press, moveTo and release share one Held record.
 */
#include "forms/testing.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/control.h"
#include "forms/detail/services.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/screen.h"
#include "forms/surface.h"
#include "forms/toolbar.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <deque>
#include <map>

namespace forms {

namespace {
// One instance per process, reached through state(). Session replaces it whole, and only the
// reporter carries over from one session to the next.
struct State {
    bool active = false;
    // A scripted answer, and how many seconds of virtual time its box stays up.
    struct Answer {
        int answer;
        double after;
    };
    std::deque<Answer> answers;
    std::vector<MsgBoxRecord> boxes;
    std::map<QString, QStringList> records;
    std::deque<double> randoms;
    QStringList failures;
    std::function<void(const QString&)> reporter;
    int dismissals = 0; // how many times the boxes up were answered at once
    // Folders whose run lock cannot be written, stored after QDir::cleanPath so that "a/./b/" and
    // "a/b" match.
    QStringList fullFolders;
};
State& state() {
    static State s;
    return s;
}

// Installed by requireVirtualTime as the real-time guard: a real wait becomes a test failure that
// names what was tried.
void refuseRealTime(const char* what) {
    testing::fail(
        QStringLiteral("%1 on the real clock: a test runs on virtual time").arg(QLatin1String(what)));
}
} // namespace

namespace {
// The session's side of the layer's services: records, scripted boxes, fixed draws, failures.
class SessionHooks : public detail::TestHooks {
  public:
    void record(const QString& channel, const QString& what) override { testing::record(channel, what); }
    QStringList recorded(const QString& channel) const override { return testing::recorded(channel); }
    std::optional<double> fixedRandom() override { return testing::takeFixedRandom(); }
    void fail(const QString& message) override { testing::fail(message); }
    // Takes the next scripted answer in order. With none left, the box fails the test and is
    // answered with its default button so the program can go on.
    int msgBox(MsgBoxRecord& box) override {
        State& s = state();
        const QList<int> offered = msgBoxAnswers(box.buttons);
        if (s.answers.empty()) {
            testing::fail(
                QStringLiteral("unexpected message box \"%1\" (title \"%2\")").arg(box.text, box.title));
            // defaultButton counts from 1: with offered answers {4, 5} and defaultButton 2 the
            // answer is 5, and a number outside the list gives the first offered answer.
            box.answer = offered.value(box.defaultButton - 1, offered.front());
            s.boxes.push_back(box);
            return box.answer;
        }
        const State::Answer a = s.answers.front();
        s.answers.pop_front();
        box.answer = a.answer;
        // An answer the box cannot give is reported but still returned, so the test keeps running.
        if (!offered.contains(box.answer))
            testing::fail(
                QStringLiteral("the message box \"%1\" cannot answer %2").arg(box.text).arg(box.answer));
        // Recorded when it appears: boxes shown while this one is up come after it.
        s.boxes.push_back(box);
        // Up for that long, unless the session ends meanwhile (answerOpenMessageBoxes).
        if (a.after > 0) {
            // The snapshot lets the wait end early as soon as answerOpenMessageBoxes bumps the
            // counter; otherwise it ends after a.after seconds of virtual time.
            const int dismissed = s.dismissals;
            clock().waitUntil([&s, dismissed] { return s.dismissals != dismissed; }, a.after);
        }
        return box.answer;
    }
    // Each waiting box compares against its own snapshot, so one increment releases every box that
    // is up.
    void answerOpenMessageBoxes() override { ++state().dismissals; }
    bool lockWriteFails(const QString& folder) const override {
        return state().fullFolders.contains(QDir::cleanPath(folder));
    }
};
// The single hooks object whose address the Session installs.
SessionHooks& sessionHooks() {
    static SessionHooks h;
    return h;
}
} // namespace

namespace testing {

// The time of day is rounded to whole milliseconds, so 36000.0004 s gives 36000000 ms. The virtual
// limit defaults to 3600 s, and the hooks are installed before the forms are reset.
Session::Session(double secondsSinceMidnight, QDate date) {
    State& s = state();
    // Every field starts over except the reporter, which is moved out of the old state into the
    // new one; active becomes true.
    s = State{true, {}, {}, {}, {}, {}, std::move(s.reporter), 0, {}};
    screen().setTwipsPerPixel(15);
    screen().setSizePixels(1024, 768);
    const QTime t =
        QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::llround(secondsSinceMidnight * 1000)));
    clock().useVirtual(QDateTime(date, t));
    clock().setVirtualLimit(3600);
    detail::setTestHooks(&sessionHooks());
    detail::resetForms();
}

// Leftover answers are reported first. processEvents then handles the events posted by the reset
// while the clock is still virtual and the hooks are still in place.
Session::~Session() {
    State& s = state();
    if (!s.answers.empty())
        fail(QStringLiteral("%1 expected message box(es) never shown").arg(s.answers.size()));
    detail::resetForms();
    QCoreApplication::processEvents();
    clock().useReal();
    s.active = false;
    detail::setTestHooks(nullptr);
}

void Session::setTimeLimit(double seconds) {
    clock().setVirtualLimit(seconds);
}

bool active() {
    return state().active;
}

void fillFolder(const QString& folder) {
    state().fullFolders.append(QDir::cleanPath(folder));
}

namespace {
// sendEvent is synchronous, so the widget's handlers have run by the time this returns.
void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton b, Qt::MouseButtons held) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), b, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Does nothing unless detail::onScreen accepts the widget. The release is skipped when the press
// handler destroyed the widget.
void clickAt(QWidget* w, QPointF pos) {
    if (!detail::onScreen(w)) return;
    QPointer<QWidget> guard = w;
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    if (guard) sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

Qt::KeyboardModifiers modifiersOf(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & vbShiftMask) m |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) m |= Qt::ControlModifier;
    if (shift & vbAltMask) m |= Qt::AltModifier;
    return m;
}

void sendKey(QWidget* w, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    if (!detail::onScreen(w)) return;
    QPointer<QWidget> guard = w;
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(w, &press);
    if (!guard) return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

// Letters 65 to 90 and digits 48 to 57 go out with their own code as the Qt key. A letter's text
// is lower case unless Shift is held: 65 gives key A with text "a", and with Shift, "A". 112 to
// 123 become F1 to F12, so 115 gives F4. Any other code goes through the table, and a code the
// table lacks fails the test.
void sendKeyCode(QWidget* w, int code, int shift) {
    const auto mods = modifiersOf(shift);
    if ((code >= 65 && code <= 90) || (code >= 48 && code <= 57)) {
        const QChar ch(code);
        sendKey(w, code, mods, (shift & vbShiftMask) || code <= 57 ? QString(ch) : QString(ch.toLower()));
        return;
    }
    if (code >= 112 && code <= 123) {
        sendKey(w, Qt::Key_F1 + (code - 112), mods, {});
        return;
    }
    // Navigation keys carry no text; the others carry the control character they type.
    static const std::map<int, std::pair<int, const char*>> table{
        {13, {Qt::Key_Return, "\r"}}, {27, {Qt::Key_Escape, "\x1b"}}, {8, {Qt::Key_Backspace, "\b"}},
        {9, {Qt::Key_Tab, "\t"}},     {32, {Qt::Key_Space, " "}},     {37, {Qt::Key_Left, ""}},
        {38, {Qt::Key_Up, ""}},       {39, {Qt::Key_Right, ""}},      {40, {Qt::Key_Down, ""}},
        {33, {Qt::Key_PageUp, ""}},   {34, {Qt::Key_PageDown, ""}},   {35, {Qt::Key_End, ""}},
        {36, {Qt::Key_Home, ""}},     {45, {Qt::Key_Insert, ""}},     {46, {Qt::Key_Delete, ""}}};
    if (auto it = table.find(code); it != table.end())
        sendKey(w, it->second.first, mods, QString::fromLatin1(it->second.second));
    else
        fail(QStringLiteral("key code %1 is not known to the test drivers").arg(code));
}
} // namespace

// Clicks the centre of the widget: a 100 x 20 widget is clicked at (50, 10).
void click(Control& c) {
    if (QWidget* w = detail::widgetOf(c)) clickAt(w, QRectF(w->rect()).center());
}
namespace {
// The press that press() leaves down, kept until release().
struct Held {
    QPointer<QWidget> widget;
    Control* control = nullptr; // the pressed control, alive while its widget is
    QPointF at;
};
Held& held() {
    static Held h;
    return h;
}
} // namespace

// The point is converted once through the control's pixelsAt and kept, so a release with no move
// in between goes to the same spot.
void press(Control& c, double x, double y) {
    QWidget* w = detail::widgetOf(c);
    if (!detail::onScreen(w)) return;
    Held& h = held();
    h.widget = w;
    h.control = &c;
    h.at = c.pixelsAt(x, y);
    sendMouse(w, QEvent::MouseButtonPress, h.at, Qt::LeftButton, Qt::LeftButton);
}

// Does nothing when no press is held or the pressed widget has been destroyed, since the QPointer
// is then null.
void moveTo(double x, double y) {
    Held& h = held();
    if (!h.widget) return;
    h.at = h.control->pixelsAt(x, y);
    sendMouse(h.widget, QEvent::MouseMove, h.at, Qt::NoButton, Qt::LeftButton);
}

// The held widget is cleared before the release is sent, so a second release sends nothing.
// processEvents then lets the events posted by the release run.
void release() {
    Held& h = held();
    QPointer<QWidget> w = std::exchange(h.widget, nullptr);
    if (w) sendMouse(w, QEvent::MouseButtonRelease, h.at, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

namespace {
// Press at the centre, then moves halfway and to the target, and the release there, all in the
// source's coordinates, as with a mouse grab. From (50, 10) to (250, 110) the moves land at (150,
// 60) and (250, 110).
void dragTo(Control& source, QPoint global) {
    QWidget* w = detail::widgetOf(source);
    if (!detail::onScreen(w)) return;
    QPointer<QWidget> guard = w;
    const QPointF from = QRectF(w->rect()).center();
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const QPointF to = w->mapFromGlobal(QPointF(global));
    for (double t : {0.5, 1.0})
        if (guard) sendMouse(w, QEvent::MouseMove, from + (to - from) * t, Qt::NoButton, Qt::LeftButton);
    if (guard) sendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}
} // namespace

void drag(Control& source, Control& target) {
    if (QWidget* t = detail::widgetOf(target)) dragTo(source, t->mapToGlobal(t->rect().center()));
}

// Container units become twips and then whole pixels: 1200 twips at 15 twips per pixel gives 80.
void drag(Control& source, Form& f, double x, double y) {
    const ScaleUnits s = f.scale();
    const QPoint p(static_cast<int>(std::lround(s.toTwipsX(x) / screen().TwipsPerPixelX())),
                   static_cast<int>(std::lround(s.toTwipsY(y) / screen().TwipsPerPixelY())));
    dragTo(source, detail::clientWidget(f)->mapToGlobal(p));
}

// A check box is ticked by a plain click on it.
void tick(Control& checkbox) {
    click(checkbox);
}

// The index is a row in column 0, and an invalid row does nothing. The click goes to the viewport,
// where the items are painted, after scrolling so that visualRect lies in view.
void clickItem(Control& list, int index) {
    auto* view = qobject_cast<QAbstractItemView*>(detail::widgetOf(list));
    if (!view || !view->model()) return;
    const QModelIndex item = view->model()->index(index, 0);
    if (!item.isValid()) return;
    view->scrollTo(item);
    clickAt(view->viewport(), QRectF(view->visualRect(item)).center());
}

// Closes the window as its close box would, and only when the form is visible.
void closeBox(Form& f) {
    if (f.isVisible()) detail::windowOf(f)->close();
}

// Unlike drag, this keeps fractional pixel positions.
void clickForm(Form& f, double x, double y) {
    const ScaleUnits s = f.scale();
    clickAt(detail::clientWidget(f),
            QPointF(s.toTwipsX(x) / screen().TwipsPerPixelX(), s.toTwipsY(y) / screen().TwipsPerPixelY()));
}

// Does nothing when the client area is missing or hidden.
void clickPoint(Container& c, double x, double y) {
    QWidget* client = detail::clientWidget(c);
    if (!client || !client->isVisible()) return;
    const ScaleUnits s = c.scale();
    const QPointF at(s.toTwipsX(x) / screen().TwipsPerPixelX(), s.toTwipsY(y) / screen().TwipsPerPixelY());
    // childAt passes over hidden widgets and those transparent for the mouse, as the window system does.
    QWidget* target = client->childAt(at.toPoint());
    if (!target) target = client;
    // The point is mapped from the client area into the coordinates of the widget that gets the
    // click.
    clickAt(target, target->mapFrom(client, at));
}

// Each character is one press and release, sent to the focus proxy if there is one. CR and LF each
// send Return, so "\r\n" gives two. Latin-1 characters use their upper-case code as the key, and
// upper-case ones add Shift: 'a' gives key 65 with text "a", 'A' gives key 65 with Shift. Other
// characters send key 0 with their text.
void type(Control& c, const QString& text) {
    QWidget* w = detail::widgetOf(c);
    if (!w) return;
    if (QWidget* proxy = w->focusProxy()) w = proxy;
    for (QChar ch : text) {
        if (ch == u'\r' || ch == u'\n') {
            sendKey(w, Qt::Key_Return, {}, QStringLiteral("\r"));
            continue;
        }
        const int key = ch.unicode() < 256 ? ch.toUpper().unicode() : 0;
        sendKey(w, key, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
    }
}

void key(Control& c, int keyCode, int shift) {
    QWidget* w = detail::widgetOf(c);
    if (w && w->focusProxy()) w = w->focusProxy();
    sendKeyCode(w, keyCode, shift);
}

// Goes to the window's focused widget, or to the window itself when nothing has focus.
void keyForm(Form& f, int keyCode, int shift) {
    QWidget* target = detail::windowOf(f)->focusWidget();
    sendKeyCode(target ? target : detail::windowOf(f), keyCode, shift);
}

void choose(Menu& m) {
    m.choose();
}
void chooseWindow(Menu& m, int i) {
    m.chooseWindow(i);
}

void advance(double seconds) {
    clock().wait(seconds);
}
void at(double seconds, std::function<void()> action) {
    clock().schedule(seconds, std::move(action));
}

// Answers are queued and taken first in, first out by SessionHooks::msgBox.
void expectMsgBox(int answer, double afterSeconds) {
    state().answers.push_back({answer, afterSeconds});
}
const std::vector<MsgBoxRecord>& msgBoxes() {
    return state().boxes;
}
void clearMsgBoxes() {
    state().boxes.clear();
}

// Outside a session nothing is recorded.
void record(const QString& channel, const QString& what) {
    if (state().active) state().records[channel] << what;
}
// An unknown channel gives an empty list; find adds no entry for it.
QStringList recorded(const QString& channel) {
    auto& r = state().records;
    auto it = r.find(channel);
    return it == r.end() ? QStringList{} : it->second;
}
void clearRecords() {
    state().records.clear();
}

// Values are added after any not yet drawn, not in their place.
void fixRandom(std::vector<double> values) {
    for (double v : values)
        state().randoms.push_back(v);
}
// Takes draws from the front. nullopt when none are left, so the service draws itself.
std::optional<double> takeFixedRandom() {
    auto& q = state().randoms;
    if (q.empty()) return std::nullopt;
    const double v = q.front();
    q.pop_front();
    return v;
}

void setFailureReporter(std::function<void(const QString&)> reporter) {
    state().reporter = std::move(reporter);
}

// Each failure is kept for failures() and sent to the reporter, or to stderr when there is none.
void fail(const QString& message) {
    State& s = state();
    s.failures << message;
    if (s.reporter)
        s.reporter(message);
    else
        std::fprintf(stderr, "forms test failure: %s\n", qPrintable(message));
}

QStringList failures() {
    return state().failures;
}

void requireVirtualTime(bool on) {
    detail::setRealTimeGuard(on ? refuseRealTime : nullptr);
}

} // namespace testing
namespace testing {

QWidget* widget(const Control& c) {
    return detail::widgetOf(c);
}
QWidget* widget(const ToolbarButton& b) {
    return detail::buttonOf(b);
}
QWidget* clientArea(const Container& c) {
    return detail::clientWidget(c);
}
QWidget* window(const Form& f) {
    return detail::windowOf(f);
}
const QImage& image(const Picture& p) {
    return detail::imageOf(p);
}
QColor qColor(Color c) {
    return detail::toQColor(c);
}

} // namespace testing

} // namespace forms
