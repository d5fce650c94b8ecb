#include "launcher/modulkorm.h"

#include "common/paths.h"
#include "common/writeback.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "launcher/etatlanceur.h"

namespace launcher {

namespace {
// The record may have been changed by a module since the launcher last read it: each write goes
// through the file and takes back what it holds, so that nothing a module stored is lost.
bool ecrire(common::PiloteFields fields) {
    common::makeProgramFolderCurrent();
    common::FichePilote written;
    const common::FileStatus status = common::writePiloteFields(etat().Pilote, fields, &written);
    if (!status.ok) {
        forms::MsgBox(status.message, forms::vbExclamation);
        return false;
    }
    etat().Pilote = written;
    return true;
}
} // namespace

bool PreparerLancement(int numUtilisateur) {
    EtatLanceur& e = etat();
    // A second start during the wait of the first would start two modules on one record.
    if (e.startPending) return false;
    // What the file holds before this start, for AnnulerLancement.
    common::makeProgramFolderCurrent();
    const auto onFile = common::readPilote();
    e.launchBeforeStart = onFile.whole() ? onFile.record.Lancement : qint16(0);
    e.numberBeforeStart = onFile.whole() ? onFile.record.NumUtilisateur : qint16(0);
    e.Pilote.NumUtilisateur = static_cast<qint16>(numUtilisateur);
    e.Pilote.Lancement = 1;
    if (!ecrire(common::PiloteField::Lancement | common::PiloteField::NumUtilisateur)) return false;
    if (numUtilisateur == 0) return true;
    e.startPending = true;
    forms::Wait(2.0);
    // The launcher ended during the wait: its end has put the record back (FinDuLanceur), and
    // nothing is started.
    if (forms::Ended()) return false;
    e.startPending = false;
    return true;
}

void AnnulerLancement() {
    EtatLanceur& e = etat();
    e.startPending = false;
    common::makeProgramFolderCurrent();
    common::FichePilote written;
    const common::FileStatus status = common::updatePilote(
        [&e](common::FichePilote& p) {
            // A module started by hand meanwhile may have taken the flag: then it is its own, and
            // a flag raised again would be left for nobody.
            if (p.Lancement != 0) p.Lancement = e.launchBeforeStart;
            p.NumUtilisateur = e.numberBeforeStart;
        },
        &written);
    if (!status.ok) {
        forms::MsgBox(status.message, forms::vbExclamation);
        return;
    }
    e.Pilote.Lancement = written.Lancement;
    e.Pilote.NumUtilisateur = written.NumUtilisateur;
}

void FinDuLanceur() {
    if (etat().startPending) AnnulerLancement();
}

bool EnregistrerConnexion(int numUtilisateur) {
    // A log-in that starts no module names its trainee without raising the launch flag: a module
    // started later by hand must not take it for a launch.
    etat().Pilote.NumUtilisateur = static_cast<qint16>(numUtilisateur);
    return ecrire(common::PiloteField::NumUtilisateur);
}

void RelirePilote(bool tell) {
    common::makeProgramFolderCurrent();
    const auto read = common::readPilote();
    etat().Pilote = read.record;
    if (tell && !read.whole())
        forms::MsgBox(read.message + QStringLiteral(" Le lanceur continue avec un enregistrement vide : le "
                                                    "mot de passe du responsable est vide."),
                      forms::vbExclamation);
}

bool EcrirePilote() {
    return ecrire(common::PiloteField::MotPasse);
}

} // namespace launcher
