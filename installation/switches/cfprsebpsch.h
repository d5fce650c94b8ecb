// The wiring of the low-pressure safety switch on the installation's electrical schematic. The
// trainee clicks a first terminal, then a second: a right pair draws its wire along its route in its
// conductor's colour and books ten points, a wrong pair shows a fault picture and costs a point. A
// text panel guides through the introduction, the wiring and the end; a one-second timer blinks the
// example, offers the paid help, completes the connections that follow from others, counts down
// the last three and ends the exercise. The close box is the only way out.
//
// An attempt is scored once: a close asked while an attempt or the message zone waits closes the
// window once it has finished.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/timer.h"
#include "installation/frame/etape.h"

#include <array>
#include <memory>
#include <vector>

namespace installation {

class CfPrSeBPsch : public forms::Form {
  public:
    CfPrSeBPsch();
    ~CfPrSeBPsch() override;

    // Image1 .. Image62: the terminals and the message zone.
    forms::Image& Image(int n) { return *zones_[static_cast<std::size_t>(n - 1)]; }
    forms::Image ImCC{this};
    forms::PictureBox Picture1{this};
    forms::Label Label1{this};
    forms::CommandButton B_attention{this};
    forms::CommandButton B_Aide{this};
    forms::CommandButton B_OK{this};
    forms::CommandButton B_Annuler{this};
    forms::Timer Timer1{this};

    qint16 Etape = 0; // 0 introduction, 1 wiring, 2 finished
    qint16 BorneDepart = 0;
    qint16 BorneTenue = 0;
    float XDepart = 0, YDepart = 0, XArrivee = 0, YArrivee = 0;
    qint16 CodeConnexion = 0;
    qint16 TypeDefaut = 0;
    qint16 ConnexionNouvelle = 0;
    std::array<qint16, 44> ConnexionFaite{};
    qint16 NbConnexions = 0;
    qint16 NbEssais = 0;
    qint16 CotesTriangle3 = 0, CotesTriangle11 = 0, CotesTriangle55 = 0;
    qint16 ClicsBornes47a50 = 0;
    qint16 SecondesEcoulees = 0;
    qint16 EtatAide = 0;
    qint16 ColonneTexte = 0;
    forms::Color CouleurTerre, CouleurNeutre, CouleurL1, CouleurL2, CouleurL3, CouleurCommande;
    float SauveHauteurCC = 0, SauveLeftCC = 0, SauveTopCC = 0, SauveLargeurCC = 0;
    qint16 DejaActivee = 0;

    // Whether the connection is made (its flag).
    bool faite(int code) const;

    void Form_Load() override;
    // Every activation, and the two stage changes: the panel's text of the stage.
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // A click on zone n (any button).
    void Image_MouseDown(int n);

  private:
    void Timer1_Timer();
    void B_Aide_Click();
    void B_OK_Click();
    void B_Annuler_Click();
    void NoterConnexion();
    void AfficherDefaut();
    void zoneMessage();
    void tracer(int premiere, int seconde);
    forms::Color couleur(int n) const;
    qint16& compteur(int triangle);
    void marquer(int code);
    // A line of the text panel at the column; an empty text ends the line.
    void ligne(const QString& texte, int colonne);

    std::vector<std::unique_ptr<forms::Image>> zones_;
    // Attempts, paid help and the message zone, which may overlap.
    installation::Etape etape_{*this};
    bool messageAffiche_ = false;
};

} // namespace installation
