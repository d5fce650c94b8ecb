/*
 * Simulates the superheat setting of an expansion valve, with the scroll bar standing for the
 * adjusting screw. Each change runs calculer for the evaporation pressure and temperature, the
 * bulb temperature and the superheat, writes them in the gauge and thermometer boxes, and shows
 * the frost line's pieces for the superheat's band. After each turn the timer blinks the
 * screwdriver and enables OK. OK judges the superheat once, prints the verdict and, if the window
 * is still there after the score's second, shows Suite. A finished close opens DétendeurQ2; an
 * unfinished one gives the main window back.
 */
#include "installation/exercises/detendeurs.h"

#include "forms/app.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/random.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/textes.h"
#include "installation/frame/vestramo.h"

#include <cmath>

namespace installation {

namespace {

struct Place {
    double left, top, width, height;
};
// The frost line's pieces: from the coil's upper passes (1 to 5) along the suction line (6 to 8).
constexpr Place kGivre[8] = {{1280, 1560, 870, 225}, {1560, 1255, 615, 525}, {480, 1280, 1680, 375},
                             {250, 965, 1230, 495},  {250, 970, 1995, 345},  {530, 950, 2280, 195},
                             {1410, 980, 2280, 150}, {2190, 950, 2505, 225}};

} // namespace

// The pressure is linear in V: V = 500 gives 4.0. With q = kMax / V, the superheat is, up to float
// rounding, q to the power r, so it is 1 at V = kMax and grows as V falls; at kMax the evaporation
// temperature is 40 − 30 = 10, since q^k and the span factor are both 1.
DétendeurS::Modele DétendeurS::calculer(int V, float r) {
    Modele m{};
    m.PressionEvaporation = static_cast<float>(V / 100.0 - 1);
    const double q = double(kMax) / V;
    // The exponent steps up with V at the gauge needle's bounds (275, 370, 450) and once more at
    // 490.
    const double k = V < 275 ? 0.45 : V < 370 ? 0.46 : V < 450 ? 0.469 : V < 490 ? 0.47 : 0.471;
    const double d = std::pow(q, k) * 40 * (V - kMin) / (kMax - kMin);
    m.TempEvaporation = static_cast<float>(d - 30);
    m.TempBulbe = static_cast<float>(std::pow(q, double(r)) + m.TempEvaporation);
    m.Surchauffe = m.TempBulbe - m.TempEvaporation;
    return m;
}

int DétendeurS::piecesDeGivre(float s) {
    // The bands' bounds, in single precision, each inclusive at its low end: 12.5 shows one piece.
    const float bornes[8] = {14.5f, 12.5f, 10.5f, 8.5f, 6.5f, 5.0f, 3.5f, 2.1f};
    if (s > bornes[0]) return 0;
    for (int n = 1; n < 8; ++n)
        if (s >= bornes[n]) return n;
    return 8;
}

// Strict at both ends; the right band, 4.9 to 7.1, maps to four, five or six frost pieces.
bool DétendeurS::reglageJuste(float s) {
    return 4.9f < s && s < 7.1f;
}

std::array<forms::Image*, 8> DétendeurS::givre() {
    return {&Im_BP1, &Im_BP2, &Im_BP3, &Im_BP4, &Im_BP5, &Im_BP6, &Im_BP7, &Im_BP8};
}

DétendeurS::DétendeurS() {
    setName(QStringLiteral("DétendeurS"));
    setCaption(QStringLiteral("Détendeur"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setClientSize(5940, 4245);
    setPicture(forms::LoadPicture(QStringLiteral("DétendeurS.gif")));
    setFont({QStringLiteral("MS Sans Serif"), 8.25, true});

    HScroll1.setName(QStringLiteral("HScroll1"));
    HScroll1.Move(2360, 3610, 430, 170);
    // These bounds are replaced by kMin and kMax on every change of the bar.
    HScroll1.setMin(63);
    HScroll1.setMax(1191);
    HScroll1.setValue(63);
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(1);
    Image1.Move(2310, 3570, 550, 250);
    Image1.setToolTipText(QStringLiteral("Cliquer pour agir sur le turnevis"));
    ImTournevis.Move(2470, 2770, 240, 825);
    ImTournevis.setPictureFile(QStringLiteral("Tournevis.gif"));
    Im_mano1.Move(2820, 350, 450, 405);
    Im_mano1.setPictureFile(QStringLiteral("Mano1.gif"));
    Im_mano2.Move(2820, 350, 450, 405);
    Im_mano2.setPictureFile(QStringLiteral("Mano2.gif"));
    Im_mano1.setVisible(false);
    Im_mano2.setVisible(false);
    const auto g = givre();
    for (std::size_t i = 0; i < g.size(); ++i) {
        g[i]->setName(QStringLiteral("Im_BP%1").arg(i + 1));
        g[i]->Move(kGivre[i].left, kGivre[i].top, kGivre[i].width, kGivre[i].height);
        g[i]->setPictureFile(QStringLiteral("Givre%1.gif").arg(i + 1));
        g[i]->setVisible(false);
    }
    Im_coup.Move(2790, 1250, 2640, 720);
    Im_coup.setPictureFile(QStringLiteral("CoupLiquide.gif"));
    Im_coup.setVisible(false);

    struct Valeur {
        forms::Label& label;
        Place p;
    };
    for (const Valeur& v :
         {Valeur{L_température, {3300, 200, 710, 255}}, Valeur{L_Pression, {3300, 450, 710, 255}},
          Valeur{L_TemBulbe, {1830, 250, 710, 250}}}) {
        v.label.Move(v.p.left, v.p.top, v.p.width, v.p.height);
        v.label.setBorderStyle(1);
        v.label.setAlignment(forms::Alignment::Center);
        v.label.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    }
    L_température.setForeColor(forms::RGB(0, 0, 64));
    L_température.setBackColor(forms::RGB(255, 255, 128));
    L_Pression.setForeColor(forms::RGB(0, 0, 64));
    L_Pression.setBackColor(forms::RGB(255, 255, 128));
    L_TemBulbe.setForeColor(forms::systemColor(forms::SystemColor::WindowText));
    L_TemBulbe.setBackColor(forms::RGB(255, 255, 192));
    Label1.Move(360, 3360);
    Label1.setVisible(false);

    B_OK.setName(QStringLiteral("B_OK"));
    B_OK.Move(4840, 3800, 900, 370);
    B_OK.setCaption(QStringLiteral("&OK"));
    B_OK.setEnabled(false);
    B_Suite.setName(QStringLiteral("B_Suite"));
    B_Suite.Move(4840, 3800, 900, 370);
    B_Suite.setCaption(QStringLiteral("&Suite"));
    B_Suite.setVisible(false);
    B_Suite.setEnabled(false);

    // Every 100 ms the timer checks whether the screw has been turned since its last tick.
    Timer1.setInterval(100);
    Timer1.setEnabled(true);

    HScroll1.Change = [this] { HScroll1_Change(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    B_OK.Click = [this] { B_OK_Click(); };
    B_Suite.Click = [this] {
        if (!etape_.enCours()) Unload();
    };
}

void DétendeurS::Form_Load() {
    if (Vestramo* m = principale()) {
        // While the setting is open, the main window's close button is disabled and two of its
        // labels are hidden.
        m->B_Fermer.setEnabled(false);
        m->Label3.setVisible(false);
        m->Label8.setVisible(false);
    }
    placerEnBasADroite(*this);
    const float echelle = etat().Echelle;
    mettreAEchelle({&HScroll1, &Im_BP1, &Im_BP2, &Im_BP3, &Im_BP6, &Im_BP7, &Im_BP8, &Im_coup, &Im_mano1,
                    &Im_mano2, &Image1, &ImTournevis, &L_Pression, &L_TemBulbe, &L_température});
    // These two frost pieces are only moved to the scale, a twip lower first, and keep their
    // design size.
    for (forms::Image* p : {&Im_BP4, &Im_BP5})
        p->Move(p->Left() * echelle, (p->Top() + 1) * echelle);
    L_TemBulbe.setWidth(L_TemBulbe.Width() * echelle);
    L_TemBulbe.setHeight(L_TemBulbe.Height() * echelle);
    // Scaled to the thermometer box of the picture, its text keeps its size on the picture too.
    L_TemBulbe.setFontSize(L_TemBulbe.FontSize() * echelle);

    // Drawn until it falls in [1.19, 2.7); each seed mixes the clock into the generator, so a
    // draw rejected in one clock tick is not drawn again.
    float r = 0;
    do {
        forms::Randomize();
        r = static_cast<float>(forms::Rnd() * 2.7 + 1.19);
    } while (!(r < 2.7f));
    ExposantBulbe = r;
    // Run once by hand so that the boxes and the frost line show the bar's starting value before
    // any move.
    HScroll1_Change();
}

void DétendeurS::Form_Activate() {
    forms::Font f = Font();
    f.bold = true;
    f.size = 12;
    setFont(f);
    setCurrentX(90);
    setCurrentY(3860);
    Print(QStringLiteral("Effectuez le réglage du détendeur."));
}

void DétendeurS::HScroll1_Change() {
    VisTournee = 1;
    HScroll1.setMin(kMin);
    HScroll1.setMax(kMax);
    const int V = HScroll1.Value();
    const Modele m = calculer(V, ExposantBulbe);
    PressionEvaporation = m.PressionEvaporation;
    TempEvaporation = m.TempEvaporation;
    TempBulbe = m.TempBulbe;
    Surchauffe = m.Surchauffe;

    // The gauge's needle: left from 275, up-left from 370.
    if (V < 275) {
        Im_mano1.setVisible(false);
    } else if (V < 370) {
        Im_mano1.setVisible(true);
        Im_mano2.setVisible(false);
    } else if (V < 450) {
        Im_mano2.setVisible(true);
    }
    // Two integer digits and one decimal: an evaporation temperature of 8.5 reads 08.5°C.
    L_température.setCaption(forms::Format(TempEvaporation, QStringLiteral("00.0")) + QStringLiteral("°C"));
    L_Pression.setCaption(forms::Format(PressionEvaporation, QStringLiteral(" 0.00")) + QStringLiteral(" B"));
    L_TemBulbe.setCaption(forms::Format(TempBulbe, QStringLiteral("00.0")) + QStringLiteral("°C"));

    // The frost line is the superheat's band: its pieces up to the band shown, those beyond hidden,
    // whatever the screw's previous place.
    const int pieces = piecesDeGivre(Surchauffe);
    const auto g = givre();
    for (int i = 0; i < 8; ++i)
        g[static_cast<std::size_t>(i)]->setVisible(i < pieces);
    Im_coup.setVisible(pieces == 8);
    // All eight pieces means a superheat under 2.1: the flood picture shows and, unless sound is
    // off, the program beeps.
    if (pieces == 8 && !etat().SonCoupe) forms::app().Beep();
}

void DétendeurS::Timer1_Timer() {
    // One blink per turn: the flag is cleared after the toggle, and a mouse release also clears
    // it, which drops a blink not yet made.
    if (VisTournee != 1) return;
    if (ImTournevis.Visible()) {
        ImTournevis.setVisible(false);
    } else {
        ImTournevis.setVisible(true);
        // OK is enabled only on a tick that shows the screwdriver again, never after the answer or
        // while a step runs.
        if (!Termine && !etape_.enCours()) B_OK.setEnabled(true);
    }
    VisTournee = 0;
}

void DétendeurS::Form_MouseUp(int, int, double, double) {
    VisTournee = 0;
}

void DétendeurS::B_OK_Click() {
    if (Termine || !etape_.commencer()) return;
    EtatSession& e = etat();
    const bool juste = reglageJuste(Surchauffe);
    // Scored as it is pressed: the answer counts once, whatever happens during its second.
    e.PointsPossibles = 10;
    if (juste) e.PointsGagnes = 10;
    compterReponse(juste ? 10 : -1, 10);
    B_OK.setEnabled(false);
    // The bar is locked so that the judged superheat stays on screen.
    HScroll1.setEnabled(false);

    Cls();
    // Cls wipes the printed instructions; the blue band behind the verdict is 2270 twips wide for
    // the right text and 4270 for the wrong one.
    Box(70, 3840, 70 + (juste ? 2270 : 4270), 3840 + 300, forms::QBColor(1), true);
    setForeColor(forms::QBColor(15));
    forms::Font f = Font();
    f.size = 9;
    setFont(f);
    setCurrentX(190);
    setCurrentY(3900);
    Print(juste ? Texte(66) : Texte(221));

    // Termine is set whatever afficherScore returns; Suite is shown only when it returns true.
    const bool vivant = etape_.afficherScore();
    Termine = true;
    if (vivant) {
        B_Suite.setVisible(true);
        B_Suite.setEnabled(true);
    }
    etape_.finir();
}

void DétendeurS::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Every close waits for the answer's score.
    etape_.retenirFermeture(Cancel, UnloadMode, true);
}

void DétendeurS::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Stopped first so that no tick toggles the screwdriver after the close.
    Timer1.setEnabled(false);
    // A finished setting leaves the main window held for DétendeurQ2, whose load holds it again;
    // otherwise it is given back.
    if (Termine) {
        forms::form<DétendeurQ2>().Show();
        return;
    }
    rendreVestramo();
}

} // namespace installation
