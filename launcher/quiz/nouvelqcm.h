// The quiz editor `NouvelQCM`: the manager writes the questions of one quiz, one record at a time -
// question, four answers, the right letter and a picture of the folder `ImQcm` - and moves through
// them with "Précédent" and "Suivant"; only "Enregistrer" writes.
#pragma once

#include "forms/animation.h"
#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"
#include "forms/timer.h"

namespace launcher {

struct ImageQCM;

class NouvelQCM : public forms::Form {
  public:
    NouvelQCM();

    forms::Label Label4{this};
    forms::Label L_NomFichier{this};
    forms::Label Label5{this};
    forms::Label L_Thème{this};
    forms::Label Label1{this};
    forms::Label L_NumQuestion{this};
    forms::TextBox Text1{this};
    forms::Label Label2{this};
    forms::TextBox Text6{this};
    forms::OptionButton OptionA{this};
    forms::OptionButton OptionB{this};
    forms::OptionButton OptionC{this};
    forms::OptionButton OptionD{this};
    forms::TextBox Text2{this};
    forms::TextBox Text3{this};
    forms::TextBox Text4{this};
    forms::TextBox Text5{this};
    forms::PictureBox Picture2{this};
    forms::Label Label3{&Picture2};
    forms::Label Label7{this};
    forms::FileListBox File1{this};
    forms::Label Label8{this};
    forms::Label Label6{this};
    forms::PictureBox Picture1{this};
    // The help banner: only the part from 180,240 to 3880,800 shows through its frame.
    forms::AnimatedPicture Banniere{&Picture1};
    forms::CommandButton B_Qitter{this};
    forms::CommandButton B_Précedent{this};
    forms::CommandButton B_Suivant{this};
    forms::CommandButton B_Enregistrer{this};
    forms::Timer Timer1{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    int numeroCourant() const { return NumeroCourant; }

  private:
    void B_Précedent_Click();
    void B_Suivant_Click();
    void B_Enregistrer_Click();
    void File1_Click();
    // Reads record NumeroCourant into the question buffer and shows it.
    void lireEtAfficher();
    void afficherTextes();
    void afficherImage();
    // The picture in the preview, whole within the window.
    void montrerImage(const ImageQCM& image);
    // The notice of Label3 in place of the picture.
    void avis(const QString& texte);
    void montrerAvis(const QString& texte);
    QString cheminQuestionnaire() const;

    int NumeroCourant = 1;
    QString CheminImQcm;
    QString CheminQCM;
};

} // namespace launcher
