/*
 * Runs the three-question condenser quiz. banque gives each question three variants of five
 * choices with their right positions. Form_Load poses the first question and its expected answer
 * text. partie(s) then prints each explanation at x = 1700, pauses a second and poses the next
 * question with its answer text. Each unload releases the form, so every opening builds a fresh
 * window.
 */
#include "installation/questions/palucondenseur.h"

#include "installation/exercises/condenseur2.h"

namespace installation {

const std::vector<Question>& PaluCondenseur::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(147), T(146), T(11), T(145), T(144)}, {5}},
          {{T(11), T(144), T(146), T(147), T(145)}, {2}},
          {{T(144), T(11), T(147), T(145), T(146)}, {1}}}},
        {T(7),
         {{{T(148), T(149), T(150), T(151), T(152)}, {2, 3}},
          {{T(152), T(150), T(148), T(151), T(149)}, {2, 5}},
          {{T(149), T(151), T(152), T(148), T(150)}, {1, 5}}}},
        {T(154),
         {{{T(155), T(156), T(157), T(158), T(159)}, {1, 3}},
          {{T(157), T(160), T(162), T(161), T(163)}, {1, 5}},
          {{T(156), T(155), T(163), T(160), T(161)}, {2, 3}}}},
    };
    return b;
}

PaluCondenseur::PaluCondenseur() : FormulaireQuestions(kDrapeaux, 3) {
    setName(QStringLiteral("PaluCondenseur"));
    setCaption(QStringLiteral("Condenseur"));
    setClientSize(7140, 4050);
    Image1.Move(0, 0, 435, 885);
    Label1.Move(1600, 1490);
    const double tops[5] = {2025, 2310, 2595, 2880, 3170};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(150, tops[i], 6900, 290);
    Command2.Move(20, 3500, 1000, 495);
    Label2.Move(1250, 3600, 4635, 370);
    Command1.Move(6120, 3500, 1000, 495);
    // Placed once, when created.
    placer();
}

void PaluCondenseur::Form_Activate() {
    activerArial(11);
}

void PaluCondenseur::Form_Load() {
    ouvrir();
    retenirPrincipale(true);
    Image1.setPictureFile(QStringLiteral("Condenseur.bmp"));
    poserPremiere(banque());
    // Every variant of question 1 has T(144) as its right choice, at positions 5, 2 and 1, so one
    // answer text serves all three.
    etat().TexteReponse = Texte(144);
}

bool PaluCondenseur::partie(int s) {
    EtatSession& e = etat();
    switch (s) {
    case 1: {
        setCaption(Texte(144));
        if (!pause1s()) return false;
        poserSuivante(banque()[1]);
        // All three variants of question 2 mark T(149) and T(150) as right, so the answer is fixed
        // whatever variant is posed.
        e.TexteReponse = Texte(150) + QStringLiteral(".  ") + Texte(149) + u'.';
        break;
    }
    case 2: {
        Label1.setCaption(QString());
        Label1.setVisible(false);
        imprimerMorceaux(1700, Texte(153), {{80, 1, 47}, {300, 49, 47}, {520, 96, 47}});
        if (!pause1s()) return false;
        // Question 3's right pair differs by variant, so it is read from the variant actually
        // posed.
        const int v = poserSuivante(banque()[2]);
        const auto justes = legendesJustes(banque()[2].variante(v));
        // Every variant of question 3 has exactly two right choices, so justes[0] and justes[1]
        // both exist.
        e.TexteReponse = QStringLiteral("- ") + justes[0] + QStringLiteral("  - ") + justes[1];
        break;
    }
    default: {
        Label1.setVisible(false);
        imprimerMorceaux(1700, Texte(164), {{820, 1, 50}, {1040, 52, 48}, {1260, 100, 47}});
        if (!pause1s()) return false;
        break;
    }
    }
    return true;
}

void PaluCondenseur::Form_Unload(int& Cancel) {
    // The base unload runs before the release.
    FormulaireQuestions::Form_Unload(Cancel);
    // Every opening is a fresh window, placed again.
    forms::release<PaluCondenseur>();
}

void PaluCondenseur::suite() {
    forms::form<Condenseur2>().Show();
}

} // namespace installation
