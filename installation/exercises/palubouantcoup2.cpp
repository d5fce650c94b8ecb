/*
 * Builds and runs the accumulator exercise window. Form_Load draws the charge and clears the
 * fluid; the first Form_Activate draws the fluid and fixes VolumeAttendu. Each scroll-bar change
 * turns the position into a volume. B_OK_Click scores the single answer inside etape_ with
 * volumeJuste, and Suite then closes the window. Form_Unload releases the helper windows and shows
 * BouteilleAntiCoups1.
 */
#include "installation/exercises/palubouantcoup2.h"

#include "forms/numbers.h"
#include "forms/random.h"
#include "installation/exercises/bouteilleanticoups1.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/message.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/textes.h"
#include "installation/frame/vestramo.h"
#include "sharedwindows/calculator.h"

#include <algorithm>
#include <cmath>

namespace installation {

namespace {

constexpr forms::Color kRougeSombre{128, 0, 0};

// The same text serves the label and the answer box, with the "00.00" pattern between fixed words.
QString volume(float v) {
    return QStringLiteral(" Volume = ") + forms::Format(v, QStringLiteral("00.00")) + QStringLiteral(" dm3 ");
}

} // namespace

const PaluBouAntCoup2::FluideFrigorigene PaluBouAntCoup2::kFluides[3] = {
    {" R 134a", 0.828f}, {" R 404a", 0.958f}, {" R 22", 0.837f}};

// fluide is 1-based, like Fluide's draw. Example: 20 kg of R 404a gives 20 × 0.958 / 2 = 9.58 dm3.
float PaluBouAntCoup2::volumeAttendu(int charge, int fluide) {
    return static_cast<float>(charge) * kFluides[fluide - 1].facteur / 2.0f;
}

bool PaluBouAntCoup2::volumeJuste(float attendu, int valeur) {
    const float choisi = volumeDe(valeur);
    // Both bounds are strict. Example: 9.58 expected gives the band 9.3884 to 9.7716, so positions
    // 41 (9.535) and 42 (9.767) are both right.
    const auto dans = [attendu](float v) { return attendu * 0.98f < v && v < attendu * 1.02f; };
    if (dans(choisi)) return true;
    // Near a small volume the 2 % band can fall between two positions: the nearest one is right.
    const int proche = static_cast<int>(std::lround(double(attendu) * 4.3));
    // Example: 11 kg of R 134a expects 4.554 dm3, a band of 4.463 to 4.645. Position 19 gives
    // 4.419 and 20 gives 4.651, so none fits; proche = round(19.58) = 20, and only 20 is right.
    // The loop refuses proche whenever one of the three positions around it does fit, since that
    // position is then the answer.
    if (valeur != proche) return false;
    for (int v = proche - 1; v <= proche + 1; ++v)
        if (dans(volumeDe(v))) return false;
    return true;
}

PaluBouAntCoup2::PaluBouAntCoup2() {
    setName(QStringLiteral("PaluBouAntCoup2"));
    setCaption(QStringLiteral("Bouteille anti-coups de liquide"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(227, 232, 231));
    setForeColor(kRougeSombre);
    setFont({QStringLiteral("Arial"), 9.75, true});
    setClientSize(5610, 2505);

    Image1.Move(0, 0, 900, 1590);
    Image1.setBorderStyle(1);
    Image1.setPictureFile(QStringLiteral("BouteilleAntiCoups.gif"));
    Label1.setName(QStringLiteral("Label1"));
    Label1.Move(1070, 1300, 2220, 330);
    Label1.setForeColor(forms::RGB(0, 0, 255));
    Label1.setBackColor(forms::RGB(255, 255, 192));
    Label1.setBorderStyle(1);
    Label1.setFont({QStringLiteral("Arial"), 11.25, true});
    Label1.setCaption(QStringLiteral(" Volume = 00,00 dm3 "));
    // Its design width cuts the unit off: the label takes its caption's width.
    Label1.setAutoSize(true);
    VScroll1.setName(QStringLiteral("VScroll1"));
    VScroll1.Move(3300, 1290, 270, 350);
    // With Min kHaut and Max 0 the values run from 0 to 60. The largest case, 29 kg of R 404a,
    // needs 13.89 dm3, which is 59.7 steps.
    VScroll1.setMin(kHaut);
    VScroll1.setMax(0);
    VScroll1.setValue(0);
    // One step either way is 1/4.3 ≈ 0.233 dm3.
    VScroll1.setSmallChange(1);
    VScroll1.setLargeChange(1);

    const forms::Font bouton{QStringLiteral("MS Sans Serif"), 8.25, true};
    struct Bouton {
        forms::CommandButton& b;
        const char* nom;
        const char* legende;
        double left, width;
    };
    // The three buttons share top 2010, height 400 and font; only name, caption, left and width
    // differ.
    for (const Bouton& b : {Bouton{B_Suite, "B_Suite", "&Suite", 100, 1000},
                            Bouton{B_Calculatrice, "B_Calculatrice", "&Calculatrice", 2170, 1200},
                            Bouton{B_OK, "B_OK", "&OK", 4550, 1000}}) {
        b.b.setName(QString::fromUtf8(b.nom));
        b.b.setCaption(QString::fromUtf8(b.legende));
        b.b.Move(b.left, 2010, b.width, 400);
        b.b.setFont(bouton);
    }

    VScroll1.Change = [this] { VScroll1_Change(); };
    B_Calculatrice.Click = [this] { B_Calculatrice_Click(); };
    B_OK.Click = [this] { B_OK_Click(); };
    B_Suite.Click = [this] {
        // Suite is ignored while an answer is being scored, so the window cannot unload in the
        // middle of B_OK_Click.
        if (!etape_.enCours()) Unload();
    };
}

void PaluBouAntCoup2::Form_Initialize() {
    // Placed here and again in Form_Load.
    placerEnBasADroite(*this);
}

void PaluBouAntCoup2::Form_Load() {
    if (Vestramo* m = principale()) {
        // While this exercise is open, the main window's close button is disabled and Label3,
        // Label8 and Image7 are hidden.
        m->B_Fermer.setEnabled(false);
        m->Label3.setVisible(false);
        m->Label8.setVisible(false);
        m->Image7.setVisible(false);
    }
    placerEnBasADroite(*this);
    Label1.setCaption(volume(0));
    placerReglage();
    forms::Randomize();
    // Truncating a draw below 1 gives a charge of 10 to 29 kg.
    Charge = static_cast<int>(forms::Rnd() * 20 + 10);
    // Fluide 0 tells Form_Activate to draw the refrigerant.
    Fluide = 0;
    B_Suite.setEnabled(false);
    // OK waits for the first change of the scroll bar.
    B_OK.setEnabled(false);
}

void PaluBouAntCoup2::placerReglage() {
    // The label takes its caption's width, which at 120 dpi and at 96 reaches past the scroll bar's
    // design place: the bar stands just right of the unit.
    VScroll1.setLeft(std::max(3300.0, Label1.Left() + Label1.Width() + 30));
}

void PaluBouAntCoup2::imprimerEnonce() {
    // The statement is printed from four slices of text 209 at x 1000, and the drawn charge starts
    // the second line. Each line goes 25 twips below where the previous Print left CurrentY. The
    // form's colour is put back at the end.
    const QString t = Texte(209);
    const forms::Color couleur = ForeColor();
    setForeColor(kRougeSombre);
    setCurrentX(1000);
    setCurrentY(80);
    Print(tranche(t, 1, 48));
    const QString lignes[3] = {QString::number(Charge) + tranche(t, 51, 45), tranche(t, 97, 44),
                               tranche(t, 141, 50)};
    for (const QString& l : lignes) {
        setCurrentX(1000);
        setCurrentY(CurrentY() + 25);
        Print(l);
    }
    setForeColor(couleur);
}

void PaluBouAntCoup2::Form_Activate() {
    // -1 marks the window as open; Form_Unload sets it back to 0.
    etat().PaluBouAntCoup2Ouvert = -1;
    // Once the calculator has been opened, an activation only sets the flag and prints nothing.
    if (CalculatriceOuverte == 1) return;
    imprimerEnonce();
    // The refrigerant is drawn once an opening: coming back to the window keeps the statement the
    // trainee is answering.
    if (Fluide == 0) {
        forms::Randomize();
        Fluide = static_cast<int>(forms::Rnd() * 3 + 1);
        // The clamp keeps kFluides[Fluide - 1] in range.
        if (Fluide > 3) Fluide = 3;
        VolumeAttendu = volumeAttendu(Charge, Fluide);
    }
    if (Vestramo* m = principale()) m->LabFluide.setCaption(QString::fromUtf8(kFluides[Fluide - 1].nom));
}

void PaluBouAntCoup2::VScroll1_Change() {
    // Value 41 gives 41 / 4.3 = 9.535 dm3.
    VolumeChoisi = volumeDe(VScroll1.Value());
    Label1.setCaption(volume(VolumeChoisi));
    // A new caption can widen the auto-sized label, so the bar is placed again.
    placerReglage();
    // The bar is disabled after the answer, so its changes never re-enable OK.
    if (!etape_.enCours() && VScroll1.Enabled()) B_OK.setEnabled(true);
}

void PaluBouAntCoup2::B_Calculatrice_Click() {
    // Only the calculator's Closed callback enables the button again. That callback first checks
    // that this exercise still exists.
    B_Calculatrice.setEnabled(false);
    CalculatriceOuverte = 1;
    auto& c = forms::form<modules::Calculator>();
    c.Closed = [] {
        if (forms::exists<PaluBouAntCoup2>()) forms::form<PaluBouAntCoup2>().B_Calculatrice.setEnabled(true);
    };
    c.Show();
}

void PaluBouAntCoup2::B_OK_Click() {
    if (!B_OK.Enabled() || !etape_.commencer()) return;
    EtatSession& e = etat();
    // Scored from the bar's position, not from VolumeChoisi.
    const bool juste = volumeJuste(VolumeAttendu, VScroll1.Value());
    // The answer counts as it is given, whatever happens during the waits that follow.
    compterReponse(juste ? 10 : -1, 10);
    // From here on the bar, OK and the calculator stay disabled; only Suite is enabled later.
    B_Calculatrice.setEnabled(false);
    B_OK.setEnabled(false);
    VScroll1.setEnabled(false);
    if (juste) {
        montrerVisage(common::Verdict::Full);
    } else {
        // A wrong answer prints text 221 in colour 12, below both the statement and the bar.
        setForeColor(forms::QBColor(12));
        setCurrentX(1000);
        // Below the volume and its scroll bar, whose lower half 555 twips under the statement meets.
        setCurrentY(std::max(CurrentY() + 555, VScroll1.Top() + VScroll1.Height() + 45));
        Print(Texte(221));
        montrerVisage(common::Verdict::Nothing);
    }

    // The main window is live meanwhile: a question window open there keeps its own answer's
    // text and points.
    const QString texte = e.TexteReponse;
    // The box shows the expected volume. TexteReponse holds it only while Show runs and then gets
    // its earlier text back.
    e.TexteReponse = volume(VolumeAttendu);
    forms::form<Message>().Show();
    e.TexteReponse = texte;

    etape_.pause(1);
    // The window is disabled while the score shows, but only if etape_ still reports it alive.
    if (etape_.vivant()) setEnabled(false);
    const qint16 possibles = e.PointsPossibles, gagnes = e.PointsGagnes;
    // AfficherScore shows this answer's 10 or 0 out of 10. The session's totals are then put back
    // unchanged.
    e.PointsPossibles = 10;
    e.PointsGagnes = juste ? 10 : 0;
    AfficherScore();
    e.PointsPossibles = possibles;
    e.PointsGagnes = gagnes;
    if (etape_.vivant()) {
        setEnabled(true);
        B_Suite.setEnabled(true);
    }
    // Ends the step begun by commencer at the top.
    etape_.finir();
}

void PaluBouAntCoup2::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Closed by its close box while its answer is being scored: it closes once the score is shown.
    etape_.retenirFermeture(Cancel, UnloadMode);
}

void PaluBouAntCoup2::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Each helper window is unloaded if it is loaded, then released.
    if (forms::exists<Message>()) {
        if (forms::form<Message>().Loaded()) forms::form<Message>().Unload();
        forms::release<Message>();
    }
    if (forms::exists<modules::Calculator>()) {
        if (forms::form<modules::Calculator>().Loaded()) forms::form<modules::Calculator>().Unload();
        forms::release<modules::Calculator>();
    }
    // The open flag is cleared before the notes window is shown.
    etat().PaluBouAntCoup2Ouvert = 0;
    forms::form<BouteilleAntiCoups1>().Show();
}

} // namespace installation
