/*
 * Lays out and runs the low-pressure switch's four questions on top of FormulaireQuestions.
 * banque() holds each step's statements and the positions of the true ones, and reponseAttendue()
 * gives the matching answer text. Form_Load places the controls and puts the first step. Each
 * later step comes through partie(s), which poses banque()[s] and stores its expected answer in
 * etat(). Step 3's first variant also reworks the window's size through AjusterDisposition.
 */
#include "installation/switches/cfpresecbp.h"

#include "installation/frame/exercice.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/cfprsebpsch.h"

namespace installation {

// Holds four steps, each a heading and three variants of five statements with the 1-based
// positions of the true ones. The first step's variants have one true statement and the others
// have two; a position of 5 among five statements shows the count starts at 1.
const std::vector<Question>& CfPreSecBP::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(13), T(278), T(275), T(12), T(274)}, {3}},
          {{T(238), T(240), T(227), T(277), T(275)}, {5}},
          {{T(276), T(275), T(279), T(496), T(14)}, {2}}}},
        {T(497),
         {{{T(499), T(500), T(498), T(501), T(502)}, {1, 3}},
          {{T(507), T(504), T(506), T(505), T(503)}, {2, 5}},
          {{T(509), T(511), T(512), T(508), T(510)}, {1, 4}}}},
        {T(215),
         {{{T(515), T(513), T(514), T(516), T(517)}, {2, 3}},
          {{T(522), T(521), T(520), T(519), T(518)}, {4, 5}},
          {{T(524), T(527), T(526), T(523), T(525)}, {1, 4}}}},
        {T(542),
         {{{T(530), T(528), T(531), T(532), T(529)}, {2, 5}},
          {{T(533), T(535), T(534), T(536), T(537)}, {1, 3}},
          {{T(540), T(538), T(541), T(498), T(539)}, {2, 4}}}},
    };
    return b;
}

// The question must be 2 to 4 and the variant 1 to 3. For step 4, variant 3 the entry {538, 498,
// true} gives Texte(538), CR LF LF, then Texte(498). These are the statements at true positions 2
// and 4 of that variant in banque().
QString CfPreSecBP::reponseAttendue(int question, int variante) {
    struct R {
        int premier, second;
        bool ligneVide; // CR LF LF between them, else CR CR
    };
    static const R kReponses[3][3] = {
        {{498, 499, true}, {503, 504, true}, {508, 509, true}},
        {{513, 514, false}, {518, 519, false}, {523, 524, false}},
        {{528, 529, false}, {533, 534, false}, {538, 498, true}},
    };
    const R& r = kReponses[question - 2][variante - 1];
    return Texte(r.premier) + (r.ligneVide ? QStringLiteral("\r\n\n") : QStringLiteral("\r\r")) +
           Texte(r.second);
}

// Declares four steps to the base class; these positions are design values that Form_Load and
// partie() later rework.
CfPreSecBP::CfPreSecBP() : FormulaireQuestions(kDrapeaux, 4) {
    setName(QStringLiteral("CfPreSecBP"));
    // The design size is the client area: the bottom row stands just inside it.
    setClientSize(6915, 5145);
    ImPrSeBP.Move(0, 75, 1440, 1020);
    Label1.Move(1770, 330, 135, 300);
    Label1.setWordWrap(true);
    // The five statement boxes are stacked from top to bottom, and the last three are 50 taller
    // than the first two.
    const double tops[5] = {1270, 1870, 2470, 3170, 3870};
    const double hauteurs[5] = {500, 500, 550, 550, 550};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(40, tops[i], 6800, hauteurs[i]);
    B_Suite.Move(10, 4630, 900, 400);
    Label2.Move(1120, 4630, 4635, 375);
    B_OK.Move(6020, 4630, 900, 400);
}

