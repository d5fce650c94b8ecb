/*
 * Runs the four-question compressor quiz beside the compressor picture. banque gives four
 * questions, each with three variants of five choices and their right positions. After question s
 * is answered, partie prints the explanation of question s for s from 2 to 4, pauses a second,
 * then poses question s + 1 while s < 4. texteAttendu(s) returns the same text number that partie
 * prints or sets as the caption for that stage. suite updates the main window's pictures and opens
 * the schematic.
 */
#include "installation/questions/palucompresseur.h"

#include "installation/exercises/compschema.h"
#include "installation/frame/vestramo.h"

namespace installation {

const std::vector<Question>& PaluCompresseur::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(167), T(165), T(168), T(166), T(169)}, {2}},
          {{T(172), T(168), T(171), T(170), T(173)}, {3}},
          {{T(173), T(169), T(172), T(165), T(167)}, {4}}}},
        {T(7),
         {{{T(174), T(175), T(176), T(177), T(178)}, {1}},
          {{T(175), T(176), T(179), T(178), T(174)}, {5}},
          {{T(178), T(174), T(177), T(179), T(176)}, {2}}}},
        {T(181),
         {{{T(182), T(183), T(184), T(185), T(186)}, {1, 2, 3}},
          {{T(189), T(187), T(182), T(188), T(183)}, {1, 3, 5}},
          {{T(185), T(184), T(186), T(187), T(188)}, {2}}}},
        {T(192),
         {{{T(193), T(194), T(195), T(196), T(197)}, {3}},
          {{T(195), T(193), T(196), T(194), T(197)}, {1}},
          {{T(194), T(193), T(196), T(195), T(197)}, {4}}}},
    };
    return b;
}

PaluCompresseur::PaluCompresseur() : FormulaireQuestions(kDrapeaux, 4) {
    setName(QStringLiteral("PaluCompresseur"));
    setCaption(QStringLiteral("Compresseur"));
    setClientSize(7140, 5895);
    ImCompresseur.Move(0, 0);
    Label1.Move(150, 2550);
    const double tops[5] = {3010, 3445, 3880, 4330, 4765};
    // Two lines of the longest statements at 120 dpi need 420 twips, which the 435 between the
    // boxes leave.
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(150, tops[i], 6900, 420);
    B_Suite.Move(20, 5340, 1000, 495);
    Label2.Move(1245, 5445, 4635, 375);
    B_OK.Move(6120, 5340, 1000, 495);
    placer();
}

void PaluCompresseur::Form_Activate() {
    activerArial(10);
}

void PaluCompresseur::Form_Load() {
    ouvrir();
    ImCompresseur.setPictureFile(QStringLiteral("compresseur.bmp"));
    retenirPrincipale(true);
    poserPremiere(banque());
}

QString PaluCompresseur::texteAttendu(int s) {
    // Valid for s from 1 to 4 only: s = 2 gives 190, the same text partie prints as the
    // explanation after question 2.
    static const int textes[] = {180, 190, 191, 195};
    return Texte(textes[s - 1]);
}

bool PaluCompresseur::partie(int s) {
    // The explanation printed after the answer to question s (2 to 4): its text and its lines.
    struct Explication {
        int texte;
        std::vector<Morceau> lignes;
    };
    // The three entries are for s = 2, 3 and 4, and share their text numbers with texteAttendu.
    static const Explication explications[] = {
        {190, {{80, 1, 50}, {300, 52, 48}, {520, 101, 47}}},
        {191, {{830, 1, 52}, {1050, 54, 54}, {1270, 109, 52}, {1490, 162, 44}, {1710, 206, 50}}},
        {195, {{2020, 1, 49}, {2240, 50, 47}, {2460, 97, 50}}},
    };
    if (s == 1) {
        setCaption(Texte(180));
    } else {
        // Only question 2's stage empties Label1; later stages just keep it hidden.
        if (s == 2) Label1.setCaption(QString());
        Label1.setVisible(false);
        const Explication& x = explications[s - 2];
        // Beside the picture, 2000 at 96 dpi: at 120 dpi the picture is narrower in twips and the
        // lines wider, so that at 2000 they would run into the window's edge.
        imprimerMorceaux(ImCompresseur.Left() + ImCompresseur.Width() + 155, Texte(x.texte), x.lignes);
    }
    // When pause1s fails, the next question is not posed.
    if (!pause1s()) return false;
    // banque()[s] is question s + 1 because the bank is 0-based; at s == 4 nothing is left to
    // pose.
    if (s < 4) poserSuivante(banque()[static_cast<std::size_t>(s)]);
    return true;
}

void PaluCompresseur::suite() {
    EtatSession& e = etat();
    // Without a main window, only the state change and the schematic follow.
    if (Vestramo* m = principale()) {
        m->ImCompresseur.setVisible(false);
        m->ImComCou.setPictureFile(m->ImageAEchelle(QStringLiteral("ComCoupe3.bmp")));
    }
    e.CompresseurTourne = -1;
    forms::form<CompSchéma>().Show();
}

} // namespace installation
