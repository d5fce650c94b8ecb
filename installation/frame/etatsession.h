// The installation module's shared state: one set of variables for the whole run, read and written
// by the main window, the answer box, the notes pages and every question, exercise and safety-switch
// window of the module. Integers are 16-bit as on file; a flag is true at -1, and the windows that
// test one treat any value other than 0 as set.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/runowner.h"

#include <QString>

namespace installation {

struct EtatSession {
    common::FichePilote Pilote;           // the hand-over record as read at start
    common::FicheUtilisateur Utilisateur; // the trainee's record; all blank in training
    QString CheminGroupes;                // the groups folder, with its separator

    // In evaluation, the trainee whose record is written back at the end.
    // The run's owner: its lock, its hand-over and the trainee it writes back to (common/runowner.h).
    common::RunOwner Depart{common::Module::Installation};
    bool PiloteLu = false;     // the hand-over is taken once per run
    bool answerScored = false; // a run without a scored answer writes nothing back

    qint16 PointsActuels = 0;   // running points over all modules (this run's alone in training)
    qint16 PointsDepart = 0;    // PointsActuels at start
    qint16 PointsPossibles = 0; // what the answer being scored is worth
    qint16 PointsGagnes = 0;    // what it earned
    qint16 CasesEnTrop = 0;
    qint16 NumeroQuestion = 0;
    qint16 SeriesRestantes = 0; // components still to take up
    QString TexteReponse;       // what the answer box shows
    qint16 MessageOuvert = 0;   // 1 while the answer box is loaded

    // Open flags: 1 while the window is loaded (PaluBouAntCoup2Ouvert: -1).
    qint16 PaluVoyLiquideOuvert = 0;
    qint16 PaluCompresseurOuvert = 0;
    qint16 PaluCondenseurOuvert = 0;
    qint16 PaluDeshydrateurOuvert = 0;
    qint16 PaluBouAntCoup2Ouvert = 0;
    qint16 PaluVemOuvert = 0;
    qint16 PaluBoutAntCoupOuvert = 0;
    qint16 PaluPressHuilOuvert = 0;
    qint16 DétendeurQOuvert = 0;
    qint16 DétendeurQ2Ouvert = 0;
    qint16 PressHPOuvert = 0;
    qint16 PrHuil2Ouvert = 0;
    qint16 CF_VEM2Ouvert = 0;
    qint16 CfPreSecBPOuvert = 0;

    // Done flags, one per component: set once answered, never cleared in the run.
    qint16 VoyLiquideFait = 0;
    qint16 PressHuilFait = 0;
    qint16 BoutAntCoupFait = 0;
    qint16 CondenseurFait = 0;
    qint16 VemFait = 0;
    qint16 DeshydrateurFait = 0;
    qint16 CompresseurFait = 0;
    qint16 DétendeurFait = 0;
    qint16 PressBPFait = 0;
    qint16 PressHPFait = 0;

    float Echelle = 1.0f;             // the installation picture's width / its design width
    qint16 SonCoupe = 0;              // the module's sounds and beeps are off
    QString NomSon;                   // answer sound, relative to the program folder
    qint16 VoyantActif = 0;           // the control-panel lamp blinks
    qint16 VentilateurCondenseur = 0; // the condenser fan flashes
    qint16 CompresseurTourne = 0;     // the cut-away compressor blinks
    qint16 PhaseMessage = 0;          // phase of the prompt cycle
    qint16 IndexComposant = 0;        // rotation of the component names, 0 to 19
    float TemperatureCoupure = 0.0f;
    qint16 SecondesPause = 0; // the pause in progress
    double DebutPause = 0;
};

// The state of this run.
EtatSession& etat();
// Back to the state of a module that has just started (tests).
void reinitialiserEtat();

} // namespace installation
