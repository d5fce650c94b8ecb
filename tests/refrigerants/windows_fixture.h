// The refrigerants module's windows on a program folder of their own: the main window started on a
// hand-over record, the trainee's record of a group file whose bytes are known.
#pragma once

#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/screen.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants_fixture.h"

class TavernoWindows : public RefrigerantsTest {
  protected:
    refrigerants::DepartTV& main() { return forms::form<refrigerants::DepartTV>(); }
    QString panel(int n) { return main().StatusBar1.Panels(n).Text(); }
    // Starts the module on the records in the folder (trainee 3 of TEST.KM4 unless training).
    void start(const QByteArray& group, const QByteArray& pilote = piloteBytes()) {
        startWith(group, pilote);
        forms::setMainForm(&main());
        main().Show();
    }
    QByteArray trainee() const { return record(readFile("Groupes/TEST.KM4"), 3); }
};
