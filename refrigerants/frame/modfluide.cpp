#include "refrigerants/frame/modfluide.h"

#include "common/handover.h"
#include "common/paths.h"
#include "common/score.h"
#include "common/writeback.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "sharedwindows/mm.h"

#include <algorithm>
#include <array>
#include <span>

namespace refrigerants {
namespace {

using U = common::FicheUtilisateur;
using E = EtatSession;

// The attempt of each exercise window. Where the stored possible points are larger than the total
// that holds them, every window takes off what the total holds (the total stops at 0) instead of
// raising the total to the stored value: a total raised so would carry points nobody can earn.
// clang-format off
const std::array<RegleTentative, 7> kRegles = {{
//   window                 name          triple                                                        open flag           changed flag         reread take  zeroP  zeroQ  prog   quiz   clear
    {Exercice::Cours,      "Cours",      &U::AvancementCours,    &U::PointsCours,    &U::PossibleCours,    &E::CoursOuvert,     &E::CoursModifie,     true,  true,  true,  true,  false, false, true},
    {Exercice::Fluide,     "Fluide",     &U::AvancementFluide,   &U::PointsFluide,   &U::PossibleFluide,   &E::FluideOuvert,    nullptr,              true,  true,  true,  true,  false, false, true},
    {Exercice::Diag134a,   "Diag134a",   &U::AvancementDiag134a, &U::PointsDiag134a, &U::PossibleDiag134a, &E::Diag134aOuvert,  &E::Diag134aModifie,  true,  true,  false, false, true,  false, true},
    {Exercice::Diag410A,   "Diag410A",   &U::AvancementDiag410A, &U::PointsDiag410A, &U::PossibleDiag410A, &E::Diag410AOuvert,  &E::Diag410AModifie,  true,  true,  false, false, true,  false, true},
    {Exercice::QCMfluide,  "QCMfluide",  &U::AvancementQCM,      &U::PointsQCM,      &U::PossibleQCM,      &E::QCMfluideOuvert, &E::QCMfluideModifie, false, true,  false, false, true,  true,  false},
    {Exercice::Questions,  "Questions",  &U::AvancementPratique, &U::PointsPratique, &U::PossiblePratique, &E::QuestionsOuvert, &E::QuestionsModifie, false, true,  true,  true,  false, false, false},
    {Exercice::MisService, "MisService", &U::AvancementPratique, &U::PointsPratique, &U::PossiblePratique, &E::QuestionsOuvert, &E::QuestionsModifie, false, false, false, false, false, false, false},
}};
// clang-format on

// The module's rule: totals that another program left inconsistent give 0.
float performance(int points, int possible) {
    return common::performance({points, possible}, 0.0f, common::ScoreRule::ZeroWhenInconsistent);
}

void prevenir(const QString& message) {
    forms::MsgBox(message, forms::vbExclamation, forms::app().Title());
}

// The verdict's face and sound: the module's one mapping of it.
void annoncer(common::Verdict v) {
    ModFluide::Visage(v == common::Verdict::Full      ? ModFluide::kVisageRire
                      : v == common::Verdict::Nothing ? ModFluide::kVisageTriste
                                                      : ModFluide::kVisageSourire);
    if (const QString son = common::verdictSound(v); !son.isEmpty()) {
        etat().NomSon = son;
        ModFluide::JouerSon();
    }
}

const QString kRefus =
    QStringLiteral("Impossible de démarrer Taverno. Ce programme doit être lancé par Kormilan");

// The first exercise window open, in the order the score keeping tests them.
const RegleTentative* premierOuvert() {
    const EtatSession& e = etat();
    for (Exercice x : {Exercice::Cours, Exercice::Fluide, Exercice::Diag134a, Exercice::Diag410A,
                       Exercice::QCMfluide, Exercice::Questions})
        if (e.*regle(x).ouvert) return &regle(x);
    return nullptr;
}

} // namespace

const RegleTentative& regle(Exercice exercice) {
    return kRegles[static_cast<std::size_t>(exercice)];
}

qint16 avancement(Exercice exercice) {
    const EtatSession& e = etat();
    switch (exercice) {
    case Exercice::Cours:
        return e.NumeroExercice > 5 ? 6 : e.NumeroExercice >= 4 ? 4 : e.NumeroExercice;
    case Exercice::Fluide:
        return e.CompteurDepots;
    case Exercice::Diag134a:
        return e.EtapeDiag134a;
    case Exercice::Diag410A:
        return e.QuestionDiag410A;
    case Exercice::QCMfluide:
        return e.NombreQuestionsQCM;
    case Exercice::Questions:
    case Exercice::MisService:
        return e.CompteurPratique;
    }
    return 0;
}

namespace ModFluide {

bool LirePilote() {
    EtatSession& e = etat();
    if (!e.PiloteLu) {
        e.PiloteLu = true;
        const common::ModuleRun start = e.Depart.start(common::WhenNotLaunched::RefuseAlsoShort,
                                                       forms::ProgramRunning(QStringLiteral("KORMILAN5")));
        if (start.refused) {
            for (const QString& m : start.messages)
                prevenir(m);
            forms::MsgBox(kRefus, forms::vbOKOnly, forms::app().Title());
            forms::End();
            return false;
        }
        e.Pilote = start.pilote;
        for (const QString& m : start.messages)
            prevenir(m);
    }

    if (!e.Depart.trainee().evaluation) {
        e.PointsActuels = 0;
        return true;
    }
    const common::Loaded<U> fiche =
        common::readUserRecord(e.Depart.trainee().groupFile, e.Depart.trainee().userNumber);
    if (fiche.whole())
        e.Utilisateur = fiche.record;
    else
        prevenir(fiche.message); // the record in memory stays the one last read
    // The totals the pairs give, whatever totals the file held.
    const common::ScorePair totaux = common::recordTotals(e.Utilisateur);
    e.Utilisateur.TotalPoints = common::sat16(totaux.points);
    e.Utilisateur.TotalPossible = common::sat16(totaux.possible);
    e.PointsDepart = e.Utilisateur.TotalPoints;
    e.PointsActuels = std::max<qint16>(0, e.Utilisateur.TotalPoints);
    return true;
}

namespace {
bool aEcrire(const RegleTentative& r);
U ficheALaFermeture(Exercice exercice, const Tentative& t);

void ecrire(Exercice exercice, const U& u) {
    EtatSession& e = etat();
    const RegleTentative& r = regle(exercice);
    if (!e.Depart.writesBack(aEcrire(r))) return;
    const common::ScoreFields attempt[] = {{r.points, r.possible, r.avancement}};
    const QStringList failures = e.Depart.writeBack(attempt, u, nullptr, [](const U& fiche) {
        return performance(fiche.TotalPoints, fiche.TotalPossible);
    });
    for (const QString& failure : failures)
        prevenir(failure);
}
} // namespace

void EnregistrerResultats(Exercice exercice) {
    ecrire(exercice, etat().Utilisateur);
}

void CompterPoints() {
    EtatSession& e = etat();
    if (e.NotationActive == Faux) {
        e.NotationActive = Vrai;
        return;
    }
    U& u = e.Utilisateur;
    if (e.PointsGagnes > 0 || e.PointsGagnes == -1) {
        e.PointsActuels = common::sat16(e.PointsActuels + e.PointsGagnes);
        u.TotalPoints = e.PointsActuels;
    }
    if (e.PointsPossibles > 0) u.TotalPossible = common::sat16(u.TotalPossible + e.PointsPossibles);

    if (const RegleTentative* r = premierOuvert()) {
        u.*r->avancement = avancement(r->exercice);
        if (r->exercice == Exercice::Fluide) {
            // The grid's first activation has taken its attempt off the totals already.
            u.PointsFluide = 0;
            u.PossibleFluide = 0;
        } else {
            e.*r->modifie = Vrai;
        }
    }

    if (e.PointsPossibles > 0) annoncer(common::verdict(e.PointsGagnes, e.PointsPossibles));
    e.PointsGagnes = 0;
    AfficherScore();
}

int Pourcentage(int points, int possible) {
    return int(
        common::shownPercent({points, possible}, 0.0f, common::ScoreRule::ZeroWhenInconsistent).value_or(0));
}

void AfficherScore() {
    EtatSession& e = etat();
    U& u = e.Utilisateur;
    const RegleTentative* r = premierOuvert();
    // The totals as the record will hold them: the open attempt as its close will store it (a net
    // loss stored as 0), beside the other parts' pairs as they are on file now. Before anything is
    // scored in it, the attempt counts for nothing, as its first activation shows it.
    const Tentative& t = e.TentativeOuverte;
    const bool ouverte = r && t.ActivationFaite != Faux;
    const common::ScoreFields tentative[] = {
        {ouverte ? r->points : nullptr, ouverte ? r->possible : nullptr}};
    const std::span<const common::ScoreFields> propres =
        ouverte ? std::span<const common::ScoreFields>(tentative) : std::span<const common::ScoreFields>();
    common::ScorePair propre;
    if (ouverte &&
        (aEcrire(*r) || e.PointsActuels != e.PointsDepart || u.TotalPossible != t.TotalPossibleApres)) {
        const U fiche = ficheALaFermeture(r->exercice, t);
        propre = {fiche.*r->points, fiche.*r->possible};
    }
    const common::ScorePair paire = e.Depart.band(propres, propre, u);
    u.Performance = performance(paire.points, paire.possible);
    Panneau(panneaux::Efficacite,
            u' ' + QString::number(Pourcentage(paire.points, paire.possible)) + QStringLiteral(" %"));
    Panneau(panneaux::Points, QString::number(paire.points));
    if (!r) {
        Panneau(panneaux::Question, QStringLiteral("0"));
        Panneau(panneaux::Serie, QStringLiteral("0"));
        return;
    }
    const qint16 valeur = r->exercice == Exercice::Cours ? e.NumeroExercice : avancement(r->exercice);
    Panneau(panneaux::Question, QString::number(valeur));
    if (r->exercice == Exercice::Cours) Panneau(panneaux::Serie, QString::number(e.SerieEnCours));
}

void JouerSon() {
    modules::JouerFichierSon(forms::app().Path() + etat().NomSon);
}

void Panneau(int numero, const QString& texte) {
    if (etat().Fenetre.panneau) etat().Fenetre.panneau(numero, texte);
}

void Visage(int image) {
    if (etat().Fenetre.visage) etat().Fenetre.visage(image);
}

void ArmerRafraichissement() {
    if (etat().Fenetre.armerTimer) etat().Fenetre.armerTimer();
}

void PremiereActivation(Exercice exercice, Tentative& t) {
    const RegleTentative& r = regle(exercice);
    if (t.ActivationFaite != Faux || !r.prendAuDemarrage) return;
    t.ActivationFaite = Vrai;
    if (r.relitPilote) LirePilote();
    EtatSession& e = etat();
    U& u = e.Utilisateur;
    // Every attempt starts from what the record holds now: values kept from an earlier opening of
    // the same window would be stored back as if they were this attempt's.
    t.TotalPointsAvant = u.TotalPoints;
    t.AnciensPoints = std::max<qint16>(0, u.*r.points);
    t.AnciensPossibles = std::max<qint16>(0, u.*r.possible);
    t.TotalPossibleAvant = u.TotalPossible;
    // The stored attempt leaves the totals: this attempt's pair is added to the other parts' pairs
    // as they are stored, a negative one included, as the write will add it.
    const common::ScoreFields tentative[] = {{r.points, r.possible}};
    const common::ScorePair autres = common::othersPair(u, tentative);
    u.TotalPoints = common::sat16(autres.points);
    u.TotalPossible = common::sat16(autres.possible);
    if (t.AnciensPoints > 0 && r.remetPointsAZero) u.*r.points = 0;
    if (t.AnciensPossibles > 0 && r.remetPossibleAZero) u.*r.possible = 0;
    t.TotalPossibleApres = u.TotalPossible;
    e.PointsDepart = e.PointsActuels = u.TotalPoints;
    e.TentativeOuverte = t;
    AfficherScore();
    forms::app().Beep();
}

namespace {
// The trainee's record as the attempt's close stores it (its progress, its pair and the totals),
// from the record in memory, which stays as it is.
U ficheALaFermeture(Exercice exercice, const Tentative& t) {
    const RegleTentative& r = regle(exercice);
    const EtatSession& e = etat();
    U u = e.Utilisateur;
    if (r.avancementALaFin) u.*r.avancement = avancement(exercice);

    const bool memesPoints = e.PointsActuels == e.PointsDepart;
    // The possible total is back where it was only if what the first activation took off was the
    // whole stored attempt (it stops at 0) and this attempt added as much.
    const bool memesPossibles = u.TotalPossible == t.TotalPossibleAvant &&
                                t.TotalPossibleAvant - t.TotalPossibleApres == t.AnciensPossibles;
    // A net loss or fewer possible points than the attempt on file: the new attempt is stored, never
    // below 0, so that the next first activation takes off only what the totals hold.
    const qint16 nouveauxPoints = common::sat16(std::max(0, e.PointsActuels - e.PointsDepart));
    const qint16 nouveauxPossibles = common::sat16(std::max(0, u.TotalPossible - t.TotalPossibleApres));
    if (r.regleQCM) {
        if (memesPoints && memesPossibles) {
            u.*r.points = t.AnciensPoints;
            u.TotalPoints = t.TotalPointsAvant;
            u.*r.possible = t.AnciensPossibles;
        } else {
            u.*r.points = nouveauxPoints;
            u.*r.possible = nouveauxPossibles;
        }
    } else {
        if (memesPoints) {
            u.*r.points = t.AnciensPoints;
            u.TotalPoints = t.TotalPointsAvant;
        } else {
            u.*r.points = nouveauxPoints;
        }
        u.*r.possible = memesPossibles ? t.AnciensPossibles : nouveauxPossibles;
    }
    return u;
}

// Whether the attempt's close writes it: an answer was scored in it (the grid: more than one tile
// dropped).
bool aEcrire(const RegleTentative& r) {
    const EtatSession& e = etat();
    return r.modifie ? e.*r.modifie != Faux : e.CompteurDepots > 1;
}
} // namespace

void Sauvegarder(Exercice exercice, const Tentative& t) {
    const RegleTentative& r = regle(exercice);
    if (t.ActivationFaite == Faux || !aEcrire(r)) return;
    ecrire(exercice, ficheALaFermeture(exercice, t));
}

void Fermeture(Exercice exercice, Tentative& t) {
    const RegleTentative& r = regle(exercice);
    EtatSession& e = etat();
    U& u = e.Utilisateur;
    if (r.regleQCM && t.ActivationFaite == Faux) {
        e.*r.ouvert = Faux;
        return;
    }
    u = ficheALaFermeture(exercice, t);
    e.TentativeOuverte = Tentative{};
    if (aEcrire(r)) {
        EnregistrerResultats(exercice);
        if (r.modifie) e.*r.modifie = Faux;
    }

    if (r.fermeAvantAffichage) e.*r.ouvert = Faux;
    ArmerRafraichissement();
    LirePilote();
    AfficherScore();
    t.ActivationFaite = Faux;
    e.*r.ouvert = Faux;
}

} // namespace ModFluide
} // namespace refrigerants
