/*
 * Runs the oil differential pressure switch's five questions from a static bank, each question
 * with three variants of five captions and the numbers of its right boxes. The constructor sets
 * the design; Form_Load opens the window, places it and puts the first question. partie(s) prints
 * step s's explanation and, while s is below 5, puts bank entry s, the next question. After the
 * fifth it hides the boxes, prints the two-box answer built by reponse5 and enables B_Suite.
 * Form_Unload either gives the main window back or opens PrHuil2.
 */
#include "installation/questions/palupresshuil.h"

#include "installation/exercises/prhuil2.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {
// Used as the fourth box of question 4's second variant; kA4b takes its place in the third
// variant, and kB4 appears in both.
const Legende kA4 = F("C'est en fonction de l'huile, pour l'huile ester on le règle à 2 bar.");
const Legende kA4b = F("C'est en fonction de l'huile, pour l'huile ester on le regle à 2 bar.");
const Legende kB4 = F("Ce pressostat est reglé d'usine, on n'y touche pas.");
// The fifth box of question 5's third variant, one of its two right boxes {2, 5}.
const Legende kD5 = F("Du non fonctionnement de la résistance de carter pendant les arrêts du compresseur.");
} // namespace

// Built once, on the first call, and returned by reference after that. Each entry holds a heading,
// then three variants, each with five captions and its right boxes numbered 1 to 5. Only the fifth
// question has two right boxes per variant.
const std::vector<Question>& PaluPressHuil::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{F("Pressostat à zone neutre."), T(4), T(10), T(11), T(12)}, {5}},
          {{T(13), T(14), F("Pressostat à zone neutre."), T(12), T(4)}, {4}},
          {{T(12), F("Contrôleur de pression"), T(13), F("Thermostat différentiel"), T(14)}, {1}}}},
        {T(7),
         {{{T(15), T(16), T(17), T(18), T(19)}, {3}},
          {{F("Contrôler la température de l'huile"), T(17), T(15),
            F("Surveiller la rotation de la pompe à huile."), T(16)},
           {2}},
          {{T(19), F("Contrôler la température de l'huile"), F("Signaler le manque d'huile"), T(17), T(18)},
           {4}}}},
        {T(20),
         {{{T(24), T(25), T(21), T(22), T(23)}, {5}},
          {{T(22), T(23), F("La pression des pressostats et celle de la pompe"), F("Les fuites d'huile."),
            T(21)},
           {2}},
          {{F("Les fuites d'huile."), T(24), T(25), T(23),
            F("La pression des pressostats et celle de la pompe")},
           {4}}}},
        {T(28),
         {{{T(31), T(32), T(33), T(29), T(30)}, {1}},
          {{T(29), T(30), T(31), kA4, kB4}, {3}},
          {{kA4b, kB4, F("Le réglage doit être fait de sorte qu'il coupe le moins possible."), T(33), T(31)},
           {5}}}},
        {T(137),
         {{{T(138), B("D'un d", 127), T(141), T(143), B("D'un d", 104)}, {1, 3}},
          {{B("D'une m", 100), F("D'une mauvaise ventilation du pressostat"), T(139), B("De l", 94), T(140)},
           {3, 5}},
          {{T(143), T(142), F("D'une surchauffe à l'aspiration trop importante."),
            F("D'un excès de charge en fluide frigorigène."), kD5},
           {2, 5}}}},
    };
    return b;
}

// The count 5 matches the bank's five questions.
PaluPressHuil::PaluPressHuil() : FormulaireQuestions(kDrapeaux, 5) {
    setName(QStringLiteral("PaluPressHuil"));
    setCaption(QStringLiteral("Pressostat différentiel huile"));
    setClientSize(7095, 5625);
    Im_PH.Move(0, 0, 810, 825);
    // The switch's picture is part of the window.
    Im_PH.setPictureFile(QStringLiteral("PressHuile.bmp"));
    Label1.Move(240, 1200);
    // The boxes start 600 apart, from 1700 to 4100, with heights alternating 570 and 560.
    const double tops[5] = {1700, 2300, 2900, 3500, 4100};
    const double hauteurs[5] = {570, 560, 570, 560, 560};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(240, tops[i], 6500, hauteurs[i]);
    B_Suite.Move(120, 5000, 900, 495);
    // Stays disabled until partie's last step enables it.
    B_Suite.setEnabled(false);
    Label2.Move(1200, 4995, 4725, 360);
    // Emptied here; Form_Load gives it the instruction to tick boxes.
    Label2.setCaption(QString());
    B_OK.Move(6015, 5000, 900, 495);
}

