// The refrigerants module's record keeping and scoring: the start from the hand-over record, the
// write-back of an exercise's attempt, the recording of one answer, the score display, and the
// attempt that every exercise window takes at its first activation and stores at its close. The
// windows call these; they work on the module state (refrigerants/etatsession.h).
#pragma once

#include "common/ficheutilisateur.h"
#include "refrigerants/frame/etatsession.h"

#include <QString>

namespace refrigerants {

// The exercise windows that keep an attempt in the trainee's record.
enum class Exercice { Cours, Fluide, Diag134a, Diag410A, QCMfluide, Questions, MisService };

// How each exercise window keeps its attempt: one row per window.
struct RegleTentative {
    Exercice exercice;
    const char* nom;
    // Its triple in the user record: progress, points of the last attempt, possible points.
    qint16 common::FicheUtilisateur::*avancement;
    qint16 common::FicheUtilisateur::*points;
    qint16 common::FicheUtilisateur::*possible;
    // Its open flag and changed flag in the module state (Fluide has no changed flag: its close
    // writes when more than one tile was dropped).
    qint16 EtatSession::*ouvert;
    qint16 EtatSession::*modifie;
    bool relitPilote;         // the first activation starts from the records as on file
    bool prendAuDemarrage;    // the first activation takes the stored attempt off (not MisService)
    bool remetPointsAZero;    // the stored points are zeroed once taken off
    bool remetPossibleAZero;  // the same for the stored possible points
    bool avancementALaFin;    // the close stores the progress value first
    bool regleQCM;            // the quiz's own close rule (points and possible in one test)
    bool fermeAvantAffichage; // the open flag is cleared before the final display
};

// The row of that window.
const RegleTentative& regle(Exercice exercice);
// Its progress value now (Cours: the exercise number reduced to a level).
qint16 avancement(Exercice exercice);

namespace ModFluide {

// The first call of the run reads the hand-over record: when the launcher did not start the module it
// shows the refusal, ends the program and returns false, having written nothing. Otherwise it clears
// the launch flag on file and fixes the trainee of the run (a hand-over that cannot be trusted is told
// and the run is training). Every call re-reads that trainee's record and restarts the running points.
bool LirePilote();

// Writes the exercise's triple and the totals moved by the change of its pair to the trainee's
// record as it is on file now (nothing in training). The hand-over record is not written again: its
// launch flag was cleared at start, and what the launcher stored since must stay.
void EnregistrerResultats(Exercice exercice);

// Records one answer worth `PointsPossibles` that earned `PointsGagnes`.
void CompterPoints();

// Performance from the totals, then panels 6, 8, 11 and 13.
void AfficherScore();

// Plays `NomSon` (relative to the program folder) through the sound window, without waiting.
void JouerSon();

// Writes a status bar panel (1 to 13) and the face of panel 9 (image list index, from 1).
void Panneau(int numero, const QString& texte);
void Visage(int image);

// Arms the main window's one-second menu refresh.
void ArmerRafraichissement();

// The attempt of an exercise window, as its Form_Activate and Form_Unload call them:
// PremiereActivation does nothing once the attempt is open; Fermeture stores it (and writes the
// records when an answer was scored), re-reads the records and shows the score. The window's open
// flag is set by the window itself; Fermeture clears it.
void PremiereActivation(Exercice exercice, Tentative& t);
void Fermeture(Exercice exercice, Tentative& t);
// Writes the attempt as its Fermeture would write it, and changes nothing else: the session manager
// asks for the run to be kept safe before a logout that the user may still cancel. The write moves
// the totals by the difference against the file, so the close that follows adds nothing twice.
void Sauvegarder(Exercice exercice, const Tentative& t);

// The percent shown for a pair, from the integers; 0 where the pair has no meaning (the module's rule,
// common::ScoreRule::ZeroWhenInconsistent).
int Pourcentage(int points, int possible);

// The status bar's panels that the module writes, numbered from 1 as the bar counts them.
namespace panneaux {
inline constexpr int Utilisateur = 4, Points = 6, Efficacite = 8, Visage = 9, Question = 11, Serie = 13;
}

// Faces of the main window's image list.
inline constexpr int kVisageSourire = 5, kVisageRire = 6, kVisageNormal = 8, kVisageTriste = 9;

} // namespace ModFluide
} // namespace refrigerants
