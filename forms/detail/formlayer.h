#pragma once
// The layer's own view of its windows: the registry every window is in, the top-level widget of a
// window and its private state. Only the forms layer's sources include this.
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/press.h"
#include "forms/screen.h"
#include <QEventLoop>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class QFontMetrics;
class QKeyEvent;
class QSessionManager;

namespace forms {

namespace detail {
// The property of a window's top-level widget that leads back to its Form.
extern const char* const formProperty;
Form* formOf(const QWidget* w);
// Tells the window manager what the window may do (wmhints.cpp): a window that is not movable
// cannot be moved. Needs the native window; does nothing off X11.
void applyWindowManagerHints(Form& f);
// Tells the window manager the window's owner (null: none), which it keeps the window above.
void applyOwnerHint(Form& f, Form* owner);
// Tells the window manager that a message box may be moved and closed, nothing else (X11 only).
void applyMessageBoxHints(QWidget* box);
// A top-level window without a minimise button (a dialog, a message box) that is minimised all the
// same (a window manager that ignores the hints; one that minimises a dialog with the window it
// belongs to): it comes back by itself, once the event loop turns, with the main window and the
// windows it stands above, and in front of them. Nothing else of the program would bring it back,
// and a modal one would leave the program waiting on a box nobody sees.
void comeBackIfMinimised(QWidget* win);
// Brings the window to the front, as a user's click on it in a task bar would: shown again where
// it was minimised, with the main window and the windows it stands above, raised, and made the
// active window by the window manager (asked as a pager asks it: a program's own request would be
// refused by a window manager that prevents focus stealing).
void bringToFront(QWidget* win);
// A window minimised while a window of the program that stands above it (its dialog, a message box)
// is on screen comes back beneath it: the window manager minimises them together, and one left
// behind (openbox, as its minimise animation ends after the dialog came back) would leave the dialog
// over nothing.
void keepUnderShownDialog(QWidget* win);
// A window of fixed size without a minimise button, other than the program's main window: the
// window manager is told it is a dialog of the main window, which has no minimise or maximise
// button of its own (a window manager gives any other window both) and stays above the main
// window, so that it cannot be lost behind it or in the task bar.
bool isFixedDialog(const Form& f);
// The title the window system shows for a caption (geometry.cpp): its runs of blanks shortened
// until it fits `room` pixels in `fm`, so that a padded caption shows its words, not an ellipsis.
QString windowSystemTitle(const QString& caption, const QFontMetrics& fm, int room);
// The program's widget style (style.cpp), installed with the first window.
void installLayerStyle();
// Whether the input locks let this window take input.
bool inputAllowed(const Form* f);
// The menu bar from the keyboard (menu.cpp). selectMenuBar selects the first title of the bar of
// the window that holds `w` (an MDI parent's bar holds its active child's menus), as F10 or a lone
// Alt does; false when that window shows no bar that takes input. While it is selected, menuBarKey
// takes the window's keys (true when it took the event): Left and Right move along the bar, Down or
// Return drops a menu down or chooses an entry that acts directly, Esc and F10 leave it.
bool selectMenuBar(QWidget* w);
bool menuBarSelected(QWidget* w);
void leaveMenuBar();
bool menuBarKey(QWidget* w, QKeyEvent* e);
// Whether `bar` is the one selected from the keyboard (the style shows its title as chosen).
bool selectedByKeys(const QWidget* bar);
// The bar of the window that holds `w`, when it is shown and its window takes input; else null.
QMenuBar* selectableMenuBar(QWidget* w);
// Gives every message box on screen the answer it gets while the session ends (msgbox.cpp).
void answerOpenMessageBoxes();
// Writes the run when the connection to the display breaks, before Qt ends the program
// (displayloss.cpp). Once, with the application made.
void watchDisplayLoss();

// Key and mouse translation (keys.cpp).
int shiftOf(Qt::KeyboardModifiers m);
int buttonOf(Qt::MouseButtons b);
// The platform's key codes for Qt keys (0 for keys it has no code for).
int keyCodeOf(const QKeyEvent* e);
// The character code a key types (the platform's KeyAscii), or 0 when it types none.
int keyAsciiOf(const QKeyEvent* e);

// The top-level widget of a window: its close box and the moves the user makes.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form& f) : form_(f) {}

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    Form& form_;
};
} // namespace detail

// --- The windows of the program: instances, activation, end --------------------------------

