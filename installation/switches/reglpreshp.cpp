/*
 * Sets the switch's cut-out temperature for the test's last step. It offers a scroll bar in tenths
 * of a degree, the matching pressure from the refrigerant's saturation records, a screwdriver
 * animated on each change, and an OK that runs the test's step 9. HScroll1_Change writes the
 * setting into the session state, where jugerReglage reads it, and raises a flag that Timer1
 * consumes one phase at a time. OK is enabled only while the test runs no step.
 */
#include "installation/switches/reglpreshp.h"

#include "forms/find.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/presshp.h"
#include "installation/switches/saturation.h"

namespace installation {

namespace {

PressHP* test() {
    // Returns the open test, or null; every use checks for null.
    return forms::find<PressHP>();
}

} // namespace

RéglPresHP::RéglPresHP() {
    setName(QStringLiteral("RéglPresHP"));
    setCaption(QStringLiteral("Réglage Pressostat HP"));
    setBackColor(forms::RGB(192, 192, 192));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setClientSize(7335, 4200);
    setFont({QStringLiteral("MS Sans Serif"), 13.5, true});

    B_OK.setCaption(QStringLiteral("&OK"));
    B_OK.Move(6320, 3680, 900, 400);
    B_OK.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});

    Timer1.setInterval(80);
    Timer1.setEnabled(true);

    HScroll1.Move(1115, 910, 450, 190);
    // One unit per click: the value is the temperature in tenths, so 465 stands for 46.5 °C.
    HScroll1.setMin(kGauche);
    HScroll1.setMax(kDroite);
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(1);
    HScroll1.setValue(kDepart);

    for (forms::Label* l : {&LaTempérature, &LaPression}) {
        l->setAlignment(forms::Alignment::Center);
        l->setAutoSize(true);
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setForeColor(forms::systemColor(forms::SystemColor::WindowText));
        l->setFont({QStringLiteral("MS Sans Serif"), 12, true});
    }
    LaTempérature.Move(3000, 2155);
    LaPression.Move(3000, 1735);

    ImTournevis3.Move(1090, 1150, 525, 1545);
    ImTournevis3.setPictureFile(QStringLiteral("Tournevis3.gif"));
    ImTournevis3.setVisible(false);
    ImTournevis2.Move(1090, 1150, 525, 1545);
    ImTournevis2.setPictureFile(QStringLiteral("Tournevis2.gif"));
    ImTournevis2.setVisible(false);
    Im_réglage.Move(1060, 870, 630, 310);
    Im_réglage.setToolTipText(QStringLiteral("Cliquer"));

    HScroll1.Change = [this] { HScroll1_Change(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    B_OK.Click = [this] { B_OK_Click(); };
}

void RéglPresHP::Form_Load() {
    // At 15 twips per pixel the factor is 1. At 12 twips per pixel (120 dpi), the design sizes
    // shrink to 0.8.
    const double kX = forms::screen().TwipsPerPixelX() / 15;
    const double kY = forms::screen().TwipsPerPixelY() / 15;
    setWidth(Width() * kX);
    setHeight(Height() * kY);
    B_OK.setWidth(B_OK.Width() * kX);
    B_OK.setLeft(B_OK.Left() * kX);
    B_OK.setHeight(B_OK.Height() * kY);
    B_OK.setTop(B_OK.Top() * kY);
    // Without its picture the window is plain grey; the setting works all the same.
    setPicture(forms::LoadPicture(QStringLiteral("regpreshp.bmp")));
    placerEnBasADroite(*this);
    const float E = etat().Echelle;
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &HScroll1, &Im_réglage, &ImTournevis2, &ImTournevis3, &LaPression, &LaTempérature})
        c->Move(c->Left() * E, c->Top() * E);
    // OK stays off until a scroll change is made while no step runs, or until finDeQueue enables
    // it.
    B_OK.setEnabled(false);
}

