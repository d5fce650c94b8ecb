// The quiz runner `QCMkm4`: the trainee picks a quiz, answers up to twenty of its questions drawn at
// random without repeat, and each answer goes at once into the series' own result file.
#pragma once

#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picturebox.h"

#include <array>

namespace launcher {

class QCMkm4 : public forms::Form {
  public:
    QCMkm4();

    forms::FileListBox File1{this};
    forms::Label Label2{this};
    forms::Label L_NomUtilisateur{this};
    forms::Label L_NQ{this};
    forms::Label L_question{this};
    forms::Label L_reponseA{this};
    forms::Label L_reponseB{this};
    forms::Label L_reponseC{this};
    forms::Label L_reponseD{this};
    forms::CommandButton B_A{this};
    forms::CommandButton B_B{this};
    forms::CommandButton B_C{this};
    forms::CommandButton B_D{this};
    forms::PictureBox Picture2{this};
    forms::Label Label3{&Picture2};
    forms::Label L_points{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // Draws the next question not asked yet in this series and shows it.
    void TirerQuestionQCM();
    // Scores and records the answer `LettreChoisie`, then ends the series or draws again.
    void NoterLettre();

    // The series' result file (full path), empty before the first answer.
    QString resultFile() const { return NomFichierResultat; }

  private:
    void File1_Click();
    void repondre(const QString& lettre);
    void placerReponses();
    void montrerLabel3(const QString& texte);
    // The number of answers that ends the series: the quiz's questions, at most twenty and never
    // beyond the thirty the draw takes from.
    int finDeSerie() const;

    int ReponsesDonnees = 0;
    std::array<bool, 31> QuestionPosee{}; // index 1 to 30
    int NombreQuestions = 0;
    int NumeroTire = 0;
    QString LettreChoisie;
    QString CheminQCM;
    QString NomFichierResultat;
    bool FichierResultatNomme = false;
    bool enregistrementImpossible_ = false; // told once: the series goes on unrecorded
    int TotalSerie = 0;
    bool dossierSignale_ = false;
};

} // namespace launcher
