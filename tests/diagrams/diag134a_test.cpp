// The R134a diagram exercise on the virtual clock: the measuring phase, the four traced points,
// their judging and corrections, the help, the close that ends the sequence, and the attempt
// stored in the trainee's record.
#include "diagrams/etats134a.h"
#include "refrigerants/diagrams/diag134a.h"

#include "forms/testing.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/refrigerants_fixture.h"
#include "support/pointer.h"

#include <gtest/gtest.h>

namespace {

using namespace refrigerants;
using forms::testing::advance;
using forms::testing::click;

class Diag134aTest : public RefrigerantsTest {
  protected:
    void ouvrir(int scenarioTire) {
        startWith(groupBytes(100, 200, kDiag134a, 0, 0, 0));
        ASSERT_TRUE(ModFluide::LirePilote());
        etat().NomDiagramme = QStringLiteral("DiagR134a.JPG");
        // The draw: NumeroTirage = int(4 x r) + 1.
        forms::testing::fixRandom({(scenarioTire - 0.5) / 4.0});
        fenetre().setMDIChild(false); // on its own, without the module's frame
        fenetre().Show();
    }
    Diag134a& fenetre() { return forms::form<Diag134a>(); }
    // Ticks the items given at the point and confirms.
    void mesurer(forms::Image& point, std::initializer_list<int> items) {
        click(point);
        for (int i : items)
            forms::testing::clickItem(fenetre().List1, i);
        click(fenetre().B_OK);
    }
    void mesurerTout() {
        Diag134a& w = fenetre();
        mesurer(w.Img_aspiration, {0, 2});
        mesurer(w.Img_EntDet, {4});
        mesurer(w.Img_Ref, {1, 3});
        mesurer(w.Img_SorEva, {5});
    }
    // The pointer moved to (x, y) of the diagram and pressed there.
    void tracer(double x, double y) {
        fenetre().Picture1_MouseMove(x, y);
        fenetre().Picture1_MouseDown(x, y);
    }
    int pointsDessines() const {
        int n = 0;
        for (const auto& i : forms::form<Diag134a>().Picture1.items())
            n += i.kind == forms::SurfaceItem::Point;
        return n;
    }
};

// Times from the opening: the measuring points come alive at 12.5 s; after the fourth confirmation
// the first point is awaited 11 s later; each point then takes its fixed pauses.
TEST_F(Diag134aTest, WholeAttemptRightEarnsEightyOfEighty) {
    ouvrir(1);
    Diag134a& w = fenetre();
    EXPECT_EQ(panels[13], "11");
    EXPECT_EQ(panels[11], "1");
    advance(12);
    EXPECT_FALSE(w.Img_aspiration.Enabled());
    advance(1);
    EXPECT_TRUE(w.Img_aspiration.Enabled());
    EXPECT_EQ(etat().NumeroTirage, 1);
    mesurerTout();
    EXPECT_EQ(w.L_PreAsp.Caption(), "1 b");
    EXPECT_EQ(w.L_TemAsp.Caption(), "0 °C");
    EXPECT_EQ(w.L_PrRef.Caption(), "11 b");
    EXPECT_EQ(w.L_TeRef.Caption(), "60 °C");
    EXPECT_EQ(w.L_TeEnDet.Caption(), "25 °C");
    EXPECT_EQ(w.L_TeSoEv.Caption(), "-6 °C");
    advance(11);
    EXPECT_EQ(panels[11], "2");
    const ScenarioR134a& s = scenarioR134a(1);
    tracer(s.h1, s.y1);
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    EXPECT_EQ(w.L_Pression.Caption(), "P = 2 bar");
    EXPECT_EQ(w.L_Enthalpie.Caption(), "h = 401 kJ/kg");
    advance(2 + 2 + 1 + 1 + 2);
    tracer(s.h2, s.y2);
    advance(2 + 2 + 2 + 1 + 4 + 3 + 1 + 2);
    EXPECT_EQ(panels[11], "4");
    tracer(s.h3, s.y2);
    advance(2 + 2 + 3 + 1 + 4 + 3 + 1 + 5);
    EXPECT_EQ(panels[11], "5");
    tracer(s.h3, s.y1);
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    advance(2 + 2 + 3 + 1 + 3 + 3 + 2 + 3 + 3 + 2 + 6);
    EXPECT_FALSE(w.Label16.Visible());
    advance(1);
    EXPECT_TRUE(w.Label16.Visible());
    EXPECT_EQ(w.Label16.Caption(), "Vous venez de terminer cette série. Cliquez sur fermer pour continuer.");
    EXPECT_EQ(etat().Diag134aTermine, Vrai);
    EXPECT_FALSE(w.Label6.Visible()) << "no notice after right points";
    w.Unload();
    const QByteArray r = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(r, kDiag134a), 5);
    EXPECT_EQ(bytes::get16(r, kDiag134a + 2), 80);
    EXPECT_EQ(bytes::get16(r, kDiag134a + 4), 80);
    EXPECT_EQ(bytes::get16(r, kTotalPoints), 180);
    EXPECT_EQ(bytes::get16(r, kTotalPossible), 280);
}