void RéglPresHP::Form_Activate() {
    // The picture is drawn one pixel a pixel at every scale: at 125 % the prompt's larger letters
    // start higher, so that they still end above the switch's housing.
    setCurrentX(220);
    setCurrentY(forms::screen().is120Dpi() ? 120 : 210);
    Print(QStringLiteral("Effectuez le réglage."));
    // Shows the starting temperature and pressure, and asks for a first animation phase.
    HScroll1_Change();
}

void RéglPresHP::HScroll1_Change() {
    EtatSession& e = etat();
    const int v = HScroll1.Value();
    AnimationDemandee = 1;
    e.TemperatureCoupure = static_cast<float>(v / 10.0);
    TexteTemperature = forms::StrSingle(e.TemperatureCoupure);
    NumEnregReglage = static_cast<qint16>(v + kDecalageEnreg);
    // The saturation record is v + kDecalageEnreg. With no test open, the fluid name is empty.
    const QString nom = test() ? test()->Jauges.NomFluide : QString();
    const FicheSaturation f = lireSaturation(fichierSaturation(nom), NumEnregReglage);
    // A record pressure of 1.0 or less is not used. Instead the last pressure moves 0.03 toward
    // the direction of the change, whatever the step size, and stays as it is when v equals the
    // last value.
    if (f.Pression > 1.0) {
        PressionReglage = f.Pression;
        TextePression = forms::Str(f.Pression);
    } else {
        if (v > DerniereValeur) PressionReglage += 0.03;
        if (v < DerniereValeur) PressionReglage -= 0.03;
        TextePression = forms::Str(PressionReglage);
    }
    LaPression.setCaption(forms::Format(forms::Val(TextePression), QStringLiteral("00.00")));
    LaTempérature.setCaption(forms::Format(forms::Val(TexteTemperature), QStringLiteral("00.00")));
    // DerniereValeur is updated last, so the comparison above and the timer both see the previous
    // value.
    DerniereValeur = static_cast<qint16>(v);
    // The hand-over waits for the end of the step that opened this window.
    if (!test() || !test()->enEtape()) B_OK.setEnabled(true);
}

void RéglPresHP::Timer1_Timer() {
    if (AnimationDemandee != 1) return;
    // When the value has gone down since the last phase drawn, ImTournevis3 leads; otherwise
    // ImTournevis2 does. Each requested change moves the phase on by one, from 0 to 1 to 2 and
    // back to 0.
    forms::Image& premiere = ValeurAnimee > DerniereValeur ? ImTournevis3 : ImTournevis2;
    forms::Image& seconde = ValeurAnimee > DerniereValeur ? ImTournevis2 : ImTournevis3;
    switch (PhaseTournevis) {
    case 0:
        premiere.setVisible(true);
        PhaseTournevis = 1;
        break;
    case 1:
        premiere.setVisible(false);
        seconde.setVisible(true);
        PhaseTournevis = 2;
        break;
    default:
        seconde.setVisible(false);
        PhaseTournevis = 0;
        break;
    }
    AnimationDemandee = 0;
    ValeurAnimee = DerniereValeur;
}

void RéglPresHP::Form_MouseUp(int Button, int Shift, double X, double Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    // Releasing the mouse drops a phase the timer has not drawn yet.
    AnimationDemandee = 0;
}

void RéglPresHP::B_OK_Click() {
    PressHP* t = test();
    if (!t || !t->Loaded() || t->enEtape()) return;
    // OK disables itself and this window, so step 9 is launched only once. That step then judges
    // TemperatureCoupure as it stands.
    B_OK.setEnabled(false);
    setEnabled(false);
    t->Show();
    t->SetFocus();
    t->lancerEtape();
}

void RéglPresHP::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (Vestramo* m = principale()) m->Show();
    // Closing the setting window closes the test as well.
    if (forms::exists<PressHP>()) forms::form<PressHP>().Unload();
}

} // namespace installation
