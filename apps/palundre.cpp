// PALUNDRE: the basics of refrigeration module.
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/programs.h"
#include "forms/start.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    const auto application = forms::startApplication(argc, argv, QStringLiteral("PALUNDRE"));
    // One run of the module from its folder, whoever starts it: a second would write over the
    // first's result. Refused, it ends before it reads or writes any record.
    auto runLock = forms::RunOnce(QStringLiteral("PALUNDRE"));
    if (!runLock) return 0;
    // Held by the run's owner, with the hand-over and the trainee, for as long as the run lasts.
    basics::etat().Depart.keepLock(std::make_shared<forms::RunLock>(std::move(*runLock)));
    // Its title picture is decoded on another core while the window is built.
    forms::preloadPictures({QStringLiteral("\\ImPalundre\\Titre.bmp")});

    forms::loadServicesSoon();

    auto& main = forms::form<basics::KMgene>();
    forms::setMainForm(&main);
    main.Show();
    return application->exec();
}
