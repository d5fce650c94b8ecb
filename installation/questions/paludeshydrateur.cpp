/*
 * Runs the four-question filter-drier quiz in a window with its own scale. Questions 3 and 4 each
 * have two right statements. The answer to each is built by reponse, which is later printed as the
 * explanation under the picture by imprimerBloc. Stages 2 and 3 resize and move boxes per variant
 * because some choices run longer. Stage 3 also makes the window taller and places it again. The
 * help button opens the drier's notes window.
 */
#include "installation/questions/paludeshydrateur.h"

#include "installation/questions/paludeshydrateur2.h"

namespace installation {

const std::vector<Question>& PaluDeshydrateur::banque() {
    // The third variant of question 1 has literal captions. Question 4 has only two variants,
    // matching the two entries of reponse's question-4 table.
    static const std::vector<Question> b = {
        {T(5),
         {{{T(4), T(34), T(35), T(36), T(2)}, {4}},
          {{T(36), T(37), T(14), T(39), T(40)}, {1}},
          {{F("Contrôleur de debit"), F("Vanne à passage droit"), T(36), F("Detecteur de fuites"), T(35)},
           {3}}}},
        {T(7),
         {{{T(41), T(43), T(44), T(45), T(352)}, {5}},
          {{T(45), T(352), T(42), T(16), T(44)}, {2}},
          {{T(16), T(43), T(70), T(352), T(42)}, {4}}}},
        {T(203),
         {{{T(63), T(56), T(49), T(60), T(47)}, {2, 5}},
          {{T(353), T(354), T(56), T(355), T(60)}, {1, 3}},
          {{T(358), T(353), T(355), T(356), T(357)}, {2, 4}}}},
        {T(215),
         {{{T(360), T(362), T(364), T(359), T(361)}, {4, 5}},
          {{T(362), T(363), T(366), T(365), T(367)}, {2, 3}}}},
    };
    return b;
}

// The texts follow the table's order, not the choice order. In variant 1 of question 3 the right
// choices are positions 2 (T(56)) and 5 (T(47)), yet the answer reads Texte(47), two blanks, then
// Texte(56).
QString PaluDeshydrateur::reponse(int question, int variante) {
    static const std::pair<int, int> q3[3] = {{47, 56}, {56, 353}, {353, 356}};
    static const std::pair<int, int> q4[2] = {{359, 361}, {363, 366}};
    // Any question other than 3 uses the question-4 table, so variante must then be 1 or 2.
    const auto [a, b] = (question == 3 ? q3 : q4)[variante - 1];
    return Texte(a) + QStringLiteral("  ") + Texte(b);
}

PaluDeshydrateur::PaluDeshydrateur() : FormulaireQuestions(kDrapeaux, 4) {
    setName(QStringLiteral("PaluDeshydrateur"));
    setCaption(QStringLiteral("Déshydrateur"));
    const forms::Font f{QStringLiteral("MS Sans Serif"), 9.75, true};
    setFont(f);
    Label1.setFont(f);
    setForeColor(forms::RGB(128, 0, 0));
    setClientSize(6585, 5520);
    // Later coordinates are in these units: the width spans 6585 / 0.9881657 ≈ 6664 units and the
    // height 5520 / 0.9125877 ≈ 6049.
    Scale(0, 0, 6585 / kUniteX, 5520 / kUniteY);

    ImDeshy.Move(0, 0);
    Label1.Move(200, 1446);
    const double tops[5] = {2000, 2700, 3400, 4100, 4800};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(210, tops[i], 6000, 500);
    preparerAide(B_Aide, [] { forms::form<PaluDéshydrateur2>().Show(); });
    B_Aide.Move(1710, 4865, 2935, 986);
    B_Aide.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_Suite.Move(30, 5500, 900, 500);
    Label2.Move(1200, 5500, 4100, 500);
    B_OK.Move(5700, 5500, 900, 500);
}

void PaluDeshydrateur::Form_Activate() {
    retenirPrincipale(false);
    setForeColor(forms::RGB(128, 0, 0));
}

void PaluDeshydrateur::Form_Load() {
    ouvrir();
    // Hidden on each load, whatever the previous session left.
    B_Aide.setVisible(false);
    ImDeshy.setPictureFile(QStringLiteral("Déshydrateur.bmp"));
    retenirPrincipale(true);
    setForeColor(forms::RGB(128, 0, 0));
    // Placed on every load, not once in the constructor. The picture is then centred: left =
    // (Width() - picture width) / 2, 80 from the top.
    placer();
    ImDeshy.setLeft((Width() - ImDeshy.Width()) / 2);
    ImDeshy.setTop(80);
    rangerBoutons(Reference::Suite);
    poserPremiere(banque());
}

void PaluDeshydrateur::imprimerBloc(const QString& texte, const std::vector<Ligne>& lignes) {
    for (const Ligne& l : lignes) {
        // Clear of the picture's frame, which the design's 660 touches.
        setCurrentX(ImDeshy.Left() + ImDeshy.Width() + 90);
        // kEcart moves down 100 from the current y. kSuite keeps the y that printing has left. Any
        // other value is an absolute y.
        if (l.y == kEcart)
            setCurrentY(CurrentY() + 100);
        else if (l.y != kSuite)
            setCurrentY(l.y);
        // A line starts at the first character that is not a blank; its trailing blanks show nothing.
        Print(tranche(texte, l.debut, l.longueur).trimmed());
    }
}

bool PaluDeshydrateur::partie(int s) {
    EtatSession& e = etat();
    switch (s) {
    case 1: {
        setCaption(Texte(36));
        if (!pause1s()) return false;
        poserSuivante(banque()[1]);
        // Centres Label1 within the width the picture leaves over.
        Label1.setLeft((Width() - ImDeshy.Width() - Label1.Width()) / 2);
        e.TexteReponse = Texte(352);
        break;
    }
    case 2: {
        ImDeshy.Move(0, 0);
        Label1.setCaption(QString());
        Label1.setVisible(false);
        Label1.setTop(1200);
        imprimerBloc(Texte(368), {{100, 1, 54}, {320, 55, 51}, {540, 106, 20}});
        if (!pause1s()) return false;
        const int v = poserSuivante(banque()[2]);
        Label1.setLeft((Width() - ImDeshy.Width() - Label1.Width()) / 2);
        // Variants 2 and 3 have longer choices, so some boxes grow and the boxes below them move
        // down.
        if (v == 2) {
            Check1.setWidth(6370);
            Check1.setHeight(680);
            Check2.setTop(2730);
        } else if (v == 3) {
            B_Aide.Move(1820, 5200);
            Check2.Move(Check2.Left(), 2660, 6370, 680);
            Check4.Move(Check4.Left(), 3960, 6420, 1020);
            Check5.setTop(4910);
        }
        e.TexteReponse = reponse(3, v);
        break;
    }
    case 3: {
        // The window grows to 7520 and is placed again. The boxes are then restacked 800 apart
        // from Label1's top: Check1 at 2780 + 800 / 1.8 ≈ 3224.4, Check5 at about 6424.4, and the
        // buttons at about 7264.4.
        setHeight(7520);
        placer(560);
        Label1.setCaption(QString());
        Label1.setVisible(false);
        Label1.setTop(2780);
        Check1.setTop(Label1.Top() + 800 / 1.8);
        for (std::size_t i = 1; i < 5; ++i)
            cases()[i]->setTop(cases()[i - 1]->Top() + 800);
        B_Suite.setTop(Check5.Top() + 800 + 40);
        Label2.setTop(B_Suite.Top());
        B_OK.setTop(B_Suite.Top());
        // The explanation is question 3's answer for Variante, with one line table per variant
        // because each text differs in length.
        const QString t = reponse(3, Variante);
        if (Variante == 1) {
            imprimerBloc(t, {{850, 1, 60}, {1070, 62, 61}, {1290, 123, 60}});
        } else if (Variante == 2) {
            imprimerBloc(t,
                         {{830, 1, 55}, {1050, 56, 44}, {1300, 100, 60}, {1520, 161, 53}, {1740, 214, 55}});
        } else {
            Check4.setTop(5300);
            imprimerBloc(t, {{830, 1, 60},
                             {1050, 62, 53},
                             {1300, 115, 56},
                             {1570, 171, 55},
                             {1790, 226, 56},
                             {2010, 283, 59},
                             {2230, 343, 57},
                             {2450, 400, 58}});
        }
        if (!pause1s()) return false;
        const int v = poserSuivante(banque()[3]);
        // Centred on the full width here, unlike the earlier stages.
        Label1.setLeft((Width() - Label1.Width()) / 2);
        // Variant 1 of question 4 needs a different box and button layout from the restack above.
        if (v == 1) {
            B_Suite.setTop(7000);
            Label2.setTop(B_Suite.Top());
            B_OK.setTop(B_Suite.Top());
            Check2.setTop(3900);
            Check3.setTop(4600);
            Check4.setTop(5290);
            Check5.setTop(6290);
            Check4.setHeight(830);
            Check5.setHeight(660);
        }
        e.TexteReponse = reponse(4, v);
        break;
    }
    default: {
        Label1.setVisible(false);
        // After the last answer all boxes are hidden, leaving room for the explanation.
        for (forms::CheckBox* c : cases())
            c->setVisible(false);
        const QString t = reponse(4, Variante);
        if (Variante == 1)
            imprimerBloc(t, {{kEcart, 1, 55},
                             {kSuite, 56, 49},
                             {kSuite, 105, 60},
                             {kSuite, 166, 52},
                             {kEcart, 218, 53},
                             {kSuite, 271, 60},
                             {kSuite, 332, 53},
                             {kSuite, 385, 10}});
        else
            imprimerBloc(
                t,
                {{kEcart, 1, 56}, {kSuite, 57, 60}, {kEcart, 119, 52}, {kSuite, 172, 54}, {kSuite, 227, 55}});
        if (!pause1s()) return false;
        Label2.setCaption(Texte(66));
        break;
    }
    }
    return true;
}

} // namespace installation
