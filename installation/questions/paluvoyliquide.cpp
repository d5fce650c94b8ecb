/*
 * Runs the liquid sight glass's five questions. Each explanation is printed with ligne at the same
 * column, continuing down beside the picture. After each poserSuivante, partie stores the right
 * answer for the question just put in TexteReponse. A fixed text is used where every variant
 * shares one right caption, and the drawn variant's caption where they differ. The help button,
 * set in the constructor, opens CF_Voyant2.
 */
#include "installation/questions/paluvoyliquide.h"

#include "installation/frame/vestramo.h"
#include "installation/questions/cfvoyant2.h"

namespace installation {

// Five questions with three variants each and one right box per variant. The right box moves
// between variants, for example 4, 5, then 1 for the second question.
const std::vector<Question>& PaluVoyLiquide::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(2), T(4), T(34), T(35), T(36)}, {1}},
          {{T(40), T(2), T(81), T(38), T(39)}, {2}},
          {{T(39), T(40), T(2), T(81), T(34)}, {3}}}},
        {T(82),
         {{{T(84), T(85), T(86), T(89), T(83)}, {4}},
          {{T(87), T(88), T(83), T(84), T(89)}, {5}},
          {{T(89), T(87), T(88), T(85), T(86)}, {1}}}},
        {T(90),
         {{{T(95), T(91), T(92), T(93), T(94)}, {2}},
          {{T(94), T(96), T(91), T(369), T(93)}, {3}},
          {{T(369), T(370), T(92), T(91), T(96)}, {4}}}},
        {T(97),
         {{{T(98), T(99), T(100), T(102), T(101)}, {5}},
          {{T(371), T(103), T(104), T(372), T(98)}, {1}},
          {{T(103), T(373), T(99), T(100), T(102)}, {2}}}},
        {T(123),
         {{{T(127), T(128), T(124), T(125), T(126)}, {3}},
          {{T(378), T(125), T(126), T(376), T(377)}, {4}},
          {{T(377), T(378), T(127), T(128), T(376)}, {5}}}},
    };
    return b;
}

PaluVoyLiquide::PaluVoyLiquide() : FormulaireQuestions(kDrapeaux, 5) {
    setName(QStringLiteral("PaluVoyLiquide"));
    setCaption(QStringLiteral("Voyant liquide"));
    const forms::Font f{QStringLiteral("MS Sans Serif"), 9.75, true};
    setFont(f);
    Label1.setFont(f);
    setForeColor(forms::RGB(128, 0, 0));
    setClientSize(7110, 5625);
    ImVoyant.Move(0, 0, 1500, 4125);
    Label1.Move(1575, 1700);
    const double tops[5] = {2160, 2760, 3360, 3960, 4560};
    // The boxes end inside the window, so that their captions wrap where they can be read.
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(1575, tops[i], clientWidthTwips() - 1575 - 30, 495);
    B_Suite.Move(30, 5175, 1000, 480);
    Label2.Move(1320, 5175, 4635, 375);
    B_OK.Move(6100, 5175, 1000, 480);
    // The lambda opens CF_Voyant2 each time it is called.
    preparerAide(B_Aide, [] { forms::form<CF_Voyant2>().Show(); });
    B_Aide.Move(2800, 3240, 2900, 900);
}

// Hides the main window's Label3 and Label8 only when principale() gives a window, then calls
// retenirPrincipale(false).
void PaluVoyLiquide::Form_Activate() {
    if (Vestramo* m = principale()) {
        m->Label3.setVisible(false);
        m->Label8.setVisible(false);
    }
    retenirPrincipale(false);
}

void PaluVoyLiquide::Form_Load() {
    ouvrir();
    placer();
    rangerBoutons(Reference::Label2);
    ImVoyant.setPictureFile(QStringLiteral("Voyant.jpg"));
    poserPremiere(banque());
}

// Every line printed by this window starts at column 15.
void PaluVoyLiquide::ligne(const QString& texte) {
    PrintColumn(15, texte);
}

bool PaluVoyLiquide::partie(int s) {
    EtatSession& e = etat();
    switch (s) {
    case 1:
        if (!pause1s()) return false;
        setCaption(Texte(2));
        poserSuivante(banque()[1]);
        // T(89) is the right caption in all three variants of the second question, so one fixed
        // text serves every variant.
        e.TexteReponse = Texte(89);
        break;
    case 2:
        Label1.setVisible(false);
        setCurrentY(30);
        ligne(Texte(105) + u'.');
        if (!pause1s()) return false;
        poserSuivante(banque()[2]);
        // Likewise, T(91) is right in all three variants of the third question.
        e.TexteReponse = Texte(91);
        break;
    case 3: {
        Label1.setVisible(false);
        Print();
        const QString t = Texte(106);
        ligne(tranche(t, 1, 51));
        ligne(tranche(t, 53, 55));
        if (!pause1s()) return false;
        poserSuivante(banque()[3]);
        // The fourth question's right captions differ between variants (T(101), T(371), T(373)),
        // so the text is taken from the current Variante.
        e.TexteReponse = legendesJustes(banque()[3].variante(Variante)).front();
        break;
    }
    case 4: {
        Label1.setVisible(false);
        Print();
        // Each variant prints its own text; variants 2 and 3 print theirs in two slices.
        if (Variante == 1) {
            ligne(Texte(107));
        } else if (Variante == 2) {
            const QString t = Texte(374);
            ligne(tranche(t, 1, 49));
            ligne(tranche(t, 50, 50));
        } else {
            const QString t = Texte(375);
            ligne(tranche(t, 1, 51));
            ligne(tranche(t, 53, 50));
        }
        Label1.setTop(Label1.Top() + 90);
        // Lower boxes move less, so each gap between boxes shrinks by 10, for example from 600 to
        // 590.
        const double descentes[5] = {60, 50, 40, 30, 20};
        for (std::size_t i = 0; i < 5; ++i)
            cases()[i]->setTop(cases()[i]->Top() + descentes[i]);
        if (!pause1s()) return false;
        poserSuivante(banque()[4]);
        // Variant 1's right box is T(124), while variants 2 and 3 share T(376).
        e.TexteReponse = Texte(Variante == 1 ? 124 : 376);
        break;
    }
    // Prints Texte(129) as characters 1–49, 50–100 and 102–111, skipping the 101st character.
    default: {
        for (forms::CheckBox* c : cases())
            c->setVisible(false);
        Label1.setVisible(false);
        Print();
        const QString t = Texte(129);
        ligne(tranche(t, 1, 49));
        ligne(tranche(t, 50, 51));
        ligne(tranche(t, 102, 10));
        Label2.setCaption(Texte(66));
        break;
    }
    }
    return true;
}

} // namespace installation
