/*
 * Runs the expansion valve's three multiple-choice questions on the question windows' engine. The
 * constructor lays out the five answer boxes, the picture and the buttons, Form_Load puts the
 * first question, and partie carries each later step, printing an explanation before the next
 * question. Each step sets etat().TexteReponse to the expected answer as its question is put. Once
 * the third question is done, Form_Unload skips the engine's unload and opens DétendeurS, so the
 * main window stays held.
 */
#include "installation/exercises/detendeurq.h"

#include "installation/exercises/detendeurs.h"
#include "installation/frame/textes.h"
#include "installation/frame/vestramo.h"

namespace installation {

// Three questions of three variants each; a variant lists five choices and the 1-based places of
// the right ones. In each question the right choice is the same entry moved to a new place (the
// first question's: second, fourth, fifth), so the expected text set for a question does not
// depend on the variant drawn.
const std::vector<Question>& DétendeurQ::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(236), T(6), T(237), T(1), T(238)}, {2}},
          {{T(240), T(242), T(239), T(6), T(241)}, {4}},
          {{T(4), T(14), T(1), T(236), T(6)}, {5}}}},
        {T(7),
         {{{T(244), T(69), T(243), T(70), T(245)}, {3}},
          {{T(246), T(45), T(68), T(44), T(243)}, {5}},
          {{T(177), T(243), T(179), T(247), T(151)}, {2}}}},
        {T(8),
         {{{T(248), T(251), T(250), T(249), T(252)}, {4}},
          {{T(254), T(248), T(249), T(250), T(253)}, {3}},
          {{T(255), T(253), T(256), T(254), T(249)}, {5}}}},
    };
    return b;
}

DétendeurQ::DétendeurQ() : FormulaireQuestions(kDrapeaux, 3) {
    setName(QStringLiteral("DétendeurQ"));
    setCaption(QStringLiteral("Détendeur"));
    setClientSize(7275, 5970);
    const double tops[5] = {2300, 2900, 3500, 4200, 4840};
    const double hauteurs[5] = {500, 500, 550, 550, 550};
    for (std::size_t i = 0; i < 5; ++i) {
        cases()[i]->Move(150, tops[i], 6900, hauteurs[i]);
        cases()[i]->setCaption(QStringLiteral("Check%1").arg(i + 1));
    }
    Label1.Move(150, 1900);
    Label2.setAutoSize(false);
    Label2.setWordWrap(false);
    Label2.Move(1290, 5460, 4635, 375);
    ImDétendeur.Move(3300, 800, 750, 870);
    ImDétendeur.setName(QStringLiteral("ImDétendeur"));
    B_OK.Move(6210, 5460, 900, 400);
    B_Suite.Move(150, 5460, 900, 400);
}

void DétendeurQ::Form_Load() {
    ouvrir();
    retenirPrincipale(true);
    placer();
    ImDétendeur.setPictureFile(QStringLiteral("Détendeur.gif"));
    // Question 1 stands in the caption; questions 1 and 2 share the variant drawn here.
    poserPremiere(banque());
    etat().TexteReponse = Texte(6);
}

void DétendeurQ::Form_Activate() {
    activerArial(10);
}

void DétendeurQ::imprimerSuite(const QString& texte, double premier,
                               const std::vector<std::pair<int, int>>& morceaux) {
    // The first line drops `premier` twips, the later ones 25: the default step's four lines of
    // text 258 go 75, 25, 25 and 25 twips lower in turn.
    double ecart = premier;
    for (const auto& [debut, longueur] : morceaux) {
        setCurrentX(1000);
        setCurrentY(CurrentY() + ecart);
        Print(tranche(texte, debut, longueur));
        ecart = 25;
    }
}

bool DétendeurQ::partie(int s) {
    EtatSession& e = etat();
    switch (s) {
    case 1:
        setCaption(Texte(6));
        // A false pause ends the step here, before the next question is put.
        if (!pause1s()) return false;
        poserLabel1(Texte(7));
        poserQuestion(banque()[1], Variante);
        pointsSuivants = 10;
        e.TexteReponse = Texte(243);
        break;
    case 2:
        Label1.setCaption(QString());
        Label1.setVisible(false);
        setCurrentX(1000);
        setCurrentY(80);
        // The explanation's first 60 characters go on a line at the top; the next 40 follow 25
        // twips lower.
        Print(tranche(Texte(257), 1, 60));
        imprimerSuite(Texte(257), 25, {{61, 40}});
        if (!pause1s()) return false;
        poserSuivante(banque()[2]);
        e.TexteReponse = Texte(249);
        break;
    default:
        Label1.setVisible(false);
        ImDétendeur.Move(0, 0);
        imprimerSuite(Texte(258), 75, {{1, 59}, {61, 55}, {116, 55}, {172, 30}});
        if (!pause1s()) return false;
        break;
    }
    return true;
}

void DétendeurQ::Form_Unload(int& Cancel) {
    if (!Termine()) {
        FormulaireQuestions::Form_Unload(Cancel);
        return;
    }
    // Finished: the superheat setting follows and keeps the main window as it is held now.
    EtatSession& e = etat();
    // The engine's own unload is skipped on this path, so the open flag named by kDrapeaux is
    // cleared here through its member pointer.
    e.*kDrapeaux.ouvert = 0;
    e.TexteReponse.clear();
    forms::form<DétendeurS>().Show();
}

} // namespace installation