// A gauge pressure read as absolute: the pressure message, the notice 2 s later, and the expected
// point drawn over the wiped diagram; the attempt counts the answer as possible, not earned.
TEST_F(Diag134aTest, WrongPointIsToldNoticedAndCorrected) {
    ouvrir(4);
    Diag134a& w = fenetre();
    advance(13);
    mesurerTout();
    advance(11);
    const ScenarioR134a& s = scenarioR134a(4);
    forms::testing::expectMsgBox(forms::vbOK);
    tracer(s.h1, 450 - 141.5); // 141.5 x 0.0176 reads 2.4 bar: the gauge value taken as absolute
    const auto& box = forms::testing::msgBoxes().back();
    EXPECT_EQ(box.title, "Information");
    EXPECT_EQ(box.icon, forms::vbInformation);
    EXPECT_TRUE(box.text.startsWith("N'oubliez pas que le manomètre donne la pression relative"));
    EXPECT_EQ(pointsDessines(), 1); // the trainee's point
    advance(2);
    EXPECT_TRUE(w.Label6.Visible());
    EXPECT_EQ(w.Label6.Caption(), "Remarquez le placement correct du point d'aspiration");
    advance(2);
    ASSERT_EQ(pointsDessines(), 1); // the diagram reloaded: only the expected point
    EXPECT_DOUBLE_EQ(w.Picture1.items().back().x, s.h1);
    EXPECT_DOUBLE_EQ(w.Picture1.items().back().y, s.y1);
    // Right pressure, wrong enthalpy at point 2: the enthalpy message only.
    advance(1 + 1 + 2);
    EXPECT_FALSE(w.Label6.Visible());
    forms::testing::expectMsgBox(forms::vbOK);
    tracer(s.h2 + 8, s.y2);
    EXPECT_EQ(forms::testing::msgBoxes().back().text,
              "L'enthalpie de ce point ne correspond pas à la valeur attendue.");
}

// Each traced point, clicked with the mouse, is judged by the state the chart draws: R134a's
// equation at the measured absolute pressure (gauge + 1 bar) and temperature, the liquid at the
// discharge pressure. In each scenario a trainee who clicks the four states scores them all; one
// who clicks the saturation lines at the same pressures (the dew line where the suction and the
// discharge ask for superheat, the bubble line where the liquid is subcooled) scores none and is
// told the enthalpy is wrong; one who clicks the points the exercise first expected scores them all.
// Each correction is drawn at the state.
TEST_F(Diag134aTest, EachTracedPointIsJudgedByTheStateTheChartDraws) {
    enum Clic { Etat, Saturation, Premier };
    bool premiereOuverture = true;
    for (int n = 1; n <= 4; ++n) {
        const Scenario134a& m = kScenarios134a[n - 1];
        const Etats134a e = etats134a(m);
        const double saturations[4] = {e.rosee[0], e.rosee[1], e.bulle, e.bulle};
        const double premiers[4] = {m.h1, m.h2, m.h3, m.h3};
        const double y[4] = {m.y1, m.y2, m.y2, m.y1};
        for (Clic clic : {Etat, Saturation, Premier}) {
            SCOPED_TRACE(testing::Message() << "scenario " << n << ", clicks " << clic);
            if (premiereOuverture) {
                ouvrir(n);
                premiereOuverture = false;
            } else {
                forms::testing::fixRandom({(n - 0.5) / 4.0});
                fenetre().Show();
            }
            Diag134a& w = fenetre();
            advance(13);
            mesurerTout();
            for (int k = 1; k <= 4; ++k) {
                for (int s = 0; s < 120 && !w.clicAttendu; ++s)
                    advance(0.5);
                ASSERT_TRUE(w.clicAttendu) << "point " << k;
                const double x = clic == Etat         ? e.points[k - 1]
                                 : clic == Saturation ? saturations[k - 1]
                                                      : premiers[k - 1];
                const bool juste = clic != Saturation;
                if (!juste) forms::testing::expectMsgBox(forms::vbOK);
                const int avant = etat().PointsActuels;
                pointTo(w.Picture1, x, y[k - 1]);
                forms::testing::clickPoint(w.Picture1, x, y[k - 1]);
                EXPECT_EQ(etat().PointsActuels - avant, juste ? 10 : 0) << "point " << k << " at " << x;
                if (!juste) {
                    EXPECT_EQ(forms::testing::msgBoxes().back().text,
                              "L'enthalpie de ce point ne correspond pas à la valeur attendue.");
                }
                advance(4); // the message's notice, then the diagram redrawn with the corrections
                double corrige = 0;
                for (const auto& i : w.Picture1.items())
                    if (i.kind == forms::SurfaceItem::Point) corrige = i.x;
                EXPECT_NEAR(corrige, e.points[k - 1], 0.06) << "the correction of point " << k;
            }
            forms::testing::choose(w.MenuDiag134a_Fermer);
        }
    }
}

