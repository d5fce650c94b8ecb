#include "launcher/modulkorm.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/writeback.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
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

bool PreparerLancement(int numUtilisateur, const QString& command) {
    EtatLanceur& e = etat();
    // A second start during the wait of the first would start two modules on one record.
    if (e.lancement.attend()) return false;
    // Begun by the log-in, the start keeps what the record held before the log-in wrote to it.
    const bool parLeLogin = e.lancement.enCours();
    e.lancement.commencer();
    e.Pilote.NumUtilisateur = static_cast<qint16>(numUtilisateur);
    e.Pilote.Lancement = 1;
    // The launch is for this module alone: another started meanwhile does not take it.
    e.Pilote.Reserve2 = common::fitted(forms::ProgramName(command), common::FichePilote::kGroupNameWidth);
    common::PiloteFields champs =
        common::PiloteField::Lancement | common::PiloteField::NumUtilisateur | common::PiloteField::Reserve2;
    if (numUtilisateur != 0) {
        // The group of the trainee logged in, whatever a later lookup or a put-back left on file.
        e.Pilote.NomGroupe = common::fitted(e.GroupeConnecte, common::FichePilote::kGroupNameWidth);
        champs |= common::PiloteField::NomGroupe;
    }
    if (!ecrire(champs)) {
        // Nothing was written: a start begun here has nothing to put back.
        if (!parLeLogin) e.lancement.aboutir();
        return false;
    }
    if (numUtilisateur == 0) return true;
    e.lancement.attendre(true);
    forms::Wait(2.0);
    // The launcher ended during the wait: its end has put the record back (FinDuLanceur), and
    // nothing is started.
    if (forms::Ended()) return false;
    e.lancement.attendre(false);
    return true;
}

void AnnulerLancement() {
    EtatLanceur& e = etat();
    if (!e.lancement.enCours()) return;
    if (e.lancement.remettre()) RelirePilote(false);
}

void FinDuLanceur() {
    AnnulerLancement();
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