struct Layer {
    std::vector<Form*> all;                   // every window that exists, oldest first
    std::map<std::type_index, Form*> current; // the current instance per window class
    std::vector<std::unique_ptr<Form>> owned; // instances created by form<T>()
    std::vector<Form*> recency;               // activation order, most recent last
    Form* active = nullptr;
    Form* main = nullptr;
    // Where the program stands in its life. Every way out moves it on, never back, so that each step
    // of the end (the run written, the end hooks, the run locks given back) runs once whichever way
    // the program leaves, and a second way out met on the first's road adds nothing.
    enum class Phase {
        Running,
        Ending, // on its way out: the session's end closes it, or the display's loss writes the run
        Ended,  // the end hooks ran and every window went; the process exits (a test only records it)
    } phase = Phase::Running;
    // The road the end takes: the program's own (its main window's close, "Quitter"), the session's
    // end (SIGTERM, SIGHUP, the session manager's order: nobody is there to answer a question), or
    // the display gone (nothing reaches it any more, and the process exits with status 1).
    enum class Road { Own, Session, Display } road = Road::Own;
    bool ended() const { return phase == Phase::Ended; }
    // Whether the program is leaving with nobody there to answer: boxes go to the error output and
    // no close may be refused.
    bool unattended() const { return phase != Phase::Running && road != Road::Own; }
    // The session manager went away (sessionend.cpp): nobody is left to let the program interact.
    bool sessionManagerLost = false;
    bool collectPending = false;
    std::vector<std::function<void()>> endHooks;
    std::vector<std::function<void()>> sessionSaveHooks;
    struct ModalWait {
        Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalWait> modalWaits;
    std::vector<detail::InputLock*> locks; // the input locks that live, oldest first
    int handlers = 0;                      // handlers running anywhere
    bool idle() const;                     // no handler, wait or modal window runs
    std::unique_ptr<QObject> dispatcher;

    static Layer& get() {
        static Layer l;
        return l;
    }
    // Windows are widgets: they go while the application still exists, not among the statics.
    Layer();
    ~Layer();
    bool exists(const Form* f) const { return std::find(all.begin(), all.end(), f) != all.end(); }

    void activate(Form& f);
    void activateNext();
    void collect();
    void wakeModalWaits() {
        for (auto& m : modalWaits)
            if (!m.form->visible_ || ended()) m.loop->quit();
    }
    void installDispatcher();
    void release(std::type_index type);
    // The program's own end (End): once.
    void end();
    // The last step of every road: the end hooks, every window gone, waits broken, the run locks
    // given back with their files; then the process exits with `status` (in a test session, other
    // than at the display's loss, the end is only recorded).
    void finish(int status);
    // Closes the main window as its close box would (UnloadMode vbAppWindows), no Cancel keeping
    // it, and ends the program; once.
    void endBySession();
    // Writes the run as the session-save hooks write it, every box told on the error output, and
    // ends the program as every road does (finish), the process with status 1, as Qt's own end at a
    // lost display does; once, unless the program has ended already.
    void endByDisplayLoss();
    // Runs the session-save hooks (see onSessionSave) for the manager's request to save; the program
    // goes on.
    void saveForSession(QSessionManager* manager);
    // Whether a message box may be shown now: always, but while the session manager's request to
    // save runs, only where the manager lets the program interact with the user to tell of an error
    // (asked at the first box of the request, given back at its end), as its contract asks; a box
    // of the request is a failure to tell. A manager lost meanwhile lets every box be shown.
    bool mayShowBox();
    enum class Interaction { NotAsked, Asking, Allowed, Refused };
    struct Saving {
        QSessionManager* manager = nullptr;
        Interaction interaction = Interaction::NotAsked;
    } saving;
};

struct Form::Impl {
    Form& form;
    std::unique_ptr<QWidget> window;
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QRect placed; // the client geometry last given to the window system
    double restoreLeft = 0, restoreTop = 0, restoreW = 0, restoreH = 0;

    explicit Impl(Form& f) : form(f) {}
    // The design (see keepDesign): the window's own, each control's by control, the rest.
    bool designKept = false, initialized = false;
    std::function<void()> formDesign;
    std::vector<std::pair<const Control*, std::function<void()>>> controlDesign;
    std::vector<std::function<void()>> otherDesign;
    // The caption as the window system shows it, and what it was fitted for.
    struct Title {
        QString caption, shown;
        QFont font;
        int room = -1;
        bool fitted = false;
    } title;
    bool titleFitQueued = false;
    void applyTitle(const QString& caption, bool now);
    bool activating = false; // its Activate runs (maybe waiting inside)
    bool unloading = false;  // its QueryUnload/Unload runs

    bool hasMenu() const {
        if (!menuBar) return false;
        const auto actions = menuBar->actions();
        return std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); });
    }
    // The window system moved or sized the window (the user dragged it).
    void userMoved() {
        const QRect g = window->geometry();
        if (g.topLeft() == placed.topLeft()) return;
        if (!form.movable_) {
            QTimer::singleShot(0, window.get(), [this] { form.placeWindow(); });
            return;
        }
        const FrameMetrics fm = form.frame();
        form.left_ = (g.x() - fm.border) * screen().TwipsPerPixelX();
        form.top_ = (g.y() - fm.border - fm.caption) * screen().TwipsPerPixelY();
        placed = g;
    }
    void userResized() {
        const QRect g = window->geometry();
        if (g.size() == placed.size()) return;
        const FrameMetrics fm = form.frame();
        form.clientW_ = g.width() * screen().TwipsPerPixelX();
        form.clientH_ = (g.height() - fm.menu) * screen().TwipsPerPixelY();
        placed = g;
        layoutChildren();
        if (form.loaded_) {
            detail::FormHold hold(form);
            guard([&] { form.Form_Resize(); });
        }
    }
    void layoutChildren() {
        const FrameMetrics fm = form.frame();
        const int w = window->width(), h = window->height();
        if (menuBar) {
            menuBar->setVisible(fm.menu > 0);
            menuBar->setGeometry(0, 0, w, fm.menu);
        }
        client->setGeometry(0, fm.menu, w, std::max(0, h - fm.menu));
    }
};

} // namespace forms
