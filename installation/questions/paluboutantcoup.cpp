/*
 * Runs a three-question quiz on the anti-slugging bottle, whose texts come from numbered entries.
 * banque holds each question's prompt and three variants, and each variant has five choices and
 * the 1-based positions of its right choices. partie(s) is called after stage s is answered. It
 * prints the explanation of the question just answered beside the picture, waits DureeAttente
 * seconds and poses the next question. The explanation and answer tables are indexed by Variante -
 * 1, so Variante must be 1 to 3.
 */
#include "installation/questions/paluboutantcoup.h"

#include "forms/clock.h"
#include "installation/exercises/palubouantcoup2.h"

namespace installation {

namespace {

// A statement cut into lines: its text and, for each line, the first character and at most how
// many characters.
struct Affirmation {
    // Text number passed to Texte; each pair in lignes gives tranche its first character and its
    // maximum length.
    int texte;
    std::vector<std::pair<int, int>> lignes;
};

// The explanation of question 2 and of question 3, by variant.
const std::vector<Affirmation> kQuestion2[3] = {
    {{206, {{1, 70}, {71, 50}}}},
    {{207, {{1, 65}, {67, 65}}}},
    {{235, {{1, 67}, {69, 59}, {128, 57}}}},
};
// Each variant of question 3 holds two statements, printed one under the other; the second
// statement's first line gets the extra EcartParagraphe gap.
const std::vector<Affirmation> kQuestion3[3] = {
    {{214, {{1, 58}, {59, 61}}}, {219, {{1, 66}, {67, 66}}}},
    {{220, {{1, 62}, {63, 64}}}, {225, {{1, 60}, {61, 67}, {128, 66}}}},
    {{226, {{1, 65}, {67, 61}, {128, 67}}}, {213, {{1, 62}, {63, 69}}}},
};

// The answer texts of questions 2 and 3, by variant.
const int kReponse2[3] = {206, 207, 235};
// Question 3 has two right statements, which partie joins with one space.
const std::pair<int, int> kReponse3[3] = {{214, 219}, {220, 225}, {226, 213}};

} // namespace

const std::vector<Question>& PaluBoutAntCoup::banque() {
    // In every variant of the first question the right choice is T(199): variant 1 marks position
    // 4, variant 2 position 3 and variant 3 position 5. This matches the caption partie sets and
    // texteAttendu(1).
    static const std::vector<Question> b = {
        {T(5),
         {{{T(200), T(14), T(168), T(199), T(201)}, {4}},
          {{T(202), T(14), T(199), T(37), T(173)}, {3}},
          {{T(227), T(169), T(38), T(200), T(199)}, {5}}}},
        {T(203),
         {{{T(204), T(205), T(206), T(208), T(210)}, {3}},
          {{T(218), T(216), T(217), T(207), T(212)}, {4}},
          {{T(235), T(223), T(224), T(228), T(222)}, {1}}}},
        {T(215),
         {{{T(214), T(219), T(229), T(230), T(211)}, {1, 2}},
          {{T(231), T(220), T(232), T(225), T(233)}, {2, 4}},
          {{T(213), T(234), T(204), T(210), T(226)}, {1, 5}}}},
    };
    return b;
}

PaluBoutAntCoup::PaluBoutAntCoup() : FormulaireQuestions(kDrapeaux, 3) {
    setName(QStringLiteral("PaluBoutAntCoup"));
    setCaption(QStringLiteral("Bouteille anti-coups de liquide"));
    // 125 twips wider than designed: the longest explanation's line needs them beside the picture.
    setClientSize(7400, 5805);
    ImBouteille.Move(0, 0);
    Label1.Move(150, 2010);
    const double tops[5] = {2445, 3015, 3585, 4155, 4725};
    const double hauteurs[5] = {570, 560, 570, 560, 560};
    // Boxes are laid out top to bottom with uneven heights; for example the second box starts at
    // 3015, right where the first box (2445 + 570) ends.
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(150, tops[i], 7030, hauteurs[i]);
    B_Suite.Move(30, 5265, 1000, 495);
    Label2.Move(1290, 5325, 4635, 375);
    B_OK.Move(6335, 5265, 1000, 495);
    placer();
}

void PaluBoutAntCoup::Form_Activate() {
    activerArial(10);
}

void PaluBoutAntCoup::Form_Load() {
    ouvrir();
    ImBouteille.setPictureFile(QStringLiteral("BoutAnti-coup.bmp"));
    retenirPrincipale(true);
    poserPremiere(banque());
}

// When vivant() reports false after the wait, partie returns false before posing anything further.
bool PaluBoutAntCoup::attendre() {
    // Elapsed time, so the wait lasts its second across midnight too.
    forms::Wait(DureeAttente);
    return vivant();
}

void PaluBoutAntCoup::imprimerExplication(int question) {
    // Any question other than 2 reads kQuestion3.
    const auto& affirmations = (question == 2 ? kQuestion2 : kQuestion3)[Variante - 1];
    // Only question 2's first line is set to HautTexte. Question 3's explanation continues below
    // what is already printed, so the two explanations stack down the window.
    bool premiere = question == 2;
    for (const Affirmation& a : affirmations) {
        const QString t = Texte(a.texte);
        for (std::size_t i = 0; i < a.lignes.size(); ++i) {
            // Every line starts MargeTexte (90) to the right of the picture's right edge.
            setCurrentX(ImBouteille.Left() + ImBouteille.Width() + MargeTexte);
            if (premiere)
                setCurrentY(HautTexte);
            else
                setCurrentY(CurrentY() + Interligne + (i == 0 ? EcartParagraphe : 0));
            premiere = false;
            Print(tranche(t, a.lignes[i].first, a.lignes[i].second));
        }
    }
}

// For s == 1, question 2 is posed with the current Variante. For s == 2, the variant returned by
// poserSuivante picks the answer pair. Any other s only prints question 3's explanation and waits.
bool PaluBoutAntCoup::partie(int s) {
    EtatSession& e = etat();
    // Reset on every stage, so each stage waits one second whatever the value was before.
    DureeAttente = 1.0f;
    if (s == 1) {
        setCaption(Texte(199));
        if (!attendre()) return false;
        poserLabel1(Texte(203));
        poserQuestion(banque()[1], Variante);
        e.TexteReponse = Texte(kReponse2[Variante - 1]);
        pointsSuivants = 10;
    } else if (s == 2) {
        Label1.setCaption(QString());
        Label1.setVisible(false);
        imprimerExplication(2);
        if (!attendre()) return false;
        // poserSuivante returns the 1-based variant it posed; for example, 2 gives Texte(220) + '
        // ' + Texte(225).
        const auto [a, b] = kReponse3[poserSuivante(banque()[2]) - 1];
        e.TexteReponse = Texte(a) + u' ' + Texte(b);
    } else {
        Label1.setVisible(false);
        imprimerExplication(3);
        if (!attendre()) return false;
    }
    return true;
}

void PaluBoutAntCoup::suite() {
    forms::form<PaluBouAntCoup2>().Show();
}

} // namespace installation
