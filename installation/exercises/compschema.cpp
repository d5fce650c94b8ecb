/*
 * Runs a drag-and-drop exercise with eight slot images and ten symbol images. juste decides
 * whether a symbol fits a slot, and leftApres gives the slot's new left edge. deposer records each
 * slot's current symbol in montre_, so the two pressure-switch slots accept either switch but not
 * the same one twice. noter then scores the drop with the window disabled until the score is
 * shown. Loading holds the main window and sets ten possible points; unloading gives the main
 * window back.
 */
#include "installation/exercises/compschema.h"

#include "forms/app.h"
#include "forms/icon.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/textes.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {

// Slots in the order of fentes(): compressor branch top to bottom, then the heater's.
enum Fente : std::size_t { F9, F11, F12, F13, F14, F15, F16, F19 };

struct DesignFente {
    const char* nom;
    double left, top, width, height;
};
// Design place and size of each slot, in Fente order.
constexpr DesignFente kFentes[8] = {{"Image9", 610, 730, 660, 315},    {"Image11", 640, 1200, 600, 315},
                                    {"Image12", 550, 1570, 870, 300},  {"Image13", 550, 1930, 870, 330},
                                    {"Image14", 780, 2320, 660, 330},  {"Image15", 2270, 830, 195, 360},
                                    {"Image16", 2280, 1330, 510, 315}, {"Image19", 2310, 2070, 105, 285}};

// Design entries for the ten symbols, in symboles() order.
constexpr DesignSymbole kSymboles[10] = {
    {"Image1", 3000, 10, "CompBPsup.gif"},    {"Image3", 3000, 480, "CompKMo.gif"},
    {"Image4", 3720, 480, "CompFusible.gif"}, {"Image7", 3000, 960, "CompRth.gif"},
    {"Image6", 3000, 1440, "CompS1.gif"},     {"Image5", 3000, 1920, "CompHP.gif"},
    {"Image17", 3000, 2400, "CompKMf.gif"},   {"Image18", 3720, 2400, "CompFil.gif"},
    {"Image8", 3000, 2880, "CompTh.gif"},     {"Image2", 3000, 3360, "CompBPinf.gif"}};

// Text 198 in six lines: y, first character, length (the blanks between are not printed).
struct Ligne {
    double y;
    int debut, longueur;
};
constexpr Ligne kConsigne[6] = {{3900, 1, 33},  {4130, 35, 36},  {4350, 72, 10},
                                {4590, 83, 30}, {4800, 113, 32}, {5020, 145, 1000}};

} // namespace

std::array<forms::Image*, 8> CompSchéma::fentes() {
    return {&Image9, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image19};
}

std::array<forms::Image*, 10> CompSchéma::symboles() {
    return {&Image1, &Image3, &Image4, &Image7, &Image6, &Image5, &Image17, &Image18, &Image8, &Image2};
}

