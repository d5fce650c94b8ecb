// What the window manager is told a window may do. Qt says every framed window can be moved and
// leaves some window managers to add minimise and maximise buttons that the window does not have:
// the Motif hints are written again with exactly the window's functions and decorations, without
// the move function for a window the layer calls not movable (X11 only; elsewhere the layer puts a
// moved window back where it belongs).
// And what the layer does when a window manager goes beyond them: a window without a minimise button
// that it minimised all the same comes back by itself.
#include "forms/detail/formlayer.h"
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>
#include <xcb/xcb.h>

namespace forms::detail {

namespace {
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr)) {
        atom = r->atom;
        std::free(r);
    }
    return atom;
}

// The X connection and the Motif hints' atom, or null off X11.
xcb_connection_t* x11(xcb_atom_t* motifHints = nullptr) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native) return nullptr;
    xcb_connection_t* connection = native->connection();
    static const xcb_atom_t motif = internAtom(connection, "_MOTIF_WM_HINTS");
    if (motifHints) *motifHints = motif;
    return connection;
}

enum : uint32_t { hintFunctions = 1, hintDecorations = 2 };
enum : uint32_t { funcResize = 2, funcMove = 4, funcMinimize = 8, funcMaximize = 16, funcClose = 32 };
enum : uint32_t {
    decorBorder = 2,
    decorResize = 4,
    decorTitle = 8,
    decorMenu = 16,
    decorMinimize = 32,
    decorMaximize = 64
};
} // namespace

void applyOwnerHint(Form& f, Form* owner) {
    xcb_connection_t* connection = x11();
    if (!connection) return;
    // Qt writes WM_TRANSIENT_FOR for dialog-type windows only; a window that shows in the task bar
    // is of the normal type, and its owner is told here.
    const auto id = static_cast<xcb_window_t>(detail::windowOf(f)->winId());
    if (owner) {
        const auto ownerId = static_cast<xcb_window_t>(detail::windowOf(*owner)->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &ownerId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

namespace {
void writeMotifHints(QWidget* win, uint32_t functions, uint32_t decorations) {
    xcb_atom_t motifHints = XCB_ATOM_NONE;
    xcb_connection_t* connection = x11(&motifHints);
    if (!connection || motifHints == XCB_ATOM_NONE) return;
    const auto id = static_cast<xcb_window_t>(win->winId());
    const uint32_t hints[5] = {hintFunctions | hintDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, 5, hints);
    xcb_flush(connection);
}
} // namespace

void applyWindowManagerHints(Form& f) {
    QWidget* win = detail::windowOf(f);
    if (!win) return;
    const forms::Border b = f.BorderStyle();
    const bool sizable = b == forms::Border::Sizable || b == forms::Border::SizableToolWindow;
    uint32_t functions = 0, decorations = 0;
    if (b != forms::Border::None) {
        decorations = decorBorder | (f.frame().caption > 0 ? uint32_t{decorTitle} : 0u);
        if (sizable) decorations |= decorResize;
        if (f.ControlBox()) decorations |= decorMenu;
        if (f.MinButton()) decorations |= decorMinimize;
        if (f.MaxButton()) decorations |= decorMaximize;
    }
    if (f.Movable()) functions |= funcMove;
    if (f.ControlBox()) functions |= funcClose;
    if (f.MinButton()) functions |= funcMinimize;
    if (f.MaxButton()) functions |= funcMaximize;
    if (sizable) functions |= funcResize;
    writeMotifHints(win, functions, decorations);
}

void applyMessageBoxHints(QWidget* box) {
    writeMotifHints(box, funcMove | funcClose, decorBorder | decorTitle | decorMenu);
}

} // namespace forms::detail

namespace forms::detail {

namespace {
// Back from minimised: on X11 by the mapping that asks the window manager to show an iconic window
// again (Qt, which did not minimise it itself, may think it shown and do nothing).
void showAgain(QWidget* win) {
    if (xcb_connection_t* connection = x11()) {
        xcb_map_window(connection, static_cast<xcb_window_t>(win->winId()));
        xcb_flush(connection);
    }
    if (win->isMinimized()) win->setWindowState(win->windowState() & ~Qt::WindowMinimized);
}
// The windows that `above` stands above: its owner, its owner's owner... (by widget parent or by
// the window system's transient parent), nearest first.
std::vector<QWidget*> windowsBelow(QWidget* above) {
    std::vector<QWidget*> below;
    for (QWidget* w = above->parentWidget() ? above->parentWidget()->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        below.push_back(w);
    if (QWindow* handle = above->windowHandle())
        for (QWindow* t = handle->transientParent(); t; t = t->transientParent())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == t) below.push_back(w);
    return below;
}

// Runs `restore` once Qt has taken the change, if the window is still shown and minimised then.
void whenStillMinimised(QWidget* win, std::function<void()> restore) {
    if (!win || !win->isMinimized()) return;
    QMetaObject::invokeMethod(
        win,
        [win, restore = std::move(restore)] {
            if (win->isVisible() && win->isMinimized() && !Ended()) restore();
        },
        Qt::QueuedConnection);
}
} // namespace

void keepUnderShownDialog(QWidget* win) {
    whenStillMinimised(win, [win] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != win && w->isVisible() && !w->isMinimized() && std::ranges::count(windowsBelow(w), win)) {
                showAgain(win);
                w->raise();
                return;
            }
    });
}

namespace {
// The main window first, then the windows this one stands above, then the window itself in front.
void comeBack(QWidget* win) {
    std::vector<QWidget*> below = windowsBelow(win);
    if (Form* main = Layer::get().main; main && Layer::get().exists(main) && main->Visible())
        below.insert(below.begin(), windowOf(*main));
    for (QWidget* w : below)
        if (w != win && w->isVisible() && w->isMinimized()) showAgain(w);
    showAgain(win);
    win->raise();
    win->activateWindow();
}

xcb_atom_t wmStateAtom(xcb_connection_t* connection) {
    static const xcb_atom_t wmState = internAtom(connection, "WM_STATE");
    return wmState;
}

// Whether the window manager holds the window minimised (its WM_STATE iconic), as the window system
// says it now.
bool iconic(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t wmState = wmStateAtom(connection);
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 1), nullptr);
    const bool minimised = p && xcb_get_property_value_length(p) >= 4 &&
                           *static_cast<const uint32_t*>(xcb_get_property_value(p)) == 3; // IconicState
    std::free(p);
    return minimised;
}

