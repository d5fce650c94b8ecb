/*
 * Runs the oil differential pressure switch wiring exercise: eight columns, A to H, of four
 * clickable labels each. The trainee marks at most one label per column, then confirms once. The
 * marks live only in the labels' back colour; choix reads them back as one design row per column
 * for points. Form_Load can swap some labels' rows on screen without changing that design row. A
 * timer blinks the instruction until the score is shown, and Suite first shows the standard
 * diagram, then closes the window.
 */
#include "installation/exercises/prhuil2.h"

#include "forms/icon.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/random.h"
#include "forms/screen.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/message.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {

// Back colours of a marked and an unmarked label; kGris and kRouge alternate on Label1.
constexpr forms::Color kChoisi{0, 255, 255};
constexpr forms::Color kLibre{192, 192, 192};
constexpr forms::Color kGris{128, 128, 128};
constexpr forms::Color kRouge{255, 0, 0};

} // namespace

// clang-format off
const char* const PrHuil2::kLegendes[kColonnes][kRangs] = {
    {"A-0", "A-3", "A-4", "A-13"},
    {"B-4", "B-13", "B-3", "B-31"},
    {"C-31", "C-13", "C-4", "C-95"},
    {"D-96", "D-98", "D-32", "D-4"},
    {"E-0", "E-14", "E-3", "E-95"},
    {"F-32", "F-97", "F-14", "F-4"},
    {"G-13", "G-31", "G-95", "G-97"},
    {"H-3", "H-96", "H-98", "H-32"},
};
// clang-format on
const int PrHuil2::kJuste[kColonnes] = {1, 3, 0, 4, 4, 3, 1, 2};

// kJuste gives each column's right row from 1 to 4, and 0 means the column must stay empty; in
// choix, 0 means no label was marked. A right column earns 10, and a wrong mark, or any mark in
// column C, costs 1. A column left empty that needed a mark scores 0, so totals run from -8 to 80.
// Example: five of the seven needed marks right, two wrong and C empty give 50 − 2 + 10 = 58.
int PrHuil2::points(const std::array<int, kColonnes>& choix) {
    int p = 0;
    for (int c = 0; c < kColonnes; ++c) {
        const int r = choix[std::size_t(c)];
        if (kJuste[c] == 0)
            p += r == 0 ? 10 : -1;
        else if (r != 0)
            p += r == kJuste[c] ? 10 : -1;
    }
    return p;
}

