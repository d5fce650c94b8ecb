// The installation module's main window: the cold-room installation with its hot spots over the
// components, animated while it is open, and the status band with the trainee's name, points and
// performance and the prompt cycle. Its Load takes the hand-over and then runs the animation for
// the whole run; closing it writes the trainee's results and ends the module.
#pragma once

#include "forms/commandbutton.h"
#include "forms/find.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/timer.h"
#include "installation/frame/fenetres.h"

namespace installation {

class Vestramo : public forms::Form {
  public:
    // Design width of the installation picture box, in twips (15 twips a pixel).
    static constexpr double kLargeurPicture1 = 10665;
    // Width of the installation picture drawn for 15 twips a pixel.
    static constexpr int kLargeurImage = 707;

    Vestramo();
    // The pictures that the window decodes before it shows, in the order it takes them: the
    // program's start decodes them on another core meanwhile.
    static QStringList PremieresImages();

    // The installation picture and what lies over it, bottom to top: the front of the cold room
    // over the evaporator, the evaporator over the expansion valve's hot spot, so that clicks reach
    // the front first, then the evaporator, then the valve.
    forms::PictureBox Picture1{this};
    forms::Image ImComCou{&Picture1};
    forms::Image Image5{&Picture1};
    forms::Image Image7{&Picture1};
    forms::Image ImCompresseur{&Picture1};
    forms::Image ImClicCond{&Picture1};
    forms::Image Image11{&Picture1};
    forms::Image ImClikPrBPsec{&Picture1};
    forms::Image ImClikPresHP{&Picture1};
    forms::Image ImClikDeshy{&Picture1};
    forms::Image Image1{&Picture1};
    forms::Image ImClicVem{&Picture1};
    forms::Image Image4{&Picture1};
    forms::Label LabFluide{&Picture1};
    forms::Image ImClikDet{&Picture1};
    forms::Image Image10{&Picture1};
    forms::Image Image6{&Picture1};
    forms::Image Image8{&Picture1};
    forms::Label L_BP{&Picture1};
    forms::Label L_HP{&Picture1};
    forms::Label L_Tk{&Picture1};
    forms::Image ImDejaFait{&Picture1};
    // The control panel's lamp stands on the compressor's picture, which covers what is drawn on
    // Picture1 at its place: it is shown by this shape above the picture, in the colour drawn.
    forms::Shape panelLamp{&Picture1};

    // The status band.
    forms::Shape Shape1{this};
    forms::CommandButton B_Fermer{this};
    forms::Label Label1{this};
    forms::Label Label2{this};
    forms::Label Label4{this};
    forms::Label Label5{this};
    forms::Label Label6{this};
    forms::Label Label7{this};
    forms::Image ImRire{this};
    forms::Image ImSourir{this};
    forms::Image ImTriste{this};
    forms::Image ImNormal{this};
    forms::Label Label3{this};
    forms::Label Label8{this};
    forms::CommandButton B_ArretSon{this};
    forms::Label L_messHP{this};
    forms::Timer Timer1{this};

    // True while the animation runs; Unload stops it.
    bool AnimationActive = false;
    // 0: the front of the cold room is shown; 1: the evaporator, animated; 2: its fan turns and the
    // expansion valve can be clicked.
    int EtapeEvaporateur = 0;

    // Load: the hand-over, the first score display, the picture placed at its scale, the window
    // shown; then the animation, which returns only when the window closes.
    void Form_Load() override;
    // Every time the window becomes the active one: enabled, the finished windows released, a beep.
    void Form_Activate() override;
    // The close (B_Fermer, Enter, Esc, the close box): results written, the program ends.
    void Form_Unload(int& Cancel) override;

    // Held by a window of the module: no input, the close button disabled, the prompt hidden;
    // then given back.
    void retenir();
    void rendre();

    // The animation: a pass of about 0.1 s, standing still while any handler waits.
    void AnimerInstallation();
    // The sign that a component is done, one second at the top left corner of the picture.
    void AfficherDejaFait();

    // On a screen of 120 dots per inch the installation is its "_125" drawing, one physical pixel
    // a pixel, and so is every picture laid over it: the name to load for one of them.
    QString ImageAEchelle(const QString& nom) const;
    // What the places on the installation picture are multiplied by: `Echelle` for the picture
    // drawn for 15 twips a pixel, about 1 for the "_125" drawing, which fills the design's twips.
    double EchelleImage() const { return echelleImage_; }

  private:
    void Timer1_Timer();
    void B_ArretSon_Click();
    void Image8_Click();
    void Image6_Click();
    void Image4_Click();
    // A hot spot: refused when its component is done, otherwise its window opens.
    void pointChaud(forms::Image& image, qint16 fait, void (*ouvrir)(), AvantOuverture avant);
    void setUpPicture();
    void setUpStatusBand();
    void fitTitlesToValues();
    void makeRoomForTheName();

    forms::Picture evaporateur_[2]; // the evaporator's two frames, read once
    bool evaporateurLu_ = false;
    bool image125_ = false; // the "_125" installation is shown
    double echelleImage_ = 1;
};

// The same on the main window, when the module has one.
void occuperVestramo();
void rendreVestramo();

// The main window when the module has one (a window tried on its own has none).
inline Vestramo* principale() {
    return forms::find<Vestramo>();
}

} // namespace installation
