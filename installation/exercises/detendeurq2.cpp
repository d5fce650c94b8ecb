/*
 * Runs the valve's last two questions, each with two right statements, on the question windows'
 * engine. Form_Load draws one of three variants for the first question and builds the expected
 * answer from that draw. On step 1, partie widens and restacks the answer boxes for the longer
 * statements and puts the second question; the last step clears the label and waits two seconds.
 */
#include "installation/exercises/detendeurq2.h"

#include "installation/frame/textes.h"

namespace installation {

// Right places are 1-based, two a variant; one right statement stays the same in all three
// variants of a question (entry 261 in the first, 269 in the second), and the other changes with
// the variant.
const std::vector<Question>& DétendeurQ2::banque() {
    static const std::vector<Question> b = {
        {T(203),
         {{{T(261), T(259), T(262), T(260), T(263)}, {1, 2}},
          {{T(263), T(261), T(264), T(262), T(260)}, {2, 3}},
          {{T(265), T(262), T(263), T(264), T(261)}, {4, 5}}}},
        {T(215),
         {{{T(267), T(268), T(266), T(269), T(270)}, {1, 4}},
          {{T(270), T(267), T(271), T(268), T(269)}, {2, 5}},
          {{T(269), T(272), T(270), T(271), T(273)}, {1, 5}}}},
    };
    return b;
}

// Example: reponse(1, 2) gives text 264, three blanks, then text 261; question 2 puts four blanks
// between its two texts.
QString DétendeurQ2::reponse(int q, int v) {
    // The two right statements, the first one named by the variant, with the blanks between them.
    static const int premiers[2][3] = {{259, 264, 264}, {267, 267, 273}};
    const int seconds[2] = {261, 269};
    const QString blancs = q == 1 ? QStringLiteral("   ") : QStringLiteral("    ");
    return Texte(premiers[q - 1][v - 1]) + blancs + Texte(seconds[q - 1]);
}

DétendeurQ2::DétendeurQ2() : FormulaireQuestions(kDrapeaux, 2) {
    setName(QStringLiteral("DétendeurQ2"));
    setCaption(QStringLiteral("Détendeur"));
    setBorderStyle(forms::Border::Sizable);
    setClientSize(6990, 5115);
    const double tops[5] = {1300, 1900, 2500, 3200, 3900};
    const double hauteurs[5] = {500, 500, 550, 550, 550};
    for (std::size_t i = 0; i < 5; ++i) {
        cases()[i]->Move(60, tops[i], 6800, hauteurs[i]);
        cases()[i]->setCaption(QStringLiteral("Check%1").arg(i + 1));
    }
    Label1.Move(1800, 360);
    Label2.setAutoSize(false);
    Label2.setWordWrap(false);
    Label2.Move(1150, 4660, 4635, 375);
    ImDétendeur.Move(30, 30, 750, 870);
    ImDétendeur.setName(QStringLiteral("ImDétendeur"));
    B_OK.Move(6060, 4660, 900, 400);
    B_Suite.Move(30, 4660, 900, 400);
}

void DétendeurQ2::Form_Load() {
    EtatSession& e = etat();
    ouvrir();
    retenirPrincipale(true);
    placer();
    ImDétendeur.setPictureFile(QStringLiteral("Détendeur.gif"));
    const QString consigne = Texte(203);
    poserLabel1(consigne.left(7) + tranche(consigne, 25, 26));
    // The answer text must come from this same draw, so v is kept for reponse below.
    const int v = tirerVariante(3);
    poserQuestion(banque()[0], v);
    e.TexteReponse = reponse(1, v);
    setValeurQuestion(20);
    setQuestionAffichee(1);
    e.PointsGagnes = 0;
}

void DétendeurQ2::Form_Activate() {
    activerArial(10);
}

bool DétendeurQ2::partie(int s) {
    if (s == 1) {
        if (!pause1s()) return false;
        Label1.setLeft(Label1.Left() - 900);
        agrandirCases(cases());
        // Three lines of the longest statements need 620 twips at 120 dpi.
        empilerCases(cases(), 620, 20);
        // poserSuivante's draw is what reponse needs here, as v was in Form_Load.
        const int v = poserSuivante(banque()[1]);
        etat().TexteReponse = reponse(2, v);
    } else {
        Label1.setCaption(QString());
        Label1.setVisible(false);
        if (!pause2s()) return false;
    }
    return true;
}

} // namespace installation