TEST_F(Diag134aTest, ClicksOutsideTheirTimeDoNothing) {
    ouvrir(2);
    Diag134a& w = fenetre();
    advance(13);
    tracer(400, 300); // no point awaited
    EXPECT_EQ(pointsDessines(), 0);
    // The frame serves one point at a time.
    click(w.Img_aspiration);
    click(w.Img_Ref);
    EXPECT_TRUE(w.Img_Ref.Visible());
    EXPECT_TRUE(w.Img_Ref.Enabled());
    // "OK" shows the values whatever was ticked, and unticks every item.
    forms::testing::clickItem(w.List1, 1);
    forms::testing::clickItem(w.List1, 3);
    click(w.B_OK);
    EXPECT_EQ(w.L_PreAsp.Caption(), "1,5 b");
    ASSERT_EQ(w.List1.ListCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(w.List1.Selected(i)) << i;
    for (bool c : w.coches)
        EXPECT_FALSE(c);
    EXPECT_EQ(w.confirmations, 1);
}

// The help marks the first point not yet clicked, in the order suction, valve inlet, discharge,
// evaporator outlet; it costs a point each time it shows one, and nothing once none is left.
TEST_F(Diag134aTest, HelpMarksThePointsInOrder) {
    ouvrir(3);
    Diag134a& w = fenetre();
    EXPECT_FALSE(w.MenuDiag134a_Aide.Enabled());
    advance(13);
    const int avant = etat().PointsActuels;
    forms::testing::choose(w.MenuDiag134a_Aide);
    EXPECT_FALSE(w.Img_aspiration.Picture().isNull());
    EXPECT_TRUE(w.Img_EntDet.Picture().isNull());
    EXPECT_EQ(etat().PointsActuels, avant - 1);
    mesurer(w.Img_aspiration, {0, 2});
    forms::testing::choose(w.MenuDiag134a_Aide);
    EXPECT_FALSE(w.Img_EntDet.Picture().isNull());
    mesurer(w.Img_EntDet, {4});
    mesurer(w.Img_Ref, {1, 3});
    mesurer(w.Img_SorEva, {5});
    const int apres = etat().PointsActuels;
    forms::testing::choose(w.MenuDiag134a_Aide);
    EXPECT_EQ(etat().PointsActuels, apres) << "no point left to show: nothing charged";
}

TEST_F(Diag134aTest, HelpLineAfterFiftySecondsOfMeasuring) {
    ouvrir(1);
    Diag134a& w = fenetre();
    advance(13);
    advance(49);
    EXPECT_FALSE(w.Label13.Visible());
    advance(1);
    EXPECT_TRUE(w.Label13.Visible());
    EXPECT_EQ(w.Label13.Caption(), "Pour l'aide cliquez sur \" ? \"");
    mesurerTout();
    EXPECT_TRUE(w.Label13.Visible());
    advance(1);
    EXPECT_FALSE(w.Label13.Visible());
}

// Closing ends the sequence; the next opening starts afresh with a new draw.
TEST_F(Diag134aTest, CloseEndsTheSequenceAndNothingIsWrittenWithoutAnswers) {
    ouvrir(1);
    Diag134a& w = fenetre();
    advance(13);
    const QByteArray avant = readFile("Groupes/TEST.KM4");
    forms::testing::choose(w.MenuDiag134a_Fermer);
    EXPECT_FALSE(w.Loaded());
    advance(120);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), avant);
    forms::testing::fixRandom({0.9});
    w.Show();
    EXPECT_FALSE(w.Label1.Visible());
    advance(13);
    EXPECT_EQ(etat().NumeroTirage, 4);
    EXPECT_TRUE(w.Img_aspiration.Enabled());
}

} // namespace
