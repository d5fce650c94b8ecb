// VESTRAMO: the installation module, started by the launcher.
#include "installation/frame/vestramo.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/programs.h"
#include "forms/start.h"
#include "installation/frame/etatsession.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    const auto application = forms::startApplication(argc, argv, QStringLiteral("VESTRAMO"));
    // One run of the module from its folder, whoever starts it: a second would write over the
    // first's result. Refused, it ends before it reads or writes any record.
    auto runLock = forms::RunOnce(QStringLiteral("VESTRAMO"));
    if (!runLock) return 0;
    // Held by the run's owner, with the hand-over and the trainee, for as long as the run lasts.
    installation::etat().Depart.keepLock(std::make_shared<forms::RunLock>(std::move(*runLock)));
    // The installation's pictures are decoded on another core while the window is built.
    forms::preloadPictures(installation::Vestramo::PremieresImages());
    forms::loadServicesSoon();

    auto& main = forms::form<installation::Vestramo>();
    forms::setMainForm(&main);
    // The window's load runs the module until the window closes; the event loop below only serves
    // a module whose animation could not run.
    main.Show();
    if (forms::Ended()) return 0;
    return application->exec();
}
