#include "installation/frame/modulkorm.h"

#include "common/handover.h"
#include "common/paths.h"
#include "common/score.h"
#include "common/writeback.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/fenetres.h"
#include "installation/frame/vestramo.h"

#include <QDir>
#include <optional>

namespace installation {

namespace {

void tell(const QString& message) {
    forms::MsgBox(message, forms::vbExclamation);
}

// Elapsed time, not the time of day: a pause across midnight lasts its seconds.
void pause(int seconds, const forms::Form* fenetre = nullptr) {
    EtatSession& e = etat();
    e.SecondesPause = static_cast<qint16>(seconds);
    e.DebutPause = forms::Monotonic();
    if (fenetre)
        forms::WaitUntil([fenetre] { return !fenetre->Loaded(); }, seconds);
    else
        forms::Wait(seconds);
}

} // namespace

void LirePilote() {
    common::makeProgramFolderCurrent();
    EtatSession& e = etat();
    if (e.PiloteLu) return;
    e.PiloteLu = true;
    // Set before any message: the prompt's timer runs while a message waits, and with the count at
    // 0 it would tell the trainee he has finished before he began.
    e.SeriesRestantes = nombreComposants();

    const common::ModuleRun start =
        e.Depart.start(common::WhenNotLaunched::Training, forms::ProgramRunning(QStringLiteral("KORMILAN5")));
    for (const QString& m : start.messages)
        tell(m);
    e.Pilote = start.pilote;
    if (!start.launched && start.namedTrainee)
        tell(QStringLiteral("VESTRAMO n’a pas été lancé par KORMILAN : il fonctionne en mode entraînement "
                            "et n’enregistre aucun résultat."));

    if (start.trainee.evaluation) {
        common::FicheUtilisateur& u = e.Utilisateur;
        u = start.user;
        // The totals are the sums of the modules' pairs: this run's pair is added to the other
        // modules' as they are stored, a negative one included, as the write will add it.
        const common::ScorePair autres = common::othersPair(u, common::Module::Installation);
        u.PossibleVestramo = 0;
        e.PointsDepart = common::sat16(autres.points);
        e.PointsActuels = e.PointsDepart;
    }
    e.Pilote.BipCoupe = -1;
}

void EnregistrerResultats() {
    common::makeProgramFolderCurrent();
    EtatSession& e = etat();
    if (!e.Depart.writesBack(e.answerScored)) return;
    common::FicheUtilisateur image = e.Utilisateur;
    image.PointsVestramo = common::sat16(e.PointsActuels - e.PointsDepart);
    for (const QString& failure : e.Depart.writeBack(image, &e.Pilote))
        tell(failure);
}

int pourcentage(int points, int possible) {
    return int(common::shownPercent({points, possible}, 0.0f, common::ScoreRule::Capped).value_or(0));
}

void AfficherScore() {
    EtatSession& e = etat();
    common::FicheUtilisateur& u = e.Utilisateur;
    if (e.PointsPossibles > 0) {
        e.answerScored = true;
        if (const QString son = common::verdictSound(common::verdict(e.PointsGagnes, e.PointsPossibles));
            !son.isEmpty()) {
            e.NomSon = son;
            JouerSon();
        }
        e.PointsGagnes = 0;
    }
    if (u.PossibleVestramo != 0) e.answerScored = true;
    // The totals as the record will hold them: this run's pair as the write stores it beside the
    // other modules' pairs as they are on file now; before the first score, when nothing of the run
    // is to be written, the record's own. With nothing possible, the performance and the percent are
    // those found on file.
    std::optional<common::ScorePair> propre;
    if (e.answerScored)
        propre = common::ScorePair{common::sat16(e.PointsActuels - e.PointsDepart), u.PossibleVestramo};
    const common::ScorePair paire = e.Depart.band(propre, u);
    u.Performance = common::performance(paire, u.Performance, common::ScoreRule::Capped);
    const auto percent = common::shownPercent(paire, u.Performance, common::ScoreRule::Capped).value_or(0);

    if (Vestramo* w = principale()) {
        w->Label7.setCaption(QString::number(percent));
        w->Label5.setCaption(QString::number(paire.points));
    }
    Pause1s();
    if (Vestramo* w = principale()) {
        w->ImSourir.setVisible(false);
        w->ImRire.setVisible(false);
        w->ImTriste.setVisible(false);
    }
}

void montrerVisage(common::Verdict v) {
    Vestramo* m = principale();
    if (!m) return;
    (v == common::Verdict::Full      ? m->ImRire
     : v == common::Verdict::Partial ? m->ImSourir
                                     : m->ImTriste)
        .setVisible(true);
}

void markDone(qint16 EtatSession::*doneFlag, qint16 value) {
    EtatSession& e = etat();
    if (e.*doneFlag == 0 && e.SeriesRestantes > 0) --e.SeriesRestantes;
    e.*doneFlag = value;
}

void JouerSon() {
    const EtatSession& e = etat();
    if (e.SonCoupe) return;
    forms::app().PlaySound(common::programPath(e.NomSon));
}

void Pause1s() {
    pause(1);
}

bool Pause(const forms::Form& fenetre, int secondes) {
    pause(secondes, &fenetre);
    return fenetre.Loaded() && !forms::Ended();
}

} // namespace installation