// Calls retenirPrincipale(false) each time the window becomes active, where Form_Load called it
// with true, then sets the window's own print font and colour.
void PaluPressHuil::Form_Activate() {
    retenirPrincipale(false);
    setFontSize(11);
    setFontBold(true);
    setForeColor(forms::RGB(128, 0, 0));
}

// poserPremiere comes last, so the first question is put only once the window is opened, placed
// and its buttons arranged.
void PaluPressHuil::Form_Load() {
    ouvrir();
    retenirPrincipale(true);
    Label2.setCaption(QStringLiteral("Cochez une ou plusieurs cases."));
    placer();
    centrerImage(40);
    rangerBoutons(Reference::Label2);
    poserPremiere(banque());
}

// Joins the captions of the current variant's two right boxes in the order given by ordre. For
// example, Variante 2 gives boxes 3 then 5, producing "caption 3. caption 5". Each pair in ordre
// holds the same boxes as the bank's right boxes {1, 3}, {3, 5} and {2, 5}.
QString PaluPressHuil::reponse5() const {
    // The first right box named first, as the answer reads best.
    static const int ordre[3][2] = {{3, 1}, {3, 5}, {2, 5}};
    const VarianteQuestion& v = banque()[4].variante(Variante);
    // Variante is 1-based, from 1 to 3.
    const int* o = ordre[Variante - 1];
    return v.cases[static_cast<std::size_t>(o[0] - 1)].texte() + QStringLiteral(". ") +
           v.cases[static_cast<std::size_t>(o[1] - 1)].texte();
}

// For steps 1 to 4 the number comes from textes[s - 1], so s = 2 gives Texte(17). Step 5 and above
// use the built answer of question 5. Step 1's text, Texte(12), is also what partie(1) sets as the
// caption.
QString PaluPressHuil::texteAttendu(int s) {
    static const int textes[] = {12, 17, 23, 31};
    return s <= 4 ? Texte(textes[s - 1]) : reponse5();
}

bool PaluPressHuil::partie(int s) {
    switch (s) {
    case 1:
        setCaption(Texte(12));
        break;
    case 2:
        // Puts the picture back at the window's top left corner.
        Im_PH.Move(0, 0);
        Label1.setCaption(QString());
        imprimer(1000, 80, Texte(26));
        break;
    case 3: {
        Label1.setCaption(QString());
        imprimerMorceaux(1000, Texte(27), {{390, 1, 55}, {610, 57, 40}});
        break;
    }
    case 4: {
        // Label1 goes down 400 and each box only 200, which brings the boxes 200 closer to Label1.
        Label1.setTop(Label1.Top() + 400);
        for (forms::CheckBox* c : cases())
            c->setTop(c->Top() + 200);
        Label1.setCaption(QString());
        imprimerMorceaux(1000, Texte(31), {{920, 1, 54}, {1140, 56, 105}});
        break;
    }
    // The last step puts no next question. The number of printed pieces depends on the variant,
    // and the third variant needs three pieces.
    default: {
        Label1.setVisible(false);
        for (forms::CheckBox* c : cases())
            c->setVisible(false);
        Label2.setCaption(Texte(66));
        imprimer(1000, 1450, Texte(137));
        static const std::vector<Morceau> lignes[3] = {
            {{1670, 1, 55}, {1890, 58, 55}},
            {{1670, 1, 57}, {1890, 59, 50}},
            {{1670, 1, 50}, {1890, 51, 50}, {2110, 101, 50}},
        };
        imprimerMorceaux(1000, reponse5(), lignes[Variante - 1]);
        B_Suite.setEnabled(true);
        // A false pause ends partie at once with false, skipping anything after it.
        if (!pause1s()) return false;
        break;
    }
    }
    // The bank is 0-based, so banque()[s] is question s + 1. For example, after step 2 it puts
    // banque()[2], the third question.
    if (s < 5) {
        if (!pause1s()) return false;
        poserSuivante(banque()[static_cast<std::size_t>(s)]);
    }
    return true;
}

void PaluPressHuil::Form_Unload(int& Cancel) {
    EtatSession& e = etat();
    // Once an answer was given the wiring exercise follows, and gives the main window back itself.
    const bool suite = e.NumeroQuestion >= 2;
    if (!suite) rendreVestramo();
    // Clears the open flag through kDrapeaux's pointer to an EtatSession member. This happens
    // before PrHuil2 is shown.
    e.*kDrapeaux.ouvert = 0;
    e.TexteReponse.clear();
    (void)Cancel;
    // Opened only after the flag and the answer text are cleared.
    if (suite) forms::form<PrHuil2>().Show();
}

} // namespace installation
