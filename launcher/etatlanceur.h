// The launcher's shared state: one set of variables for the whole run, read and written by every
// window of the launcher (main window, log-in, group editor, results, quizzes).
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "launcher/lancementenattente.h"

#include <QString>

namespace launcher {

struct EtatLanceur {
    common::FichePilote Pilote;                // the launcher's image of the hand-over record
    common::FicheUtilisateur Utilisateur;      // the one user-record image of all windows
    QString NomConnecte;                       // name of the logged-in trainee; empty = nobody
    int NumConnecte = 0;                       // his record number in the group file
    QString CodeConnecte = QString(3, u'\x1'); // his personal code; nothing typed matches the start value
    QString CibleConnexion;                    // what a right log-in or password opens
    int EditionQCM = 0;                        // -1: a right manager password opens the quiz chooser
    QString CheminGroupes;                     // the folder of the group files, with its separator
    QString GroupeConnecte;                    // his group file's name, as the hand-over names it
    LancementEnAttente lancement;              // the module start under way, if any

    // Prompt, buttons, title and answer of the launcher's Yes/No questions.
    QString MsgTexte;
    int MsgBoutons = 0;
    QString MsgTitre;
    int MsgReponse = 0;
};

// The state of this run of the launcher.
EtatLanceur& etat();
// Back to the state of a launcher that has just started (tests).
void reinitialiserEtat();

} // namespace launcher
