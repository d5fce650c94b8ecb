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
    // What the file names before this start, for AnnulerLancement.
    common::makeProgramFolderCurrent();
    const auto onFile = common::readPilote();
    e.numberBeforeStart = onFile.whole() ? onFile.record.NumUtilisateur : qint16(0);
    e.Pilote.NumUtilisateur = static_cast<qint16>(numUtilisateur);
    e.Pilote.Lancement = 1;
    if (!ecrire(common::PiloteField::Lancement | common::PiloteField::NumUtilisateur)) return false;
    if (numUtilisateur == 0) return true;
    e.startPending = true;
    forms::Wait(2.0);
    e.startPending = false;
    // The launcher may have been quit during the wait: then nothing is started.
    return !forms::Ended();
}

void AnnulerLancement() {
    EtatLanceur& e = etat();
    e.Pilote.Lancement = 0;
    e.Pilote.NumUtilisateur = e.numberBeforeStart;
    ecrire(common::PiloteField::Lancement | common::PiloteField::NumUtilisateur);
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
