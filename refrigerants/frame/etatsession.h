// The refrigerants module's shared state: one set of variables for the whole run, read and written by
// every window of the module. Flags are 16-bit integers, True = -1, as the windows test them.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheqcmfluide.h"
#include "common/ficheutilisateur.h"
#include "common/runowner.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace refrigerants {

using common::FicheQuestionFluide;
using common::kFichierQCM;
using common::kQuestionsMax;

inline constexpr qint16 Vrai = -1, Faux = 0;

// What the bookkeeping writes on the main window. The main window fills these in when it is built;
// until then (and in the bookkeeping's own tests) they may stay empty.
struct FenetrePrincipale {
    std::function<void(int panneau, const QString& texte)> panneau; // status bar panel (1 to 13)
    std::function<void(int image)> visage;                          // face of panel 9 (image list index)
    std::function<void()> armerTimer;                               // the one-second menu refresh
};

// The window-level values of an attempt: each exercise window holds one as a member, so they live as
// long as its instance (MisService continues the attempt of Questions and uses its values).
struct Tentative {
    qint16 ActivationFaite = Faux;
    qint16 TotalPointsAvant = 0;
    qint16 AnciensPoints = 0;
    qint16 AnciensPossibles = 0;
    qint16 TotalPossibleAvant = 0;
    qint16 TotalPossibleApres = 0;
};

struct EtatSession {
    common::FichePilote Pilote;
    common::FicheUtilisateur Utilisateur;
    FicheQuestionFluide QuestionFluide;
    QString CheminGroupes;
    float FacteurEcran = 0;
    qint16 PointsPossibles = 0;
    qint16 PointsGagnes = 0;
    qint16 PointsActuels = 0;
    qint16 PointsDepart = 0;
    qint16 NotationActive = Faux;
    QString NomSon;
    int PanneauVisage = 0; // the status bar panel that shows the face (its Visage once the frame is active)
    qint16 CoursModifie = Faux, Diag134aModifie = Faux, Diag410AModifie = Faux, QCMfluideModifie = Faux,
           QuestionsModifie = Faux;
    qint16 CompteurDepots = 0;
    qint16 NumeroExercice = 0;
    qint16 EtapeDiag134a = 0;
    qint16 QuestionDiag410A = 0;
    qint16 NombreQuestionsQCM = 0;
    qint16 CompteurPratique = 0;
    qint16 SerieEnCours = 0;
    float ValeurReponse = 0;
    qint16 NumeroTirage = 0;
    QString NomDiagramme;
    qint16 AideDiag134a = 0;
    qint16 AccueilOuvert = Faux, CalculatorOuvert = Faux;
    qint16 CoursOuvert = Faux, Diag134aOuvert = Faux, Diag410AOuvert = Faux, FluideOuvert = Faux;
    qint16 QCMfluideOuvert = Faux, QuestionsOuvert = Faux, SchemaOuvert = Faux;
    qint16 FluideTermine = Faux, Diag134aTermine = Faux, Diag410ATermine = Faux, QCMfluideTermine = Faux,
           MisServiceTermine = Faux;
    QVariant MsgTexte, MsgBoutons, MsgTitre, MsgReponse;

    // The trainee of the run, fixed by the first read of the hand-over record: later reads re-read
    // this record only, so a log-in made in the launcher meanwhile never moves the run to another
    // trainee. Empty (training) when the hand-over named nobody that could be trusted.
    // The run's owner: its lock, its hand-over and the trainee it writes back to (common/runowner.h).
    common::RunOwner Depart{common::Module::Refrigerants};
    bool PiloteLu = false; // the first read ran (only it can refuse to start)
    // The values of the attempt open now, as its first activation took them (one exercise window is
    // open at a time), so that the status band can show the attempt as its close will store it.
    // ActivationFaite is Faux when no attempt is open.
    Tentative TentativeOuverte;

    FenetrePrincipale Fenetre;
};

EtatSession& etat();
// Back to the state of a module that has just started (tests).
void reinitialiserEtat();

} // namespace refrigerants
