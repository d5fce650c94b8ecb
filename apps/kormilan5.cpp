// KORMILAN5: the suite's launcher.
#include "forms/app.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "launcher/bienvenue.h"

#include <QApplication>

int main(int argc, char** argv) {
    forms::Screen::takeOverScaling();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORMILAN5"));
    forms::app().setTitle(QStringLiteral("KORMILAN5"));
    forms::screen().readFromSystem();
    // Its title picture is decoded on another core while the window is built.
    forms::preloadPictures({QStringLiteral("Kormilan5.gif")});

    auto& main = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&main);
    main.Show();
    return application.exec();
}