void CfPreSecBP::Form_Load() {
    // Without its picture the question still stands: the frame stays empty.
    ImPrSeBP.setPictureFile(QStringLiteral("PrBPséc.bmp"));
    ouvrir();
    retenirPrincipale(true);
    placer();
    ImPrSeBP.setLeft((Width() - ImPrSeBP.Width()) / 2);
    // Splits the width the three bottom controls leave into four equal gaps: one at each edge and
    // one between each pair.
    const double g = (Width() - Label2.Width() - B_OK.Width() - B_Suite.Width()) / 4;
    B_Suite.setLeft(g);
    Label2.setLeft(B_Suite.Left() + B_Suite.Width() + g);
    B_OK.setLeft(Label2.Left() + Label2.Width() + g);
    // These assignments run in order, so both buttons end with Label2's former top and height, and
    // Label2 ends with B_OK's.
    B_Suite.setTop(Label2.Top());
    Label2.setTop(B_OK.Top());
    B_OK.setTop(B_Suite.Top());
    B_Suite.setHeight(Label2.Height());
    Label2.setHeight(B_OK.Height());
    B_OK.setHeight(B_Suite.Height());
    poserPremiere(banque());
}

void CfPreSecBP::Form_Activate() {
    retenirPrincipale(false);
}

// Poses the step after s. Because banque() is zero-based, banque()[s] is that next step. With s of
// 4 there is no next step, and a failed one-second pause returns false before anything is posed.
bool CfPreSecBP::partieSuivante(int s) {
    Label1.setCaption(QString());
    Label1.setVisible(false);
    if (!pause1s()) return false;
    if (s == 4) return true;
    const int v = poserSuivante(banque()[static_cast<std::size_t>(s)]);
    etat().TexteReponse = reponseAttendue(s + 1, v);
    if (s == 2 && v == 1) {
        // Its statement takes four lines at 120 dpi, which 750 twips do not hold.
        Check2.setHeight(820);
        AjusterDisposition();
    }
    return true;
}

// Only the move to step 2 is handled here: the picture goes to the top-left corner and the second
// heading sits 100 to its right. The label's width leaves 300 of the window beside the picture.
bool CfPreSecBP::partie(int s) {
    if (s != 1) return partieSuivante(s);
    setCaption(Texte(275));
    if (!pause1s()) return false;
    ImPrSeBP.Move(10, 10);
    Label1.setCaption(Texte(497));
    Label1.setLeft(ImPrSeBP.Left() + ImPrSeBP.Width() + 100);
    Label1.setWidth(Width() - ImPrSeBP.Width() - 300);
    Label1.setVisible(true);
    agrandirCases(cases());
    // Three lines of the longest statements need 620 twips at 120 dpi, more than the 570 the boxes
    // grow to: the room down to the buttons holds five such boxes.
    empilerCases(cases(), 620, 20);
    const int v = poserSuivante(banque()[1]);
    etat().TexteReponse = reponseAttendue(2, v);
    return true;
}

// Sizes the window to the picture, the buttons, the five boxes and a fixed margin of 900. It then
// stacks each box 50 below the one above and puts the bottom row 50 below Check5.
void CfPreSecBP::AjusterDisposition() {
    double h = ImPrSeBP.Height() + B_Suite.Height() + 400 + 500;
    for (forms::CheckBox* c : cases())
        h += c->Height();
    setHeight(h);
    placerEnBasADroite(*this, 480);
    Check1.setTop(ImPrSeBP.Top() + ImPrSeBP.Height() + 50);
    for (std::size_t i = 1; i < 5; ++i)
        cases()[i]->setTop(cases()[i - 1]->Top() + cases()[i - 1]->Height() + 50);
    B_Suite.setTop(Check5.Top() + Check5.Height() + 50);
    Label2.setTop(B_Suite.Top());
    B_OK.setTop(B_Suite.Top());
}

void CfPreSecBP::Form_Unload(int& Cancel) {
    FormulaireQuestions::Form_Unload(Cancel);
    // Every opening is a fresh window.
    forms::release<CfPreSecBP>();
}

// Once the four steps are judged, the wiring window opens next.
void CfPreSecBP::suite() {
    forms::form<CfPrSeBPsch>().Show();
}

} // namespace installation
