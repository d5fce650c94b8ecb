// The R134a diagram exercise on the virtual clock: the measuring phase, the four traced points,
// their judging and corrections, the help, the close that ends the sequence, and the attempt
// stored in the trainee's record.
#include "diagrams/chart_pixels.h"
#include "diagrams/etats134a.h"
#include "refrigerants/diagrams/diag134a.h"

#include "fluids/scale.h"
#include "forms/numbers.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/refrigerants_fixture.h"
#include "support/pointer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using namespace refrigerants;
using forms::testing::advance;
using forms::testing::click;

// The pointer over a pixel of the diagram, through the window system, as a trainee's mouse.
void survoler(forms::Container& c, std::pair<int, int> px) {
    QWidget* area = forms::testing::clientArea(c);
    QWidget* top = area->window();
    QTest::mouseMove(top->windowHandle(), area->mapTo(top, QPoint(px.first, px.second)));
}

class Diag134aTest : public RefrigerantsTest {
  protected:
    void ouvrir(int scenarioTire, const QString& diagramme = QStringLiteral("DiagR134a.JPG")) {
        startWith(groupBytes(100, 200, kDiag134a, 0, 0, 0));
        ASSERT_TRUE(ModFluide::LirePilote());
        etat().NomDiagramme = diagramme;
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
        // Clicked on the rows where the chart draws the measured pressures.
        const ScenarioR134a& dessine = scenarioR134a(n);
        const double y[4] = {dessine.y1, dessine.y2, dessine.y2, dessine.y1};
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
                const auto [cx, cy] = pixelCorner(w.Picture1, x, y[k - 1]);
                pointTo(w.Picture1, cx, cy);
                forms::testing::clickPoint(w.Picture1, cx, cy);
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

// The readout reads the pixel under the pointer at its centre, at both sizes: along a row and down
// a column of the box, every pixel shows the reading of the point half a pixel right of and below
// its corner (from a third of a pixel, or from the corner, some pixels read as the one beside them).
TEST_F(Diag134aTest, TheReadoutReadsEveryPixelAtItsCentre) {
    for (const double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << tpp << " twips a pixel");
        forms::screen().setTwipsPerPixel(tpp);
        ouvrir(1);
        Diag134a& w = fenetre();
        const QWidget* area = forms::testing::clientArea(w.Picture1);
        const forms::ScaleUnits s = w.Picture1.scale();
        auto centre = [&](int x, int y) {
            return LireDiagramme(s.fromTwipsX((x + 0.5) * tpp), s.fromTwipsY((y + 0.5) * tpp));
        };
        const int ligne = area->height() / 2, colonne = area->width() / 2;
        // The box's lowest rows lie below the window's edge, where no pointer reaches.
        const int rangees =
            std::min(area->height(), area->window()->height() - area->mapTo(area->window(), QPoint()).y());
        for (int x = 0; x < area->width(); ++x) {
            survoler(w.Picture1, {x, ligne});
            ASSERT_EQ(w.L_Enthalpie.Caption(),
                      "h = " + QString::number(centre(x, ligne).enthalpie) + " kJ/kg")
                << "pixel " << x;
        }
        for (int y = 0; y < rangees; ++y) {
            survoler(w.Picture1, {colonne, y});
            ASSERT_EQ(w.L_Pression.Caption(), "P = " + forms::StrSingle(centre(colonne, y).pression) + " bar")
                << "row " << y;
        }
        w.Unload();
    }
}

// Every pressure line of the chart's grid reads its own pressure through the readout, at both
// sizes: over each of its pixels clear of the box's labels, the readout shows the line's value, or,
// where one row spans more than the readout's tenth, no more than the row over it shows less a
// tenth (the 2 bar line once read "1,9 bar" on half its width, smoothed over the row under its
// height; the band table read the "15" line 15,9 bar).
TEST_F(Diag134aTest, EveryGridLineReadsItsPressure) {
    const fluids::DiagramScale echelle = fluids::r134aScale();
    for (const auto& [tpp, fichier] : {std::pair{15.0, "DiagR134a.JPG"}, {12.0, "DiagR134a_125.BMP"}}) {
        SCOPED_TRACE(fichier);
        forms::screen().setTwipsPerPixel(tpp);
        const QImage chart(QStringLiteral(PROGRAM_DIR "/ImTaverno/") + fichier);
        ASSERT_FALSE(chart.isNull());
        ouvrir(1);
        Diag134a& w = fenetre();
        const QWidget* area = forms::testing::clientArea(w.Picture1);
        const double hauteur = (5800 - 4 * tpp) / tpp;
        auto gris = [&](int x, int y) {
            const QColor c = chart.pixelColor(x, y);
            return std::abs(c.red() - c.green()) <= 8 && std::abs(c.green() - c.blue()) <= 8 &&
                   c.red() >= 150 && c.red() <= 215;
        };
        auto lu = [&](int x, int y) {
            survoler(w.Picture1, {x, y});
            return w.L_Pression.Caption().remove("P = ").remove(" bar").replace(',', '.').toDouble();
        };
        int lus = 0;
        for (const double p :
             {0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 15.0, 20.0, 25.0, 30.0}) {
            const double y = (echelle.hy - echelle.heightFor(p)) / echelle.hy * hauteur;
            for (int rangee = int(std::floor(y)) - 1; rangee <= int(std::floor(y)) + 1; ++rangee)
                for (int x = 60; x + 3 < std::min(chart.width(), area->width()); x += 5) {
                    bool ligne = true; // a horizontal run of the grid's grey, not a sloping line's edge
                    for (int d = -3; d <= 3 && ligne; ++d)
                        ligne = gris(x + d, rangee);
                    if (!ligne || area->childAt(x, rangee)) continue;
                    const double dessus = lu(x, rangee - 1), lue = lu(x, rangee);
                    ++lus;
                    EXPECT_GE(lue, p - 1e-4) << "the " << p << " bar line at pixel " << x << ", " << rangee;
                    EXPECT_LE(lue, std::max(p, dessus - 0.1) + 1e-4)
                        << "the " << p << " bar line at pixel " << x << ", " << rangee;
                }
        }
        EXPECT_GT(lus, 100);
        w.Unload();
    }
}

// ---- The chart at the pixel ----

using Pixels = std::set<std::pair<int, int>>; // (x, y) in the diagram box's client area

// The pixels of the run of `couleur` on row y nearest to x (within `portee` pixels), or none.
Pixels surLaLigne(const QImage& img, int y, double x, int portee, bool (*couleur)(const QColor&)) {
    const auto [a, b] = course(img, y, x, portee, couleur);
    Pixels r;
    for (int xi = a; xi <= b; ++xi)
        r.insert({xi, y});
    return r;
}

class Diag134aPixels : public Diag134aTest {
  protected:
    // At a size of the screen: the chart of that size, the four scenarios one after the other.
    void verifier(double twipsParPixel, const QString& diagramme) {
        forms::screen().setTwipsPerPixel(twipsParPixel);
        const QImage chart(QString(PROGRAM_DIR) + "/ImTaverno/" + diagramme);
        ASSERT_FALSE(chart.isNull());
        QDir(folder.path()).mkpath(QStringLiteral("ImTaverno"));
        ASSERT_TRUE(QFile::copy(QString(PROGRAM_DIR) + "/ImTaverno/" + diagramme,
                                folder.path() + "/ImTaverno/" + diagramme));
        const fluids::DiagramScale echelle = fluids::r134aScale();
        // The client extent the chart fills, a fractional number of pixels.
        const double largeur = (7600 - 4 * twipsParPixel) / twipsParPixel,
                     hauteur = (5800 - 4 * twipsParPixel) / twipsParPixel;
        auto px = [&](double h) { return (echelle.xFor(h) - echelle.x0) / echelle.wx * largeur; };
        auto py = [&](double p) { return (echelle.hy - echelle.heightFor(p)) / echelle.hy * hauteur; };
        const thermo::Fluid& r134a = fluid("R134a");
        bool premiere = true;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << diagramme.toStdString() << ", scenario " << n);
            const Scenario134a& m = kScenarios134a[n - 1];
            const Etats134a e = etats134a(m);
            const double pressions[4] = {m.aspiration + 1, m.refoulement + 1, m.refoulement + 1,
                                         m.aspiration + 1};
            const double temperatures[4] = {m.tAspiration, m.tRefoulement, m.tLiquide, std::nan("")};
            // Where the chart draws the states' pressures, box scale: the trainee clicks there.
            const double y[4] = {
                echelle.hy - echelle.heightFor(pressions[0]), echelle.hy - echelle.heightFor(pressions[1]),
                echelle.hy - echelle.heightFor(pressions[2]), echelle.hy - echelle.heightFor(pressions[3])};
            auto ouvrirScenario = [&] {
                if (premiere) {
                    ouvrir(n, diagramme);
                    premiere = false;
                } else {
                    forms::testing::fixRandom({(n - 0.5) / 4.0});
                    etat().NomDiagramme = diagramme;
                    fenetre().Show();
                }
                advance(13);
                mesurerTout();
            };
            auto attendreClic = [&] {
                for (int s = 0; s < 120 && !fenetre().clicAttendu; ++s)
                    advance(0.5);
                ASSERT_TRUE(fenetre().clicAttendu);
            };
            // The corrected dots, as the exercise draws each after its point is judged.
            ouvrirScenario();
            std::array<Pixels, 4> points;
            Pixels verts;
            QImage dessin; // the picture with the four dots and the cycle's lines
            for (int k = 1; k <= 4; ++k) {
                attendreClic();
                const auto [cx, cy] = pixelCorner(fenetre().Picture1, e.points[k - 1], y[k - 1]);
                pointTo(fenetre().Picture1, cx, cy);
                forms::testing::clickPoint(fenetre().Picture1, cx, cy);
                advance(4);
                const QImage vue = forms::testing::clientArea(fenetre().Picture1)->grab().toImage();
                Pixels maintenant;
                for (int yi = 0; yi < vue.height(); ++yi)
                    for (int xi = 0; xi < vue.width(); ++xi)
                        if (vue.pixelColor(xi, yi) == QColor(0, 192, 0)) maintenant.insert({xi, yi});
                for (const auto& p : maintenant)
                    if (!verts.count(p)) points[k - 1].insert(p);
                verts = maintenant;
                dessin = vue;
                EXPECT_GE(points[k - 1].size(), 20u) << "the corrected dot of point " << k;
                // Drawn 6 pixels wide: 6 across and 6 down.
                int gauche = INT_MAX, droite = INT_MIN, haut = INT_MAX, bas = INT_MIN;
                for (const auto& [xi, yi] : points[k - 1])
                    gauche = std::min(gauche, xi), droite = std::max(droite, xi), haut = std::min(haut, yi),
                    bas = std::max(bas, yi);
                EXPECT_EQ(droite - gauche + 1, 6) << "the corrected dot of point " << k;
                EXPECT_EQ(bas - haut + 1, 6) << "the corrected dot of point " << k;
                // On the state as the chart draws it, within the half pixel its corner rounds to.
                EXPECT_NEAR((gauche + droite + 1) / 2.0, px(e.points[k - 1]), 0.5 + 1e-9)
                    << "the corrected dot of point " << k;
                EXPECT_NEAR((haut + bas + 1) / 2.0, py(pressions[k - 1]), 0.5 + 1e-9)
                    << "the corrected dot of point " << k;
            }
            forms::testing::choose(fenetre().MenuDiag134a_Fermer);
            // The isotherm where it crosses the isobar, on the rows the isobar's line touches; and
            // the saturation line beside the state, on every row around it.
            std::array<Pixels, 4> saturation, isothermes;
            for (int k = 1; k <= 4; ++k) {
                const double yi = py(pressions[k - 1]);
                const double t = temperatures[k - 1];
                if (std::fmod(t, 10) == 0) { // the chart draws an isotherm every 10 K
                    // (On one of its two rows it may cross another line, whose colour the JPEG
                    // picture mixes with its own.)
                    for (int r = int(std::floor(yi - 0.5)); r <= int(std::floor(yi + 0.5)); ++r) {
                        const Pixels c = surLaLigne(chart, r, px(e.points[k - 1]), 4, rougeIsotherme);
                        isothermes[k - 1].insert(c.begin(), c.end());
                    }
                    EXPECT_FALSE(isothermes[k - 1].empty()) << "no isotherm drawn at point " << k;
                }
                if (k == 4) continue;
                for (int r = int(yi) - 12; r <= int(yi) + 12; ++r) {
                    const double p = echelle.pressureAt(echelle.hy - (r + 0.5) / hauteur * echelle.hy);
                    const thermo::Saturation sat = r134a.saturationP(p);
                    const double h = k == 3 ? sat.liquid.h : sat.vapour.h;
                    const Pixels c = surLaLigne(chart, r, px(h), 4, bleuDome);
                    saturation[k - 1].insert(c.begin(), c.end());
                }
                EXPECT_FALSE(saturation[k - 1].empty()) << "no saturation line beside point " << k;
            }
            // Every pixel hovered with the readout live, judged as a click there would be.
            ouvrirScenario();
            attendreClic();
            Diag134a& w = fenetre();
            for (int k = 1; k <= 4; ++k) {
                for (const auto& p : points[k - 1]) {
                    survoler(w.Picture1, p);
                    const Jugement j = w.juger(k);
                    EXPECT_EQ(j.points, 10)
                        << "point " << k << " drawn at pixel " << p.first << ", " << p.second << " reads "
                        << w.derniereLecture.pression << " bar, " << w.derniereLecture.enthalpie << " kJ/kg";
                }
                // Just outside the dot as drawn, the dot accepts nothing: each pixel of the ring
                // round it is judged by its reading alone (save where a line of the cycle drawn
                // over the dot leaves it unknown whether the dot lies beneath).
                for (const auto& [x, y] : points[k - 1])
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy) {
                            const std::pair<int, int> p{x + dx, y + dy};
                            const QColor c = dessin.pixelColor(p.first, p.second);
                            if (std::any_of(points.begin(), points.end(),
                                            [&](const Pixels& dot) { return dot.count(p); }) ||
                                (c.red() > 180 && c.green() > 170 && c.blue() < c.red() - 60))
                                continue;
                            survoler(w.Picture1, p);
                            EXPECT_EQ(w.juger(k).points,
                                      JugerPoint(w.scenario, k, w.derniereLecture, false).points)
                                << "point " << k << ": pixel " << p.first << ", " << p.second
                                << " beside the dot reads " << w.derniereLecture.pression << " bar, "
                                << w.derniereLecture.enthalpie << " kJ/kg";
                        }
                // The chart's own crossing reads as drawn, its pressure within the tenth each
                // side that the pressure test accepts, or, where a row spans more, the row's (its
                // two rows never read more than two tenths off).
                for (const auto& p : isothermes[k - 1]) {
                    survoler(w.Picture1, p);
                    const Jugement j = w.juger(k);
                    EXPECT_EQ(j.points, 10) << "point " << k << ", its isotherm at pixel " << p.first << ", "
                                            << p.second << " reads " << w.derniereLecture.pression << " bar, "
                                            << w.derniereLecture.enthalpie << " kJ/kg";
                    EXPECT_LE(std::abs(std::lround(w.derniereLecture.pression * 10) -
                                       std::lround(pressions[k - 1] * 10)),
                              2)
                        << "point " << k << ", its isotherm at pixel " << p.first << ", " << p.second
                        << " reads " << w.derniereLecture.pression << " bar";
                }
                for (const auto& p : saturation[k - 1]) {
                    survoler(w.Picture1, p);
                    const Jugement j = w.juger(k);
                    EXPECT_EQ(j.points, 0) << "point " << k << ": the saturation line at pixel " << p.first
                                           << ", " << p.second << " reads " << w.derniereLecture.pression
                                           << " bar, " << w.derniereLecture.enthalpie << " kJ/kg";
                }
            }
            forms::testing::choose(w.MenuDiag134a_Fermer);
        }
    }
};

TEST_F(Diag134aPixels, EveryPixelDrawnForAPointScoresAndNoneOfTheSaturationLineAt100) {
    verifier(15, QStringLiteral("DiagR134a.JPG"));
}

TEST_F(Diag134aPixels, EveryPixelDrawnForAPointScoresAndNoneOfTheSaturationLineAt125) {
    verifier(12, QStringLiteral("DiagR134a_125.BMP"));
}

} // namespace