// The windows that come back whenever a window manager minimises them, watched at the window system
// too. Qt reports a minimise once: a window manager that completes its minimise after the window was
// asked back (its unmapping crossing the request to map) leaves the window minimised while Qt thinks
// it shown, and nothing more would come from Qt. The window's unmapping or its WM_STATE changed to
// iconic asks it back again. Only those: coming back changes other properties of the window (its user
// time), and a window manager that holds the window minimised a while would have it asked back in a
// loop.
struct ComeBackWatch : QAbstractNativeEventFilter {
    std::vector<QPointer<QWidget>> windows;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_NONE;
        if ((e->response_type & 0x7f) == XCB_UNMAP_NOTIFY)
            window = reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window;
        else if (const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                 (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->atom == wmState)
            window = p->window;
        else
            return false;
        std::erase_if(windows, [](const QPointer<QWidget>& w) { return !w; });
        for (const QPointer<QWidget>& win : windows)
            if (static_cast<xcb_window_t>(win->internalWinId()) == window)
                QMetaObject::invokeMethod(
                    win,
                    [win, window] {
                        xcb_connection_t* connection = x11();
                        if (win && win->isVisible() && !Ended() && connection && iconic(connection, window))
                            comeBack(win);
                    },
                    Qt::QueuedConnection);
        return false;
    }
};

void watchComingBack(QWidget* win) {
    xcb_connection_t* connection = x11();
    if (!connection) return;
    static ComeBackWatch watch;
    watch.wmState = wmStateAtom(connection);
    static QCoreApplication* filtered = nullptr; // the application it was given to
    if (filtered != qApp) {
        qApp->installNativeEventFilter(&watch);
        filtered = qApp;
    }
    if (std::none_of(watch.windows.begin(), watch.windows.end(),
                     [win](const QPointer<QWidget>& w) { return w == win; }))
        watch.windows.emplace_back(win);
}
} // namespace

void bringToFront(QWidget* win) {
    comeBack(win);
    xcb_connection_t* connection = x11();
    if (!connection) return;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    static const xcb_atom_t activeWindow = internAtom(connection, "_NET_ACTIVE_WINDOW");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(win->winId());
    message.type = activeWindow;
    message.data.data32[0] = 2; // the source: a pager, on the user's behalf
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

void comeBackIfMinimised(QWidget* win) {
    watchComingBack(win);
    whenStillMinimised(win, [win] { comeBack(win); });
}

} // namespace forms::detail
