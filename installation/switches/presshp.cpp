#include "installation/switches/presshp.h"

#include "forms/app.h"
#include "forms/numbers.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/textes.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/presshp2.h"
#include "installation/switches/reglpreshp.h"

namespace installation {

PressHP::PressHP() : FormulaireQuestions(kDrapeaux, 9) {
    setName(QStringLiteral("PressHP"));
    setCaption(QStringLiteral("Pressostat HP"));
    // Unlike the component question windows, the test may be moved.
    setMovable(true);
    // The design size is the client area, as the layout of the controls shows: the bottom row
    // stands just inside it.
    Move(45, 330);
    setClientSize(kLargeur, kHauteur);

    T_HPetBP.setInterval(kIntervalleRepos);
    T_HPetBP.setEnabled(true);

    Image.setName(QStringLiteral("ImPresHP"));
    Image.Move(0, 0, 1440, 1020);
    Label1.Move(1770, 330, 135, 300);
    const double tops[5] = {1270, 1870, 2470, 3170, 3870};
    const double hauteurs[5] = {500, 500, 550, 550, 550};
    for (std::size_t i = 0; i < 5; ++i) {
        forms::CheckBox& c = *cases()[i];
        c.Move(40, tops[i], 6800, hauteurs[i]);
        c.setCaption(QStringLiteral("Check%1").arg(i + 1));
    }
    B_Suite.Move(10, 4630, 900, 400);
    Label2.Move(1120, 4630, 4635, 375);
    B_OK.Move(6020, 4630, 900, 400);
    preparerAide(B_Aide, [] {
        if (Vestramo* v = principale()) v->Show();
        forms::form<PressHP2>().Show();
    });
    B_Aide.Move(2160, 5280, 2900, 900);
    B_Aide.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});

    T_HPetBP.Timer = [this] { T_HPetBP_Timer(); };
}

void PressHP::Form_Load() {
    ouvrir();
    retenirPrincipale(true);
    Image.setPictureFile(QStringLiteral("PresHP.bmp"));

    setHeight(Height() - 1000);
    placerEnBasADroite(*this, {}, 40);
    centrerImage(30);

    // The three stand on one design line; the label sizes itself, so only the buttons take its height.
    rangerBoutons(Reference::Label2);

    B_Aide.setLeft((Width() - B_Aide.Width()) / 2);

    poserPremiere(banque());
}

void PressHP::Form_Activate() {
    if (Vestramo* v = principale()) v->setEnabled(false);
}

void PressHP::centrerLabel1() {
    Label1.setLeft(Image.Width() + (Width() - Image.Width() - Label1.Width()) / 2);
}

void PressHP::afficherJauges(const QString& motifPression, const QString& uniteHP, const QString& uniteBP,
                             const QString& motifTk) {
    Vestramo* v = principale();
    TexteHP = forms::Str(Jauges.PressionHP);
    TexteTk = forms::Str(Jauges.TempCondensation);
    TexteBP = forms::StrSingle(Jauges.PressionBP);
    if (!v) return;
    v->L_HP.setCaption(forms::Format(forms::Val(TexteHP), motifPression) + uniteHP);
    v->L_Tk.setCaption(forms::Format(forms::Val(TexteTk), motifTk) + QStringLiteral("°C"));
    v->L_BP.setCaption(forms::Format(forms::Val(TexteBP), motifPression) + uniteBP);
}

void PressHP::T_HPetBP_Timer() {
    if (Jauges.tic()) {
        Vestramo* v = principale();
        if (v) {
            v->L_messHP.setVisible(false);
            v->setMousePointer(forms::MousePointer::Default);
        }
        etat().VoyantActif = 0;
        if (!etat().SonCoupe) forms::app().Beep();
        Show();
    }
    afficherJauges(QStringLiteral("0.00"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("00.0"));
}

void PressHP::ObturerCondenseur() {
    Vestramo* v = principale();
    if (!v) return;
    const double E = v->EchelleImage();
    SauveHauteurPicture1 = static_cast<float>(v->Picture1.Height());
    v->Picture1.setHeight(v->Picture1.Height() + 500 * E);
    CondenseurObture = true;
    forms::Image& cond = v->ImClicCond;
    SauveTopCond = static_cast<float>(cond.Top());
    SauveLeftCond = static_cast<float>(cond.Left());
    cond.setVisible(false);
    cond.setTop(cond.Top() - 90 * E);
    cond.setLeft(cond.Left() + 360 * E);
    cond.setPictureFile(v->ImageAEchelle(QStringLiteral("conobtur.gif")));
    cond.setVisible(true);
    forms::Image& deshy = v->ImClikDeshy;
    SauveLeftDeshy = static_cast<float>(deshy.Left());
    SauveTopDeshy = static_cast<float>(deshy.Top());
    deshy.setLeft(deshy.Left() - 920 * E);
    deshy.setTop(deshy.Top() + 2800 * E);
    deshy.setPictureFile(v->ImageAEchelle(QStringLiteral("PlaObtur.bmp")));
}

void PressHP::ArrêterVentilateur() {
    etat().VentilateurCondenseur = 0;
}

void PressHP::B_Suite_Click() {
    if (enEtape()) return;
    if (Vestramo* v = principale()) v->Show();
    if (forms::exists<RéglPresHP>()) forms::form<RéglPresHP>().Unload();
    Unload();
}

void PressHP::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // A step that runs finishes first, whoever closes: the window closes as it ends, and its unload
    // then puts back what the step changed on the installation.
    retenirFermeture(Cancel, UnloadMode, true);
}

void PressHP::remettreCompresseur() {
    Vestramo* v = principale();
    if (!v) return;
    forms::Image& c = v->ImCompresseur;
    c.setVisible(false);
    c.setTop(SauveTopCompresseur);
    c.setLeft(SauveLeftCompresseur);
    // Without its picture the compressor's place stays empty; the installation still works.
    c.setPictureFile(v->ImageAEchelle(QStringLiteral("compresseur.bmp")));
    c.setVisible(true);
    etat().VoyantActif = -1;
    v->L_BP.setVisible(false);
    v->L_HP.setVisible(false);
    v->L_Tk.setVisible(false);
}

void PressHP::Form_Unload(int& Cancel) {
    Vestramo* v = principale();
    if (CondenseurObture && v) {
        v->Picture1.setHeight(SauveHauteurPicture1);
        v->ImClicCond.setPictureFile(QString());
        v->ImClicCond.setTop(SauveTopCond);
        v->ImClicCond.setLeft(SauveLeftCond);
        v->ImClikDeshy.setLeft(SauveLeftDeshy);
        v->ImClikDeshy.setTop(SauveTopDeshy);
        v->ImClikDeshy.setPictureFile(QString());
        remettreCompresseur();
    }
    if (ManometresPoses) remettreCompresseur();
    FormulaireQuestions::Form_Unload(Cancel);
    if (v) {
        // A rise cut short by the end of the window leaves no hourglass behind.
        v->L_messHP.setVisible(false);
        v->setMousePointer(forms::MousePointer::Default);
    }
    // The setting window goes with the test: on its own it could be neither used nor closed.
    if (forms::exists<RéglPresHP>()) forms::form<RéglPresHP>().Unload();
}

} // namespace installation