CompSchéma::CompSchéma() {
    setName(QStringLiteral("CompSchéma"));
    setCaption(QStringLiteral("Résistance de carter"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setMovable(false);
    setClientSize(4185, 5355);
    setBackColor(forms::RGB(227, 232, 231));
    setForeColor(forms::RGB(64, 0, 0));
    setPicture(forms::LoadPicture(QStringLiteral("CompSchéma.gif")));
    forms::setIcon(*this, forms::LoadPicture(QStringLiteral("IcoCompSchéma.gif")));

    const auto f = fentes();
    for (std::size_t i = 0; i < f.size(); ++i) {
        const DesignFente& d = kFentes[i];
        f[i]->setName(QString::fromUtf8(d.nom));
        f[i]->Move(d.left, d.top, d.width, d.height);
        f[i]->DragDrop = [this, i](forms::Control& source, double, double) { deposer(i, source); };
    }
    // Only Image9 gets the tooltip.
    Image9.setToolTipText(QStringLiteral("Prendre un symbole"));
    poserSymboles(symboles(), kSymboles);

    B_Suite.setName(QStringLiteral("B_Suite"));
    B_Suite.Move(3360, 4860, 735, 400);
    B_Suite.setCaption(QStringLiteral("&Suite"));
    B_Suite.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_Suite.setVisible(false);
    // Leaving through &Suite is refused while a drop is being scored.
    B_Suite.Click = [this] {
        if (!etape_.enCours()) Unload();
    };
}

// F16 and F19 each accept Image3 or Image18 without looking at the other slot. F12 and F13 consult
// montre_ for each other.
bool CompSchéma::juste(std::size_t fente, const forms::Image& s) const {
    switch (fente) {
    case F9:
        return &s == &Image6;
    case F11:
        return &s == &Image8;
    // The two pressure switches in either order, each once.
    case F12:
        // Example: if F13 shows Image2, then F12 is right only for Image5, and the reverse.
        return (&s == &Image2 || &s == &Image5) && montre_[F13] != &s;
    case F13:
        return (&s == &Image2 || &s == &Image5) && montre_[F12] != &s;
    case F14:
        return &s == &Image7;
    case F15:
        return &s == &Image4;
    default:
        return &s == &Image3 || &s == &Image18; // F16, F19
    }
}

// Returns the slot's new left edge in design units, or -1 to leave the slot where it is. A wrong
// symbol gets a different left than a right one, so it shows out of line. In F16 and F19 a right
// Image3 goes to 2280 and a right Image18 to 2310.
double CompSchéma::leftApres(std::size_t fente, const forms::Image& s, bool estJuste) const {
    switch (fente) {
    case F9:
        return estJuste ? 610 : 660;
    case F11:
        return estJuste ? 640 : 660;
    case F12:
    case F13:
        return estJuste ? 550 : 580;
    case F16:
        if (!estJuste) return 2250;
        return &s == &Image3 ? 2280 : 2310;
    case F19:
        if (!estJuste) return 2200;
        return &s == &Image3 ? 2280 : 2310;
    default:
        // F14 and F15 never move after a drop.
        return -1; // F14, F15
    }
}

// Only the eight slots are scaled. PointsPossibles is set to 10, which is what noter awards for a
// right drop.
void CompSchéma::Form_Load() {
    placerEnBasADroite(*this);
    const auto f = fentes();
    mettreAEchelle({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    if (Vestramo* m = principale()) m->retenir();
    etat().PointsPossibles = 10;
}

void CompSchéma::Form_Activate() {
    // The instructions use font size 11, set again on every activation.
    forms::Font police = Font();
    police.size = 11;
    setFont(police);
    const QString t = Texte(198);
    for (const Ligne& l : kConsigne) {
        setCurrentX(120);
        setCurrentY(l.y);
        Print(tranche(t, l.debut, l.longueur));
    }
}

void CompSchéma::deposer(std::size_t fente, forms::Control& source) {
    auto* symbole = dynamic_cast<forms::Image*>(&source);
    // A slot solved takes nothing more; a drop during another drop's scoring is no answer.
    if (!symbole || Resolu[fente] || !Loaded()) return;
    const auto syms = symboles();
    if (std::find(syms.begin(), syms.end(), symbole) == syms.end() || !etape_.commencer()) return;
    EtatSession& e = etat();
    const double echelle = e.Echelle;
    forms::Image& f = *fentes()[fente];

    f.setPicture(symbole->Picture());
    montre_[fente] = nullptr; // what the slot showed before counts no more for its neighbour
    // F12 and F13 are put back to their right-answer left, scaled, before leftApres moves them
    // again.
    if (fente == F12 || fente == F13) f.setLeft(550 * echelle);
    const bool estJuste = juste(fente, *symbole);
    // Recorded after judging, so juste sees only the neighbouring slot's symbol and never this
    // drop's own.
    montre_[fente] = symbole;
    // Example: a wrong symbol in F9 at Echelle 1.2 puts the slot's left at 660 × 1.2 = 792.
    if (const double left = leftApres(fente, *symbole, estJuste); left >= 0) f.setLeft(left * echelle);
    if (estJuste) Resolu[fente] = true;
    // Right and wrong drops both count, so the eighth drop brings &Suite even if some slots are
    // unsolved.
    ++NombreDepots;

    noter(estJuste);
    etape_.finir();
}

void CompSchéma::noter(bool estJuste) {
    EtatSession& e = etat();
    // The drop counts as it is judged; the window takes no further drop, and no close, until its
    // score has been shown.
    setEnabled(false);
    // A right drop earns all of PointsPossibles (10 after Form_Load); a wrong one scores -1.
    const qint16 gagnes = estJuste ? e.PointsPossibles : -1;
    compterReponse(gagnes, e.PointsPossibles);
    if (estJuste) {
        montrerVisage(common::Verdict::Full);
    } else {
        montrerVisage(common::Verdict::Nothing);
        forms::app().Beep();
    }
    etape_.pause(1);
    // The shared earned points are left at this drop's score and are not restored.
    e.PointsGagnes = gagnes;
    // When afficherScore returns false, nothing more happens and &Suite stays hidden.
    if (!etape_.afficherScore()) return;
    // On the eighth counted drop the printed instructions are cleared and &Suite is shown.
    if (NombreDepots > 7) {
        Cls();
        B_Suite.setVisible(true);
    }
}

void CompSchéma::Form_QueryUnload(int& Cancel, int UnloadMode) {
    etape_.retenirFermeture(Cancel, UnloadMode);
}

// Gives back the main window that Form_Load held through retenir.
void CompSchéma::Form_Unload(int& Cancel) {
    (void)Cancel;
    rendreVestramo();
}

} // namespace installation
