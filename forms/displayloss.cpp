// The display gone under the program: the X server ended, or the link of a thin
// client or a remote session dropped. Qt then ends the program from its event
// loop with exit(1), right after warning about the broken connection, and the
// run on screen would be lost with it. The warning is where the program still
// stands whole: the run is written there, as the logout's signal writes it, and
// the program leaves at once by the end every road takes (its end hooks, its run
// locks given back). Nothing on the way reaches the display: no window is closed
// or destroyed, and what a box would say goes to the error output.
#include "forms/detail/formlayer.h"
#include "forms/detail/services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <cstdio>
#include <xcb/xcb.h>

namespace forms {

namespace {
QtMessageHandler nextHandler = nullptr;

// Whether the program's connection to its X display is broken: for good, once
// it is.
bool displayConnectionBroken() {
    if (!qGuiApp) return false;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = native ? native->connection() : nullptr;
    return connection && xcb_connection_has_error(connection) != 0;
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (nextHandler) nextHandler(type, context, message);
    // The write runs where the program's windows live, never on a thread of Qt's
    // own.
    if (type == QtDebugMsg || type == QtInfoMsg || !qApp || QThread::currentThread() != qApp->thread())
        return;
    if (displayConnectionBroken()) Layer::get().endByDisplayLoss();
}
} // namespace

void detail::watchDisplayLoss() {
    nextHandler = qInstallMessageHandler(watchMessages);
}

void Layer::endByDisplayLoss() {
    // Once; also on the way out by another road, which the display's loss cuts short.
    if (ended() || road == Road::Display) return;
    phase = Phase::Ending;
    road = Road::Display; // boxes go to the error output from here on: none can be shown
    for (auto& hook : sessionSaveHooks)
        detail::guarded(hook);
    std::fprintf(stderr, "%s : l'affichage graphique est perdu, le programme s'arrête.\n",
                 qPrintable(QCoreApplication::applicationName()));
    // Qt's own exit would destroy the windows over the broken connection: the status it gives,
    // without it, after the end that every road takes.
    finish(1);
}

} // namespace forms
