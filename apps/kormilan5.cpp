// KORMILAN5: the suite's launcher.
#include "forms/app.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/programs.h"
#include "forms/start.h"
#include "launcher/bienvenue.h"

#include <QApplication>

int main(int argc, char** argv) {
    const auto application = forms::startApplication(argc, argv, QStringLiteral("KORMILAN5"));
    // One launcher a program folder: a second would write its hand-over over the first's, and give
    // one trainee's run to another. Refused, it ends before it reads or writes any record.
    const auto runLock = forms::RunOnce(QStringLiteral("KORMILAN5"));
    if (!runLock) return 0;
    // Its title picture is decoded on another core while the window is built.
    forms::preloadPictures({QStringLiteral("Kormilan5.gif")});

    auto& main = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&main);
    main.Show();
    return application->exec();
}
