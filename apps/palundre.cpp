// PALUNDRE: the basics of refrigeration module.
#include "basics/kmgene.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/start.h"

#include <QApplication>

int main(int argc, char** argv) {
    const auto application = forms::startApplication(argc, argv, QStringLiteral("PALUNDRE"));
    // Its title picture is decoded on another core while the window is built.
    forms::preloadPictures({QStringLiteral("\\ImPalundre\\Titre.bmp")});

    forms::loadServicesSoon();

    auto& main = forms::form<basics::KMgene>();
    forms::setMainForm(&main);
    main.Show();
    return application->exec();
}
