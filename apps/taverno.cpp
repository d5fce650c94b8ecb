// TAVERNO: the refrigerants module.
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "refrigerants/departtv.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAVERNO"));
    forms::app().setTitle(QStringLiteral("TAVERNO"));
    forms::screen().readFromSystem();
    common::setProgramFolder(forms::app().Path());

    auto& main = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&main);
    main.Show();
    return application.exec();
}
