// KORMILAN5: the suite's launcher.
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "launcher/bienvenue.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORMILAN5"));
    forms::app().setTitle(QStringLiteral("KORMILAN5"));
    forms::screen().readFromSystem();
    common::setProgramFolder(forms::app().Path());

    auto& main = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&main);
    main.Show();
    return application.exec();
}
