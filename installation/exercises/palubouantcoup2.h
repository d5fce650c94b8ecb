// The suction accumulator's sizing, after its questions: the statement gives a charge drawn at
// random and the refrigerant (drawn once per opening and named on the installation picture); the
// trainee sets the accumulator's volume on a small scroll bar, possibly after working it out on
// the calculator, and confirms once. The accumulator must hold half the charge as liquid at
// 25 °C; the answer is right within 2 % of that volume. Like the solenoid valve's schematic it
// leaves the main window enabled, so it scores from its own values and gives the shared ones of
// an open question window back as it found them.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "installation/frame/etape.h"

namespace installation {

class PaluBouAntCoup2 : public forms::Form {
  public:
    // The refrigerants drawn (1 to 3): the name shown and the liquid's specific volume at 25 °C.
    struct FluideFrigorigene {
        const char* nom;
        float facteur; // dm3/kg
    };
    static const FluideFrigorigene kFluides[3];
    // The scroll bar's top: 60 steps of 1/4.3 dm3, so that the largest charge of the densest
    // refrigerant can be set.
    static constexpr int kHaut = 60;
    static float volumeAttendu(int charge, int fluide);
    static float volumeDe(int valeur) { return static_cast<float>(valeur / 4.3); }
    // Right within 2 % of the expected volume, or at the position nearest it where no position
    // lies within 2 %.
    static bool volumeJuste(float attendu, int valeur);

    PaluBouAntCoup2();

    forms::Image Image1{this};
    forms::Label Label1{this};
    forms::VScrollBar VScroll1{this};
    forms::CommandButton B_Suite{this};
    forms::CommandButton B_Calculatrice{this};
    forms::CommandButton B_OK{this};

    int Charge = 0;          // kg
    int Fluide = 0;          // 1 to 3, drawn at the first activation of an opening
    float VolumeAttendu = 0; // dm3
    float VolumeChoisi = 0;  // dm3
    int CalculatriceOuverte = 0;

    void Form_Initialize() override;
    void Form_Load() override;
    // Every activation: the open flag; the statement printed (unless the calculator was opened).
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // The answer box and the calculator closed and released, then the notes pages.
    void Form_Unload(int& Cancel) override;

  private:
    void VScroll1_Change();
    void B_Calculatrice_Click();
    void B_OK_Click();
    void imprimerEnonce();
    void placerReglage();
    Etape etape_{*this}; // the answer being scored
};

} // namespace installation
