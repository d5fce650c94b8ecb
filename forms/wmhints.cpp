// What the window manager is told a window may do. Qt says every framed window can be moved and
// leaves some window managers to add minimise and maximise buttons that the window does not have:
// the Motif hints are written again with exactly the window's functions and decorations, without
// the move function for a window the layer calls not movable (X11 only; elsewhere the layer puts a
// moved window back where it belongs).
#include "forms/detail/formlayer.h"
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>

namespace forms::detail {

namespace {
// The few libxcb calls needed, taken from the libxcb the platform plugin has loaded already (no
// build dependency, nothing loaded for it).
struct Cookie {
    unsigned sequence;
};
struct AtomReply {
    uint8_t responseType, pad0;
    uint16_t sequence;
    uint32_t length, atom;
};
struct Xcb {
    void* lib = nullptr;
    Cookie (*internAtom)(void*, uint8_t, uint16_t, const char*) = nullptr;
    AtomReply* (*internAtomReply)(void*, Cookie, void**) = nullptr;
    Cookie (*changeProperty)(void*, uint8_t, uint32_t, uint32_t, uint32_t, uint8_t, uint32_t,
                             const void*) = nullptr;
    int (*flush)(void*) = nullptr;
    Cookie (*deleteProperty)(void*, uint32_t, uint32_t) = nullptr;
    uint32_t motifHints = 0;

    static Xcb& get(void* connection) {
        static Xcb x;
        static bool tried = false;
        if (tried) return x;
        tried = true;
        x.lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!x.lib) return x;
        x.internAtom = reinterpret_cast<decltype(x.internAtom)>(dlsym(x.lib, "xcb_intern_atom"));
        x.internAtomReply =
            reinterpret_cast<decltype(x.internAtomReply)>(dlsym(x.lib, "xcb_intern_atom_reply"));
        x.changeProperty = reinterpret_cast<decltype(x.changeProperty)>(dlsym(x.lib, "xcb_change_property"));
        x.flush = reinterpret_cast<decltype(x.flush)>(dlsym(x.lib, "xcb_flush"));
        x.deleteProperty = reinterpret_cast<decltype(x.deleteProperty)>(dlsym(x.lib, "xcb_delete_property"));
        if (!x.internAtom || !x.internAtomReply || !x.changeProperty || !x.flush || !x.deleteProperty)
            return x;
        static const char name[] = "_MOTIF_WM_HINTS";
        if (AtomReply* r =
                x.internAtomReply(connection, x.internAtom(connection, 0, sizeof name - 1, name), nullptr)) {
            x.motifHints = r->atom;
            std::free(r);
        }
        return x;
    }
};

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

namespace {
// The X connection and calls, or null off X11.
Xcb* x11(void** connection) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native) return nullptr;
    *connection = native->connection();
    Xcb& x = Xcb::get(*connection);
    return x.motifHints ? &x : nullptr;
}
} // namespace

void applyOwnerHint(Form& f, Form* owner) {
    void* connection = nullptr;
    Xcb* x = x11(&connection);
    if (!x) return;
    // Qt writes WM_TRANSIENT_FOR for dialog-type windows only; a window that shows in the task bar
    // is of the normal type, and its owner is told here.
    constexpr uint32_t transientFor = 68, windowType = 33; // predefined atoms
    const auto id = static_cast<uint32_t>(detail::windowOf(f)->winId());
    if (owner) {
        const auto ownerId = static_cast<uint32_t>(detail::windowOf(*owner)->winId());
        x->changeProperty(connection, 0, id, transientFor, windowType, 32, 1, &ownerId);
    } else {
        x->deleteProperty(connection, id, transientFor);
    }
    x->flush(connection);
}

namespace {
void writeMotifHints(QWidget* win, uint32_t functions, uint32_t decorations) {
    void* connection = nullptr;
    Xcb* x = x11(&connection);
    if (!x) return;
    const auto id = static_cast<uint32_t>(win->winId());
    const uint32_t hints[5] = {hintFunctions | hintDecorations, functions, decorations, 0, 0};
    constexpr uint8_t replace = 0;
    x->changeProperty(connection, replace, id, x->motifHints, x->motifHints, 32, 5, hints);
    x->flush(connection);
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
