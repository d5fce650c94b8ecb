// The refrigerants quiz's question editor: one record of "QCMCV2L.KOR" at a time - question, four
// answers, the right letter and a picture of ImQcm - moved through with "Précédent" and "Suivant";
// only "Enregistrer" writes. No menu of the module opens it.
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

namespace refrigerants {

class NouvelQCM : public forms::Form {
  public:
    NouvelQCM();

    forms::Label Label1{this};
    forms::TextBox Text1{this};
    forms::Label Label2{this};
    forms::TextBox Text6{this};
    forms::OptionButton OptionA{this}, OptionB{this}, OptionC{this}, OptionD{this};
    forms::TextBox Text2{this}, Text3{this}, Text4{this}, Text5{this};
    forms::Label Label6{this};
    forms::FileListBox File1{this};
    forms::PictureBox Picture2{this};
    forms::Label Label3{&Picture2};
    forms::PictureBox Picture1{this};
    forms::AnimatedPicture WebBrowser1{&Picture1};
    forms::Label Label7{this};
    forms::CommandButton B_Qitter{this};
    forms::CommandButton B_Précedent{this};
    forms::CommandButton B_Suivant{this};
    forms::CommandButton B_Enregistrer{this};
    forms::TimerControl Timer1{this};

    int NumeroFiche = 1;
    QString CheminImages;

    void Form_Load() override;
    void Form_Activate() override;

    void B_Précedent_Click();
    void B_Suivant_Click();
    void B_Enregistrer_Click();
    void File1_Click();

  private:
    int nombreFiches() const;
    void lireEtAfficher();
    // The record's picture, when its name is given and found; otherwise the notice.
    void afficherImage(bool seulementImQcm);
    void avis(const QString& texte);
};

} // namespace refrigerants
