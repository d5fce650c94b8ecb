// The basics module's shared state: one set of variables for the whole run, read and written by
// every window of the module. Flags are 16-bit integers, True = -1, as the windows test them.
#pragma once

#include "basics/climtemp.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/runowner.h"

#include <QString>
#include <functional>

namespace basics {

inline constexpr qint16 Vrai = -1, Faux = 0;

// What the bookkeeping writes on the main window. The main window fills these in at its load; until
// then (and in the bookkeeping's own tests) they may stay empty.
struct FenetrePrincipale {
    std::function<void(int panneau, const QString& texte)> panneau; // status bar panel (1 to 13)
    std::function<void(int image)> visage;                          // face of panel 9 (image list index)
    std::function<void(bool)> boutonSuite;                          // enables toolbar button 2
};

struct EtatSession {
    double Echelle = 0;
    qint16 CirElemOuvert = Faux;
    qint16 CirClimOuvert = Faux;
    qint16 CirClim2Ouvert = Faux;
    QString CheminGroupes;
    qint16 MasquerQuestion = Faux;
    qint16 ValiderClique = Faux;
    qint16 CompteRappel = 0;
    QString MsgTexte;
    int MsgBoutons = 0;
    QString MsgTitre;
    int MsgReponse = 0;
    QString MsgChoix;
    qint16 DureePause = 0;
    qint64 DebutPause = 0;
    QString NomSon;
    qint16 AfficherValeurs = Faux;
    qint16 AideDemandee = Faux;
    qint16 TypeQuestion = 0;
    qint16 InfoAffichee = Faux;
    qint16 EtapeExercice = 0;
    qint16 QuestionEnCours = Faux;
    qint16 GlisserThermometre = Faux;
    qint16 SecondesEcoulees = 0;
    qint16 PointsPossibles = 0;
    qint16 PointsGagnes = 0;
    qint16 PointsActuels = 0;
    qint16 PointsDepart = 0;
    common::FichePilote Pilote;
    common::FicheUtilisateur Utilisateur;

    // The trainee's group file and number only when the hand-over record named a trainee that could
    // be trusted (otherwise the run is training, whatever `NumUtilisateur` says).
    // The run's owner: its lock, its hand-over and the trainee it writes back to (common/runowner.h).
    common::RunOwner Depart{common::Module::Basics};
    // Answers scored in this run: the exit writes the trainee's record only when there was one.
    int ReponsesComptees = 0;
    bool PiloteLu = false; // the start ran (it runs once)

    FenetrePrincipale Fenetre;

    // The air conditioner of the second exercise (its range is drawn when that window loads).
    ClimTemp ModeleClim;
};

EtatSession& etat();
// Back to the state of a module that has just started (tests).
void reinitialiserEtat();

} // namespace basics
