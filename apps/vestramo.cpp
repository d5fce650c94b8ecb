// VESTRAMO: the installation module, started by the launcher.
#include "installation/frame/vestramo.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/screen.h"

#include <QApplication>

int main(int argc, char** argv) {
    forms::Screen::takeOverScaling();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESTRAMO"));
    forms::app().setTitle(QStringLiteral("VESTRAMO"));
    forms::screen().readFromSystem();

    auto& main = forms::form<installation::Vestramo>();
    forms::setMainForm(&main);
    // The window's load runs the module until the window closes; the event loop below only serves
    // a module whose animation could not run.
    main.Show();
    if (forms::Ended()) return 0;
    return application.exec();
}
