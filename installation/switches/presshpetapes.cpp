/*
 * Runs the switch test's steps: the bank of questions 1 to 7, the draw of variants and
 * refrigerants, and the engine's hooks that score, word and carry out each step. Each partieN puts
 * the next question through tirerQuestion, which sets its worth, and most of them write the
 * expected answer into the session's TexteReponse. Step 4 mounts the gauges and draws the fluid.
 * Step 7 acts out the fault and lets the timer raise the pressure. Step 8 hands over to the
 * setting window, whose OK stays off until finDeQueue; that OK runs step 9, whose head judges the
 * setting by its band.
 */
#include "installation/switches/presshp.h"

#include "common/score.h"
#include "fluids/fluids.h"
#include "forms/app.h"
#include "forms/random.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/reglpreshp.h"

#include <cmath>

namespace installation {

namespace {

// A question's variant: the five captions by text number, then the right boxes.
VarianteQuestion V(std::array<int, 5> n, std::initializer_list<int> justes) {
    // The right boxes are box numbers 1 to 5, as the bank below uses them.
    return {{T(n[0]), T(n[1]), T(n[2]), T(n[3]), T(n[4])}, justes};
}

// The refrigerant drawn at the mount, and its gauges' starting values (the catalogue's, looked up
// by the compiler: a name the catalogue lacks does not build).
struct Fluide {
    const char* libelle;
    const char* nom;
    double hp;
    float bp;
    double tk;
};
constexpr Fluide monte(const char* libelle, const char* nom) {
    const fluids::GaugeStart& g = fluids::fluid(nom).table.start;
    return {libelle, nom, g.hp, static_cast<float>(g.bp), g.tk};
}
// partie4 indexes this with a draw of 1 to 3, less one. The labels keep their leading space and
// are shown as they stand on the main window's LabFluide.
constexpr Fluide kFluides[3] = {monte(" R 134a", "R134a"), monte(" R 404a", "R404A"), monte(" R 22", "R22")};

// The answer text of questions 2 and 3: the lower right statement, the separator, the upper one.
QString deuxAffirmations(const VarianteQuestion& v, const QString& separateur) {
    const std::vector<QString> justes = legendesJustes(v);
    // Every variant of questions 2 and 3 has exactly two right boxes, so both indexes exist. With
    // right boxes {1, 3}, the answer is box 3's caption, then the separator, then box 1's caption.
    return justes[1] + separateur + justes[0];
}

// The text of a one-box question's right box, the expected answer of the next judgement.
QString justeDe(const VarianteQuestion& v) {
    // Used for questions 6 and 7, whose variants each have a single right box.
    return legendesJustes(v).front();
}

} // namespace

const std::vector<Question>& PressHP::banque() {
    // Built once, on the first call. Entry k is question k + 1, so partie1 puts entry 1, and entry
    // 0 is put when the window loads. Questions 8 and 9 are not in the bank: partie7 and partie8
    // build them on the window.
    static const std::vector<Question> b = {
        {T(5),
         {V({13, 278, 238, 12, 274}, {5}), V({277, 240, 274, 227, 275}, {3}),
          V({11, 276, 279, 274, 14}, {4})}},
        // Questions 2 and 3: two right statements; the answer shows the lower one first.
        {T(203),
         {V({285, 282, 280, 283, 284}, {1, 3}), V({289, 290, 288, 287, 286}, {2, 5}),
          V({293, 295, 294, 291, 292}, {2, 4})}},
        {T(215),
         {V({301, 297, 298, 296, 299}, {1, 4}), V({304, 303, 300, 302, 305}, {3, 5}),
          V({308, 309, 281, 306, 307}, {3, 4})}},
        {T(310),
         {V({312, 313, 314, 311, 315}, {4}), V({311, 313, 316, 312, 317}, {1}),
          V({316, 317, 311, 314, 315}, {3})}},
        {T(318),
         {V({321, 322, 319, 320, 323}, {3}), V({320, 321, 324, 325, 319}, {5}),
          V({323, 319, 325, 322, 324}, {2})}},
        {T(339),
         {V({344, 345, 343, 340, 346}, {4}), V({341, 348, 343, 344, 347}, {1}),
          V({346, 347, 342, 348, 345}, {3})}},
        {T(326),
         {V({329, 330, 328, 331, 327}, {5}), V({333, 332, 329, 334, 328}, {2}),
          V({331, 333, 334, 327, 330}, {4})}},
    };
    return b;
}

const VarianteQuestion& PressHP::tirerQuestion(const Question& q) {
    // The same variant number serves for the question put, its worth in pointsSuivants and the
    // captions returned, so all three match.
    const int v = tirerVariante(static_cast<int>(q.variantes.size()));
    poserQuestion(q, v);
    pointsSuivants = q.points(v);
    return q.variante(v);
}

bool PressHP::vanneCochee() {
    // "Fermer la vanne de refoulement": box 3 of variant 1, box 5 of variant 2.
    const int caseVanne = Variante == 1 ? 3 : Variante == 2 ? 5 : 0;
    return caseVanne && cases()[static_cast<std::size_t>(caseVanne - 1)]->Value() == 1;
}

bool PressHP::plusieursVerdicts() {
    int cochees = 0;
    // Only boxes 1 to 4 count, since partie7 hides box 5 for question 8. Two or more ticked boxes
    // make several verdicts.
    for (std::size_t i = 0; i < 4; ++i)
        cochees += cases()[i]->Value() == 1;
    return cochees >= 2;
}

// Step s judges question s, so case 4 is question 4 and case 9 is the setting.
void PressHP::reglerPoints(int s, bool perdu) {
    EtatSession& e = etat();
    switch (s) {
    case 4:
        // "Recherche du point de coupure" and "Arrêt du compresseur" earn a point back.
        if (perdu) {
            bool consolation = false;
            for (forms::CheckBox* c : cases())
                if (c->Value() == 1 && (c->Caption() == Texte(312) || c->Caption() == Texte(315)))
                    consolation = true;
            // Only one point is given back, however many of the two are ticked.
            if (consolation) e.PointsGagnes = common::add16(e.PointsGagnes, 1);
        }
        break;
    case 7:
        // Closing the discharge valve is worth a point and its own explanation.
        if (perdu && vanneCochee()) e.PointsGagnes = common::add16(e.PointsGagnes, 1);
        break;
    case 8:
        // Several verdicts on the cut-out cannot be corrected: none counts.
        if (perdu && plusieursVerdicts()) e.PointsGagnes = 0;
        break;
    case 9:
        jugerReglage();
        break;
    default:
        break;
    }
}

void PressHP::jugerReglage() {
    EtatSession& e = etat();
    // Compared in whole tenths: the setting is always a whole number of them, and a 32-bit 46.1
    // must fall in the band that begins at 46.1.
    const int dixiemes = static_cast<int>(std::lround(double(e.TemperatureCoupure) * 10));
    struct Bande {
        int jusqua; // last tenth of the band
        int points; // -100: the question's value
        const char* texte;
    };
    static const Bande kBandes[] = {
        {449, -1, "Votre point de coupure est trop bas pour un condenseur à air."},
        {460, 0,
         "Un point de coupure de 45 ou 46°C est un peu juste. Risques de coupure lors des pointes de "
         "chaleur de l'été."},
        {480, -100, "Votre réglage du point de coupure est correct."},
        {500, 1,
         "En principe votre réglage est un peu fort, mais il peut s'averer nécessaire dans le Sud de le "
         "France si le condenseur manque de puissance."},
        {1 << 30, -1,
         "Votre point de coupure est trop haut pour une installation de réfrigération. Cependant il peu se "
         "justifier sur certaines pompes à chaleur."},
    };
    const Bande* b = kBandes;
    // The walk stops at the first band whose last tenth is not below the setting, and the last
    // band's bound stops it for any setting. So 449 and below give -1, 450 to 460 give 0, 461 to
    // 480 give the full value, 481 to 500 give 1, and 501 and up give -1.
    while (dixiemes > b->jusqua)
        ++b;
    // -100 only marks the band that books the question's full value. The other bands give fixed
    // points, which can go down to -1.
    e.PointsGagnes = static_cast<qint16>(b->points == -100 ? e.PointsPossibles : b->points);
    montrerVisage(common::verdict(e.PointsGagnes, e.PointsPossibles));
    e.TexteReponse = QString::fromUtf8(b->texte);
}

bool PressHP::preparerReponse(int s, bool perdu) {
    switch (s) {
    case 1:
        // Question 1 is put when the window loads, not by a part, so its answer text is written
        // here and also shown in the caption.
        setCaption(Texte(274));
        etat().TexteReponse = Texte(274);
        break;
    case 9:
        // The setting's verdict is shown in the window itself.
        return false;
    default:
        break;
    }
    return FormulaireQuestions::preparerReponse(s, perdu);
}

QString PressHP::texteAttendu(int s) {
    switch (s) {
    case 4:
        // Questions 4 and 5 take fixed expected texts, because partie3 and partie4 write no answer
        // of their own.
        return Texte(336);
    case 5:
        return Texte(338);
    case 7:
        // Variant 2's fault is the stopped fan.
        if (vanneCochee()) return Texte(Variante == 2 ? 351 : 349);
        // In the bank, texts 332 and 327 are the right boxes' captions of variant 2 and of
        // variants 1 and 3.
        return Texte(350) + u' ' + Texte(Variante == 2 ? 332 : 327);
    case 8:
        if (plusieursVerdicts())
            return QStringLiteral("Impossible à corriger, vous avez coché plusieurs cases.");
        // With a single verdict, nothing is added: partie7 has already written the expected
        // answer.
        return {};
    default:
        // Put with the question (questions 2, 3, 6, 8) or by the step (question 1).
        return {};
    }
}

bool PressHP::partie(int s) {
    // The engine runs a part only for a question of the series, 1 to 9.
    static constexpr bool (PressHP::*kParts[])() = {&PressHP::partie1, &PressHP::partie2, &PressHP::partie3,
                                                    &PressHP::partie4, &PressHP::partie5, &PressHP::partie6,
                                                    &PressHP::partie7, &PressHP::partie8, &PressHP::partie9};
    // kParts[0] is partie1, so s = 4 calls partie4.
    return (this->*kParts[s - 1])();
}

// Works together with partie8, which shows the setting window with its OK off, and with
// RéglPresHP::HScroll1_Change, which enables that OK only while no step runs. Loaded covers a
// setting window that has already closed.
void PressHP::finDeQueue() {
    // The setting takes its hand-over only once the verdict that opened it has been scored.
    if (questionAffichee() == 9 && forms::exists<RéglPresHP>() && forms::form<RéglPresHP>().Loaded())
        forms::form<RéglPresHP>().B_OK.setEnabled(true);
}

bool PressHP::partie1() {
    EtatSession& e = etat();
    // pause1s returns false when the window closed during the wait, and the part then stops at
    // once.
    if (!pause1s()) return false;
    Image.Move(0, 0);
    Label1.setCaption(banque()[1].texte.texte());
    centrerLabel1();
    Label1.setVisible(true);
    agrandirCases(cases());
    // Three lines of the longest statements need 620 twips at 120 dpi.
    empilerCases(cases(), 620, 20);
    const VarianteQuestion& q = tirerQuestion(banque()[1]);
    e.TexteReponse = deuxAffirmations(q, QStringLiteral("\r\n\n"));
    return true;
}

bool PressHP::partie2() {
    EtatSession& e = etat();
    // The label is emptied and hidden before the pause, so the old question does not stay up
    // during it.
    Label1.setCaption(QString());
    Label1.setVisible(false);
    if (!pause1s()) return false;
    const Question& suivante = banque()[2];
    Label1.setCaption(suivante.texte.texte().left(22) + QStringLiteral("..."));
    centrerLabel1();
    Label1.setVisible(true);
    const VarianteQuestion& q = tirerQuestion(suivante);
    e.TexteReponse = deuxAffirmations(q, QStringLiteral("\r\r"));
    return true;
}

bool PressHP::partie3() {
    Label1.setCaption(QString());
    Label1.setVisible(false);
    if (!pause1s()) return false;
    Image.Move(0, 0);
    setCaption(Texte(335));
    Label1.setCaption(banque()[3].texte.texte());
    // AutoSize goes off so that the fixed 4500 by 810 size set next holds. It is turned back on in
    // partie4.
    Label1.setAutoSize(false);
    Label1.setWidth(4500);
    Label1.setHeight(810);
    Label1.setTop(Label1.Top() - 200);
    centrerLabel1();
    Label1.setVisible(true);
    // The returned variant is not needed here: question 4's expected answer comes from
    // texteAttendu.
    tirerQuestion(banque()[3]);
    return true;
}

bool PressHP::partie4() {
    EtatSession& e = etat();
    if (!pause1s()) return false;

    e.CompresseurTourne = 0;
    if (Vestramo* v = principale()) {
        forms::Image& c = v->ImCompresseur;
        // The compressor's place is saved before it moves. ManometresPoses then makes the unload
        // put it back through remettreCompresseur.
        SauveTopCompresseur = static_cast<float>(c.Top());
        SauveLeftCompresseur = static_cast<float>(c.Left());
        c.setVisible(false);
        // The offsets are in design twips, multiplied by the main window's picture scale.
        c.setTop(c.Top() - 2990 * v->EchelleImage());
        c.setLeft(c.Left() - 90 * v->EchelleImage());
        c.setPictureFile(v->ImageAEchelle(QStringLiteral("bypas.jpg")));
        c.setVisible(true);
    }
    ManometresPoses = true;

    // The name of the fluid drawn feeds the gauges. The setting window later uses it to choose its
    // saturation file.
    const Fluide& f = kFluides[tirerVariante(3) - 1];
    LibelleFluide = QString::fromUtf8(f.libelle);
    Jauges.NomFluide = QString::fromUtf8(f.nom);
    Jauges.PressionHP = f.hp;
    Jauges.TempCondensation = f.tk;
    Jauges.PressionBP = f.bp;
    afficherJauges(QStringLiteral("00.0"), QStringLiteral(" B"), QStringLiteral(" B"),
                   QStringLiteral("00.0"));
    if (Vestramo* v = principale()) {
        v->L_HP.setVisible(true);
        v->L_Tk.setVisible(true);
        v->L_BP.setVisible(true);
    }
    if (!pause1s()) return false;

    Label1.setCaption(banque()[4].texte.texte());
    Label1.setAutoSize(true);
    centrerLabel1();
    Label1.setVisible(true);
    tirerQuestion(banque()[4]);
    return true;
}

bool PressHP::partie5() {
    EtatSession& e = etat();
    Label1.setVisible(false);
    if (!pause1s()) return false;
    Label1.setAutoSize(false);
    Label1.setWidth(4700);
    Label1.setHeight(600);
    Label1.setCaption(banque()[5].texte.texte());
    centrerLabel1();
    Label1.setVisible(true);
    const VarianteQuestion& q = tirerQuestion(banque()[5]);
    e.TexteReponse = justeDe(q);
    return true;
}

bool PressHP::partie6() {
    EtatSession& e = etat();
    if (Vestramo* v = principale()) {
        // LibelleFluide was drawn in partie4, but the fluid is named on the installation only now,
        // before question 7.
        v->LabFluide.setCaption(LibelleFluide);
        v->LabFluide.setVisible(true);
    }
    if (!pause1s()) return false;
    Label1.setWidth(4000);
    // The text names R134a: the fluid drawn takes its place.
    const Question& suivante = banque()[6];
    const QString t = suivante.texte.texte();
    // Keeps the first 25 characters, replaces the five of "R134a" with the fluid drawn, then adds
    // up to 50 more. With "R22" the line is two characters shorter, and characters past the 80th
    // are never shown.
    Label1.setCaption(t.left(25) + Jauges.NomFluide + t.mid(30, 50));
    centrerLabel1();
    const VarianteQuestion& q = tirerQuestion(suivante);
    e.TexteReponse = justeDe(q);
    return true;
}

bool PressHP::partie7() {
    EtatSession& e = etat();
    // The fault follows the variant of question 7 that was just answered. ArrêterVentilateur only
    // clears the fan flag in the session state. ObturerCondenseur redraws the condenser and saves
    // what it moves, so the unload can put it back.
    const JaugesHP::Panne panne = JaugesHP::panneDeLaVariante(Variante);
    if (panne == JaugesHP::Panne::VentilateurArrete)
        ArrêterVentilateur();
    else
        ObturerCondenseur();

    // The faster interval drives the rise. When the gauges report the trip, the timer's tick hides
    // the message, resets the pointer, beeps and shows this window again.
    T_HPetBP.setInterval(kIntervalleMontee);
    forms::Randomize();
    // The cut-out drawn here is kept in Jauges.CoupureTiree, which also chooses question 8's right
    // box below.
    Jauges.declencher(panne, JaugesHP::coupureTiree(forms::Rnd()));

    Vestramo* v = principale();
    if (v) v->Show();
    Hide();
    if (v) v->setMousePointer(forms::MousePointer::Hourglass);

    const char* annonces[3] = {"Observez, la HP monte !", "Le pressostat HP va couper",
                               "Repérez le point de coupure du pressostat HP."};
    // The first two messages each stay 5 s and are followed by a 1 s gap, about 12 s in all before
    // the third appears.
    for (int i = 0; i < 3; ++i) {
        if (v) {
            v->L_messHP.setCaption(QString::fromUtf8(annonces[i]));
            v->L_messHP.setVisible(true);
        }
        // The last message stays until the trip hides it.
        if (i == 2) break;
        if (!pause5s()) return false;
        if (v) v->L_messHP.setVisible(false);
        if (!pause1s()) return false;
    }
    if (!e.SonCoupe) forms::app().Beep();

    // Reshapes the window for question 8: four verdict boxes stacked 500 twips apart from Check1,
    // and the buttons raised 1000 twips.
    setWidth(Width() - 600);
    setHeight(Height() - 1030);
    placerEnBasADroite(*this);
    Image.Move(0, 0);
    Label1.setWidth(4200);
    Label1.setHeight(600);
    Label1.setCaption(
        QStringLiteral("Le compresseur vient de s'arrêter. Que pensez-vous du point de coupure ?"));
    centrerLabel1();
    Check1.setTop(Check1.Top() - 20);
    Check1.setLeft(300);
    for (std::size_t i = 1; i < 4; ++i) {
        cases()[i]->setTop(cases()[i - 1]->Top() + 500);
        cases()[i]->setLeft(Check1.Left());
    }
    B_Suite.setTop(B_Suite.Top() - 1000);
    B_OK.setTop(B_Suite.Top());
    Label2.setTop(B_Suite.Top());
    Label2.setWidth(Label2.Width() - 500);
    cinqCases_.espacerBoutons();
    Check1.setCaption(QStringLiteral("Il est bon"));
    Check2.setCaption(QStringLiteral("Il est trop haut"));
    Check3.setCaption(QStringLiteral("Il est trop bas"));
    Check4.setCaption(QStringLiteral("Je ne sais pas"));
    Check5.setVisible(false);

    // The right box follows the cut-out drawn. Below 45 gives box 3, too low. From 45 up to 48
    // gives box 1, correct; a cut-out of 47.5 lands here. Above 48 gives box 2, too high.
    if (Jauges.CoupureTiree < 45) {
        cinqCases_.BonneCase[2] = 3;
        e.TexteReponse = QStringLiteral("Le point de coupure est trop bas");
    } else if (Jauges.CoupureTiree <= 48) {
        cinqCases_.BonneCase[0] = 1;
        e.TexteReponse = QStringLiteral("Le point de coupure est correct");
    } else {
        cinqCases_.BonneCase[1] = 2;
        e.TexteReponse = QStringLiteral("Le point de coupure est trop haut");
    }
    pointsSuivants = 10;
    return true;
}

bool PressHP::partie8() {
    EtatSession& e = etat();
    Vestramo* v = principale();
    if (v) v->Show();
    RéglPresHP& r = forms::form<RéglPresHP>();
    r.Show();
    // Its hand-over waits for the end of this step (finDeQueue).
    r.B_OK.setEnabled(false);
    // The test hides and becomes a strip above the setting window for the verdict. It takes the
    // setting window's width and left edge, and its height is the main window's height less the
    // setting window's and a scaled margin of 820 twips.
    Hide();
    for (auto* c : cases())
        c->setVisible(false);
    Image.setVisible(false);
    Label1.setVisible(false);

    setWidth(r.Width());
    setLeft(r.Left());
    if (v) {
        setHeight(v->Height() - r.Height() - 820 * e.Echelle);
        setTop(v->Top() + 10);
    }
    setCaption(QStringLiteral("Point de coupure Haute Pression"));
    B_Suite.setTop(2600);
    B_OK.setTop(B_Suite.Top());
    B_Aide.setTop(B_Suite.Top() + B_Suite.Height() - B_Aide.Height());
    // Four equal gaps: a left margin, two between the buttons and a right margin. For a 7000-twip
    // window with buttons of 900, 2900 and 900, g is 575, so Suite sits at 575, Aide at 2050 and
    // OK at 5525, ending 575 twips from the right edge.
    const double g = (Width() - B_OK.Width() - B_Suite.Width() - B_Aide.Width()) / 4;
    B_Suite.setLeft(g);
    B_Aide.setLeft(B_Suite.Left() + B_Suite.Width() + g);
    B_OK.setLeft(B_Aide.Left() + B_Aide.Width() + g);
    pointsSuivants = 10;
    return true;
}

bool PressHP::partie9() {
    // The setting was judged by its band in the step's head (jugerReglage).
    EtatSession& e = etat();
    // Label2 becomes the verdict: black text that wraps and sizes itself within the window width,
    // less 500 twips on each side.
    Label2.setForeColor(forms::colors::Black);
    Label2.setWidth(Width() - 1000);
    Label2.setLeft(500);
    Label2.setTop(600);
    Label2.setAutoSize(true);
    Label2.setWordWrap(true);
    Label2.setCaption(e.TexteReponse);
    B_Aide.setVisible(true);
    B_Aide.setEnabled(true);
    // The part ends with a pause, and gives false if the window closed during it.
    return pause1s();
}

} // namespace installation
