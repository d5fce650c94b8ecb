#include "launcher/modulestart.h"

#include "common/paths.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "launcher/etatlanceur.h"
#include "launcher/login.h"
#include "launcher/modulkorm.h"

#include <QDir>

namespace launcher {

namespace {
QString programFolder() {
    return QDir::toNativeSeparators(forms::app().Path()).replace(u'/', u'\\');
}
} // namespace

QString trainingCommand(Module m) {
    switch (m) {
    case Module::Palundre:
        return QStringLiteral("PALUNDRE.EXE");
    case Module::Vestramo:
        return programFolder() + QStringLiteral("\\VESTRAMO.exe");
    case Module::Taverno:
        return programFolder() + QStringLiteral("\\TAVERNO");
    }
    return {};
}

QString evaluationCommand(Module m) {
    switch (m) {
    case Module::Palundre:
        return QStringLiteral("PALUNDRE");
    case Module::Vestramo:
        return programFolder() + QStringLiteral("\\VESTRAMO");
    case Module::Taverno:
        return QStringLiteral("TAVERNO");
    }
    return {};
}

QString loginCommand(Module m) {
    switch (m) {
    case Module::Palundre:
        return QStringLiteral("PALUNDRE.EXE");
    case Module::Vestramo:
        return QStringLiteral("VESTRAMO.exe");
    case Module::Taverno:
        return QStringLiteral("TAVERNO");
    }
    return {};
}

bool launchProgram(const QString& command) {
    common::makeProgramFolderCurrent();
    // Started by other means during the wait: the start does not happen.
    if (forms::ProgramRunning(command)) {
        AnnulerLancement();
        forms::RefuseAlreadyOpen(command);
        return false;
    }
    if (forms::app().StartProgram(command)) {
        etat().lancement.aboutir();
        return true;
    }
    // Left raised, the flag would hand this trainee over to the next module started by hand.
    AnnulerLancement();
    forms::MsgBox(QStringLiteral("Impossible de démarrer le module %1 : son programme est introuvable ou ne "
                                 "peut pas être lancé depuis le dossier du programme.")
                      .arg(forms::ProgramName(command)),
                  forms::vbExclamation);
    return false;
}

bool moduleDejaOuvert(const QString& command) {
    if (!forms::ProgramRunning(command)) return false;
    forms::RefuseAlreadyOpen(command);
    return true;
}

void startTraining(Module m) {
    // Asked before the launch flag is raised: a running module that reads the hand-over record
    // again would take it for its own.
    if (moduleDejaOuvert(trainingCommand(m))) return;
    // The trainee stays logged in: a later evaluation is still his.
    if (PreparerLancement(0, trainingCommand(m))) launchProgram(trainingCommand(m));
}

void startEvaluation(Module m) {
    if (moduleDejaOuvert(evaluationCommand(m))) return;
    EtatLanceur& e = etat();
    if (e.NomConnecte.isEmpty()) {
        // The start begins with the log-in, whose name lookup writes the trainee's group.
        if (e.lancement.attend()) return;
        e.lancement.commencer();
        e.CibleConnexion = loginCommand(m);
        forms::form<Login>().Show();
        return;
    }
    if (PreparerLancement(e.NumConnecte, evaluationCommand(m))) launchProgram(evaluationCommand(m));
}

} // namespace launcher
