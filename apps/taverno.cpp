// TAVERNO: the refrigerants module.
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/programs.h"
#include "forms/start.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    const auto application = forms::startApplication(argc, argv, QStringLiteral("TAVERNO"));
    // One run of the module from its folder, whoever starts it: a second would write over the
    // first's result. Refused, it ends before it reads or writes any record.
    auto runLock = forms::RunOnce(QStringLiteral("TAVERNO"));
    if (!runLock) return 0;
    // Held by the run's owner, with the hand-over and the trainee, for as long as the run lasts.
    refrigerants::etat().Depart.keepLock(std::make_shared<forms::RunLock>(std::move(*runLock)));
    common::setProgramFolder(forms::app().Path());
    // The splash picture and the image list are decoded on another core while the frame is built.
    forms::preloadPictures(refrigerants::DepartTV::PremieresImages());

    forms::loadServicesSoon();

    auto& main = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&main);
    main.Show();
    return application->exec();
}
