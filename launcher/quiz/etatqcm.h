// What the launcher's quiz windows share for the whole run: one question record, one answer record
// and the name of the quiz being answered or edited, and the look-ups they all make in the folders
// `QCM` and `ImQcm`.
#pragma once

#include "common/ficheqcm.h"
#include "forms/surface.h"

#include <QString>

namespace launcher {

struct EtatQCM {
    common::FicheQuestionQCM QuestionQCM; // every quiz record read lands here, every write comes from here
    common::FicheReponseQCM ReponseQCM;   // the answer the runner writes and the results view reads
    QString NomFichierQCM;                // the current quiz file's name, without its folder
};

// The quiz state of this run of the launcher.
EtatQCM& etatQCM();
// Back to the state of a launcher that has just started (tests).
void reinitialiserEtatQCM();

// The path of a quiz file of the folder `QCM` (an existing file found whatever its case).
QString cheminQuestionnaire(const QString& nomFichier);

// A question's picture, looked up by its stored name in `ImQcm`: the picture, or the notice the
// windows show in its place ("Fichier inexistant" for no name, a name that is not a plain file name
// of that folder, or a missing file; another notice for a file that is not a picture).
struct ImageQCM {
    forms::Picture picture;
    QString notice;  // empty when the picture was read
    QString fichier; // the file read
};
ImageQCM chargerImageQCM(const QString& nomImage);
// The picture within a room of `largeur` x `hauteur` pixels: as it is when it fits, else scaled down
// whole, its proportions kept.
forms::Picture imageDansSaPlace(const ImageQCM& image, int largeur, int hauteur);
// The largest picture a question shows at its size, as the editor announces it; a larger one is
// shown scaled down to it.
constexpr int kLargeurImageMax = 650, kHauteurImageMax = 350;

inline const QString kFichierInexistant = QStringLiteral("Fichier inexistant");

// A field's text as the quiz windows show it: up to its first zero byte, without surrounding blanks.
QString texteChamp(const QString& champ);

} // namespace launcher
