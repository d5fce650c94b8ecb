// The elementary circuit exercise: a molecule travels round the picture of a small refrigerating
// circuit while twenty labels come up below it one by one; the trainee clicks the label that names
// where the molecule is. A child window of the main window with no border, shown once per run.
//
// Timer1 drives everything at each tick, in this order: the molecule's lap, the compressor and fan
// pictures, then either the introduction (step 0) or a label draw (step 1), the minutes clock with
// its penalties, and the end test. A label click is judged by where the last tick left the molecule,
// and the ticks go on during the answer's pause.
#pragma once

#include "basics/tirage.h"
#include "basics/trajet.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/slider.h"
#include "forms/timer.h"

#include <array>

namespace basics {

class CirElem : public forms::Form {
  public:
    CirElem(); // the window object's creation: the wrong-answer beeps are cut from here on

    // Design defaults: see the constructor.
    forms::Image ImVenCon{this};
    forms::Image ImVenEva{this};
    forms::Image Image1{this};
    forms::Image Image2{this};
    forms::Image ImComp1{this};
    forms::Shape Shape1{this}; // the molecule, above the pictures
    forms::Label LabCirClim{this};
    forms::Label LabCirClimHom{this};
    forms::Label LabQuestion{this};
    forms::Label LabEvaporateur{this};
    forms::Label LabCompresseur{this};
    forms::Label LaCapillaire{this};
    forms::Label LaHP{this};
    forms::Label LabCondenseur{this};
    forms::Label LaDeshydrateur{this};
    forms::Label LaBP{this};
    forms::Label LaVapeur{this};
    forms::Label LaLiquide{this};
    forms::Label LaMelangeLV{this};
    forms::Label LaLiqSR{this};
    forms::Label LaVapSur{this};
    forms::Label LaVapSat{this};
    forms::Label LaTreCha{this};
    forms::Label LaChaud{this};
    forms::Label LaTiede{this};
    forms::Label LaFroid{this};
    forms::Label LaFrais{this};
    forms::Label LaUnInterieur{this};
    forms::Label LaUnExterieur{this};
    forms::CommandButton B_moins{this};
    forms::Slider Slider1{this};
    forms::CommandButton B_plus{this};
    forms::Label Label1{this};
    forms::Timer Timer1{this};
    forms::Timer Timer2{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;
    void Form_Unload(int& Cancel) override;

    // The label of a draw number (1 to 20).
    forms::Label& Etiquette(int numero) const { return *etiquettes_.at(numero - 1); }
    int NombreReponses() const { return NombreReponses_; }
    int MinutesEcoulees() const { return MinutesEcoulees_; }
    int CompteurTrajet() const { return CompteurTrajet_; }

  private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Slider1_Change();
    void B_moins_Click();
    void B_plus_Click();
    void Etiquette_Click(int numero);

    void pasImages();
    void pasIntroduction();
    void pasHorloge();
    void pasFin();
    qint64 secondes() const;

    std::array<forms::Label*, 20> etiquettes_{};
    std::array<forms::Picture, 4> cadres_;
    std::array<bool, 4> cadreLu_{};

    Molecule molecule_;
    TirageEtiquettes tirage_;
    qint64 SecondesDebutMinute_ = 0;
    int MinutesEcoulees_ = 0;
    int NombreReponses_ = 0;
    bool IntroductionAffichee_ = false;
    bool CaptionsPosees_ = false;
    int HautDepartMolecule_ = 0, GaucheDepartMolecule_ = 0;
    int CompteurTrajet_ = 0;
    int PhaseAnimation_ = 0;
    int CycleRappel_ = 0;
    int minutesAffichees_ = -1, secondesAffichees_ = -1; // what panels 11 and 13 show
};

} // namespace basics