// L holds 8 columns of 4 labels, all parented to this form.
PrHuil2::PrHuil2()
    : L{{{forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}},
         {forms::Label{this}, forms::Label{this}, forms::Label{this}, forms::Label{this}}}} {
    setName(QStringLiteral("PrHuil2"));
    setCaption(QStringLiteral("Form1"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(10965, 7635);
    forms::setIcon(*this, forms::LoadPicture(QStringLiteral("IcoPrHuil2.gif")));
    setBackColor(forms::RGB(255, 255, 192));
    setForeColor(forms::RGB(64, 0, 0));
    const forms::Font police{QStringLiteral("MS Sans Serif"), 12, true};
    setFont(police);

    Label1.setName(QStringLiteral("Label1"));
    Label1.Move(240, 5280, 6585, 375);
    Label1.setBorderStyle(1);
    Label1.setAlignment(forms::Alignment::Center);
    Label1.setBackColor(forms::RGB(227, 232, 231));
    Label1.setFont(police);
    const double tops[kRangs] = {5760, 6240, 6720, 7200};
    for (int c = 0; c < kColonnes; ++c)
        for (int r = 1; r <= kRangs; ++r) {
            forms::Label& l = etiquette(c, r);
            // Names run from L_A1 to L_H4, built from the column letter and the 1-based row. Each
            // column sits 840 twips right of the one before it.
            l.setName(QStringLiteral("L_%1%2").arg(QChar(u'A' + c)).arg(r));
            l.Move(240 + 840 * c, tops[r - 1], 705, 360);
            l.setBorderStyle(1);
            l.setAlignment(forms::Alignment::Center);
            l.setFont(police);
            l.setUseMnemonic(false);
            l.setCaption(QString::fromUtf8(kLegendes[c][r - 1]));
            l.Click = [this, c, r] { Etiquette_Click(c, r); };
        }
    const forms::Font bouton{QStringLiteral("MS Sans Serif"), 8.25, true};
    B_Suite.setName(QStringLiteral("B_Suite"));
    B_Suite.Move(8040, 7080, 900, 400);
    B_Suite.setCaption(QStringLiteral("&Suite"));
    B_Suite.setFont(bouton);
    B_OK.setName(QStringLiteral("B_OK"));
    B_OK.Move(9600, 7080, 900, 400);
    B_OK.setCaption(QStringLiteral("&OK"));
    B_OK.setFont(bouton);
    // Label1 blinks every 2 s from creation onward.
    Timer1.setInterval(2000);
    Timer1.setEnabled(true);

    B_OK.Click = [this] { B_OK_Click(); };
    B_Suite.Click = [this] { B_Suite_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

bool PrHuil2::choisi(const forms::Label& l) const {
    return l.BackColor() == kChoisi;
}

// r[c] gets the design row k of a marked label, and Etiquette_Click keeps at most one per column;
// an unmarked column stays 0. Because k is the label's place in L, not its Top on screen, a
// swapped layout scores the same way.
std::array<int, PrHuil2::kColonnes> PrHuil2::choix() const {
    std::array<int, kColonnes> r{};
    for (int c = 0; c < kColonnes; ++c)
        for (int k = 1; k <= kRangs; ++k)
            if (choisi(L[std::size_t(c)][std::size_t(k - 1)])) r[std::size_t(c)] = k;
    return r;
}

void PrHuil2::image(const QString& nom) {
    bool lu = false;
    // lu reports whether the picture could be loaded.
    setPicture(forms::LoadPicture(nom, &lu));
    if (!lu) {
        // Without its drawing the exercise goes on: the window says which file is missing.
        setCurrentX(120);
        setCurrentY(2400);
        Print(QStringLiteral("Fichier inexistant : ") + nom);
    }
}

void PrHuil2::Form_Load() {
    image(QStringLiteral("prhuilevb2.bmp"));
    // 1 while the window is open; Form_Unload sets 0.
    etat().PrHuil2Ouvert = 1;
    B_OK.setEnabled(false);
    setCaption(QStringLiteral("Branchement du pressostat différentiel huile."));
    // At 125 % the first line is wider than the room left of the drawing's pipes: both lines rise
    // so that the first ends above the pipes' ends.
    const bool grand = forms::screen().is120Dpi();
    setCurrentX(120);
    setCurrentY(grand ? 60 : 180);
    Print(QStringLiteral("Voici un pressostat différentiel à brancher."));
    setCurrentX(120);
    setCurrentY(grand ? 384 : 530);
    Print(QStringLiteral("Quelles connexions faites-vous ?"));
    Label1.setCaption(QStringLiteral("Cliquez sur les connexions de votre choix."));
    // Every label starts unmarked, and OK stays disabled until a click.
    for (auto& colonne : L)
        for (forms::Label& l : colonne)
            l.setBackColor(kLibre);
    B_Suite.setEnabled(false);
    // Rangs keeps column A's design tops, which every column shares through tops[].
    for (int r = 0; r < kRangs; ++r)
        Rangs[std::size_t(r)] = etiquette(0, r + 1).Top();
    forms::Randomize();
    // A draw below 1 gives 1 to 4. A value of 4, or any value outside 1 to 3, keeps the design
    // layout.
    Disposition = static_cast<int>(forms::Rnd() * 4 + 1);
    // Pairs of labels that exchange their rows: (column, row) to row.
    struct Echange {
        int colonne, rang, vers;
    };
    // Each pair swaps two labels within a column. In the first layout, {0,1,2} and {0,2,1} put A-0
    // at the second row's top and A-3 at the first row's top.
    static const std::vector<Echange> kDispositions[3] = {
        {{0, 1, 2}, {0, 2, 1}, {1, 2, 3}, {1, 3, 2}, {6, 1, 3}, {6, 3, 1}},
        {{2, 3, 4}, {2, 4, 3}, {4, 1, 4}, {4, 4, 1}, {7, 2, 4}, {7, 4, 2}},
        {{3, 1, 4}, {3, 4, 1}, {5, 1, 3}, {5, 3, 1}, {0, 2, 3}, {0, 3, 2}},
    };
    if (Disposition >= 1 && Disposition <= 3)
        for (const Echange& x : kDispositions[Disposition - 1])
            etiquette(x.colonne, x.rang).setTop(Rangs[std::size_t(x.vers - 1)]);
}

void PrHuil2::Form_Activate() {
    // Only the first activation moves the window up, by 30 twips.
    if (DejaActive) return;
    DejaActive = true;
    setTop(Top() - 30);
}

void PrHuil2::Etiquette_Click(int colonne, int rang) {
    // Clicks are ignored while the answer is being scored.
    if (etape_.enCours()) return;
    // The column's other labels are cleared before the toggle, which keeps one mark at most.
    // Clicking a marked label unmarks it and leaves the column empty, while OK stays enabled.
    for (int r = 1; r <= kRangs; ++r)
        if (r != rang) etiquette(colonne, r).setBackColor(kLibre);
    forms::Label& l = etiquette(colonne, rang);
    l.setBackColor(choisi(l) ? kLibre : kChoisi);
    B_OK.setEnabled(true);
}

void PrHuil2::Timer1_Timer() {
    // Each tick flips Phase between 0 and 1: gray on 1, red on 0.
    Phase = 1 - Phase;
    Label1.setForeColor(Phase == 1 ? kGris : kRouge);
}

void PrHuil2::B_OK_Click() {
    if (!etape_.commencer()) return;
    EtatSession& e = etat();
    // The choice is scored once: the labels and OK take nothing more from here on.
    B_OK.setEnabled(false);
    for (auto& colonne : L)
        for (forms::Label& l : colonne)
            l.setEnabled(false);
    B_Suite.setEnabled(true);
    // With the example of 58, the session gets 58 out of 80. Above 60 shows the full face, above
    // 40 the partial one (as for 58), and otherwise the empty one.
    const int gagnes = points(choix());
    e.PointsPossibles = 80;
    e.PointsGagnes = static_cast<qint16>(gagnes);
    if (gagnes > 60)
        montrerVisage(common::Verdict::Full);
    else if (gagnes > 40)
        montrerVisage(common::Verdict::Partial);
    else
        montrerVisage(common::Verdict::Nothing);
    compterReponse(gagnes, 80);
    etape_.pause(1);
    // When afficherScore reports true, the blinking stops with Label1 gray; otherwise the timer
    // keeps running.
    if (etape_.afficherScore()) {
        Timer1.setEnabled(false);
        Label1.setForeColor(kGris);
    }
    etape_.finir();
}

void PrHuil2::B_Suite_Click() {
    if (etape_.enCours()) return;
    B_Suite.setEnabled(false);
    // The second click closes the window. The first swaps in the standard diagram and points to it
    // in the message box.
    if (SchemaTypeAffiche) {
        Unload();
        return;
    }
    image(QStringLiteral("prhuilevb.bmp"));
    SchemaTypeAffiche = true;
    etat().TexteReponse = QStringLiteral("Observez le schéma type.");
    forms::form<Message>().Show();
    // Show can return after this window has been unloaded, so Suite comes back only if the window
    // is still loaded.
    if (Loaded()) B_Suite.setEnabled(true);
}

void PrHuil2::Form_QueryUnload(int& Cancel, int UnloadMode) {
    etape_.retenirFermeture(Cancel, UnloadMode);
}

void PrHuil2::Form_Unload(int& Cancel) {
    (void)Cancel;
    rendreVestramo();
    EtatSession& e = etat();
    // Clears the open flag and the shared answer text that was set for the message box.
    e.PrHuil2Ouvert = 0;
    e.TexteReponse.clear();
}

} // namespace installation
