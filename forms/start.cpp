#include "forms/start.h"

#include "common/cpu.h"
#include "forms/app.h"
#include "forms/detail/services.h"
#include "forms/screen.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

QByteArray startingProgram;
QtMessageHandler previousHandler = nullptr;

// Qt reports a platform it cannot open as a fatal message and aborts when the handler returns:
// the program leaves here first.
void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s : l'affichage graphique ne peut pas être ouvert, le programme s'arrête.\n(%s)\n",
                 startingProgram.constData(), message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& title) {
    Screen::takeOverScaling();
    startingProgram = title.toLocal8Bit();
    previousHandler = qInstallMessageHandler(duringStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    common::clearUpperVectorState();
    qInstallMessageHandler(previousHandler);
    QApplication::setApplicationName(title);
    app().setTitle(title);
    screen().readFromSystem();
    closeAtSessionEnd();
    failWritesPastTheFileSizeLimit();
    return application;
}

void failWritesPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {
// Starts the load at the first window shown on screen: not before, so that the start itself loads no
// more than a bare window does.
struct FirstExpose : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            detail::loadServicesAhead();
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void loadServicesSoon() {
    qApp->installEventFilter(new FirstExpose);
}

} // namespace forms
