#include "basics/modgene.h"

#include "basics/etatsession.h"
#include "common/handover.h"
#include "common/paths.h"
#include "common/score.h"
#include "common/writeback.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "forms/screen.h"
#include "sharedwindows/mm.h"

#include <algorithm>
#include <optional>

namespace basics::ModGene {
namespace {

const QString kRefus =
    QStringLiteral("Impossible de démarrer Palundre. Ce programme doit çetre lancé à partir de Kormilan4");

void panneau(int n, const QString& texte) {
    if (etat().Fenetre.panneau) etat().Fenetre.panneau(n, texte);
}
void visage(int image) {
    if (etat().Fenetre.visage) etat().Fenetre.visage(image);
}
// The refusal of a start without the launcher: told, then the program ends.
bool refuser() {
    forms::MsgBox(kRefus, forms::vbOKOnly);
    forms::End();
    return false;
}
void prevenir(const QString& message) {
    forms::MsgBox(message, forms::vbExclamation);
}

// The verdict's sound and face: the module's one mapping of it.
void annoncer(common::Verdict v) {
    if (const QString son = common::verdictSound(v); !son.isEmpty()) {
        etat().NomSon = son;
        JouerSon();
    }
    visage(v == common::Verdict::Full      ? kVisageRire
           : v == common::Verdict::Nothing ? kVisageTriste
                                           : kVisageSourire);
}

} // namespace

bool LirePilote() {
    EtatSession& e = etat();
    if (e.PiloteLu) return true;
    e.PiloteLu = true;

    const common::ModuleRun start =
        e.Depart.start(common::WhenNotLaunched::Refuse, forms::ProgramRunning(QStringLiteral("KORMILAN5")));
    if (start.refused) {
        for (const QString& m : start.messages)
            prevenir(m);
        return refuser();
    }
    e.Pilote = start.pilote;
    for (const QString& m : start.messages)
        prevenir(m);
    if (!start.trainee.evaluation) return true;

    common::FicheUtilisateur& u = e.Utilisateur;
    u = start.user;
    // The previous run's pair leaves the totals: the new run's pair takes its place, added to the
    // other modules' pairs as they are stored, a negative one included, as the write will add it.
    const common::ScorePair autres = common::othersPair(u, common::Module::Basics);
    u.TotalPoints = common::sat16(autres.points);
    u.TotalPossible = common::sat16(autres.possible);
    u.Performance =
        common::performance(common::flooredTotals(autres), u.Performance, common::ScoreRule::Capped);
    e.PointsActuels = u.TotalPoints;
    e.PointsDepart = u.TotalPoints;
    u.PointsPalundre = 0;
    u.PossiblePalundre = 0;
    return true;
}

void AfficherScore() {
    EtatSession& e = etat();
    common::FicheUtilisateur& u = e.Utilisateur;
    u.TotalPoints = e.PointsActuels;
    // The totals as the record will hold them: this run's pair as the write stores it beside the
    // other modules' pairs as they are on file now; before the first answer, when nothing of the run
    // is to be written, the record's own.
    std::optional<common::ScorePair> propre;
    if (e.ReponsesComptees > 0)
        propre = common::ScorePair{common::sat16(e.PointsActuels - e.PointsDepart), u.PossiblePalundre};
    const common::ScorePair paire = e.Depart.band(propre, u);
    u.Performance = common::performance(paire, u.Performance, common::ScoreRule::Capped);
    const auto pour = common::shownPercent(paire, u.Performance, common::ScoreRule::Capped).value_or(0);
    panneau(panneaux::Performance, u' ' + QString::number(pour) + QStringLiteral(" %"));
    panneau(panneaux::Points, QString::number(paire.points));
}

void CompterPoints() {
    EtatSession& e = etat();
    ++e.ReponsesComptees;
    annoncer(common::verdict(e.PointsGagnes, e.PointsPossibles));
    common::FicheUtilisateur& u = e.Utilisateur;
    e.PointsActuels = common::sat16(e.PointsActuels + e.PointsGagnes);
    u.TotalPossible = common::sat16(u.TotalPossible + e.PointsPossibles);
    u.PointsPalundre = common::sat16(u.PointsPalundre + e.PointsGagnes);
    u.PossiblePalundre = common::sat16(u.PossiblePalundre + e.PointsPossibles);
    AfficherScore();

    e.DureePause = 1500;
    e.DebutPause = forms::TickCount();
    forms::Wait(e.DureePause / 1000.0);
    if (forms::Ended()) return; // the program ended during the pause: no window to write on

    visage(kVisageNormal);
    e.PointsGagnes = 0;
}

void ActiverSuite() {
    if (etat().Fenetre.boutonSuite) etat().Fenetre.boutonSuite(true);
    etat().CompteRappel = 0;
}

void DesactiverSuite() {
    if (etat().Fenetre.boutonSuite) etat().Fenetre.boutonSuite(false);
}

void JouerSon() {
    modules::JouerFichierSon(forms::app().Path() + etat().NomSon);
}

void EnregistrerResultats() {
    EtatSession& e = etat();
    common::makeProgramFolderCurrent();
    if (!e.Depart.writesBack(e.ReponsesComptees > 0)) return;

    // Penalties counted since the last answer enter the totals before they go to file.
    AfficherScore();
    common::FicheUtilisateur& u = e.Utilisateur;
    u.PointsPalundre = common::sat16(e.PointsActuels - e.PointsDepart);

    for (const QString& failure : e.Depart.writeBack(u, &e.Pilote))
        prevenir(failure);
}

void PlacerExercice(forms::Form& fenetre) {
    fenetre.setWidth(11987);
    fenetre.setHeight(7990);
    const forms::Screen& s = forms::screen();
    if (s.Width() > 12100)
        fenetre.Move((s.Width() - fenetre.Width()) / 2, (s.Height() - fenetre.Height()) / 3);
    else
        fenetre.Move(0, 0);
}

} // namespace basics::ModGene
