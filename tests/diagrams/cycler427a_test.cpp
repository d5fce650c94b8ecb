// The cycle tool's window: typing the six values, Valider and Enter, the cycle drawn, the key
// filter, the notices, the readout and the confirmed close.
#include "refrigerants/diagrams/cycler427a.h"

#include "base427a_fixture.h"
#include "common/paths.h"
#include "fluids/fluids.h"
#include "forms/numbers.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/diagrams/tables427a.h"
#include "thermo/mixture.h"
#include "thermo/refrigerant.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace refrigerants;
using forms::testing::expectMsgBox;
using forms::testing::msgBoxes;

class CycleR427ATest : public ::testing::Test {
  protected:
    void SetUp() override {
        common::setProgramFolder(base.dossier());
        QDir(base.dossier()).mkpath("ImTaverno");
        QImage blanc(807, 469, QImage::Format_RGB32);
        blanc.fill(Qt::white);
        ASSERT_TRUE(blanc.save(base.dossier() + "/ImTaverno/R427A.BMP"));
        ASSERT_TRUE(blanc.copy(0, 0, 493, 149).save(base.dossier() + "/ImTaverno/TVQ12 circuit.bmp"));
        // On its own, without the module's frame: a window of its own, activated as one.
        outil().setMDIChild(false);
        outil().Show();
    }
    CycleR427A& outil() { return forms::form<CycleR427A>(); }
    void saisir(const char* pAsp, const char* tAsp, const char* pRef, const char* tRef, const char* tLiq,
                const char* tEvap) {
        CycleR427A& w = outil();
        forms::testing::type(w.P_aspiration, pAsp);
        forms::testing::type(w.T_aspiration, tAsp);
        forms::testing::type(w.P_refoulement, pRef);
        forms::testing::type(w.T_refoulement, tRef);
        forms::testing::type(w.T_entr_detendeur, tLiq);
        forms::testing::type(w.T_sort_evap, tEvap);
    }
    int points() const {
        int n = 0;
        for (const auto& i : forms::form<CycleR427A>().Picture1.items())
            n += i.kind == forms::SurfaceItem::Point;
        return n;
    }
    int lignes() const {
        int n = 0;
        for (const auto& i : forms::form<CycleR427A>().Picture1.items())
            n += i.kind == forms::SurfaceItem::Line;
        return n;
    }

    forms::testing::Session session;
    fixture427a::Base base;
};

TEST_F(CycleR427ATest, ValiderShowsTheStatesAndDrawsTheCycle) {
    CycleR427A& w = outil();
    EXPECT_TRUE(w.L_conseil.Visible());
    saisir("2", "0", "16", "70", "35", "-5");
    forms::testing::click(w.B_Valider);
    EXPECT_TRUE(msgBoxes().empty());
    EXPECT_FALSE(w.L_conseil.Visible());
    EXPECT_EQ(w.Label1.Caption(), "Pression absolue aspiration :      3,1 bar ");
    EXPECT_EQ(w.Label3.Caption(), "Température rosée aspiration :      -10 °C ");
    EXPECT_EQ(w.Label14.Caption(), "Température rosée refoulement :    46 °C ");
    for (forms::Label* l : {&w.Label1, &w.Label3, &w.Label5, &w.Label15, &w.Label14, &w.Label9})
        EXPECT_TRUE(l->Visible());
    EXPECT_EQ(points(), 5);
    EXPECT_EQ(lignes(), 4);
    // The evaporator outlet in blue, at its 5 K of superheat on the suction pressure.
    const forms::SurfaceItem& sortie = w.Picture1.items().back();
    EXPECT_EQ(sortie.color, forms::RGB(0, 0, 255));
    EXPECT_DOUBLE_EQ(sortie.x, fixture427a::enthalpie(-10, 5) + 61);
    EXPECT_DOUBLE_EQ(sortie.y, 450 - fixture427a::hauteur(-10));
    EXPECT_DOUBLE_EQ(w.PointLiquide.x, fixture427a::liquide(35) + 61);

    // Again with the same data, by Enter in a box: the diagram is reloaded, one cycle drawn.
    forms::testing::key(w.T_sort_evap, 13);
    EXPECT_TRUE(msgBoxes().empty());
    EXPECT_EQ(points(), 5);
    EXPECT_EQ(lignes(), 4);
}

TEST_F(CycleR427ATest, KeyFilterRefusesWithItsNotice) {
    CycleR427A& w = outil();
    expectMsgBox(forms::vbOK);
    forms::testing::type(w.P_aspiration, "2a");
    ASSERT_EQ(msgBoxes().size(), 1u);
    EXPECT_EQ(msgBoxes()[0].text, "Utiliser le point et les chiffres.");
    EXPECT_EQ(msgBoxes()[0].title, "KORMILAN");
    EXPECT_EQ(msgBoxes()[0].icon, 0);
    EXPECT_EQ(w.P_aspiration.Text(), "2");
    expectMsgBox(forms::vbOK);
    forms::testing::type(w.T_refoulement, "-");
    EXPECT_EQ(w.T_refoulement.Text(), "");
    forms::testing::type(w.T_aspiration, "-5");
    forms::testing::type(w.P_refoulement, "9,5"); // the comma stands for the point
    EXPECT_EQ(w.T_aspiration.Text(), "-5");
    EXPECT_EQ(w.P_refoulement.Text(), "9,5");
    EXPECT_EQ(msgBoxes().size(), 2u);
}

TEST_F(CycleR427ATest, BadInputGetsANoticeAndLeavesTheDrawing) {
    CycleR427A& w = outil();
    saisir("2", "0", "16", "70", "35", "-5");
    forms::testing::click(w.B_Valider);
    ASSERT_EQ(points(), 5);
    // An emptied box is missing data, not 0 bar.
    forms::testing::key(w.P_refoulement, 8);
    forms::testing::key(w.P_refoulement, 8);
    EXPECT_EQ(w.P_refoulement.Text(), "");
    expectMsgBox(forms::vbOK);
    forms::testing::click(w.B_Valider);
    EXPECT_EQ(msgBoxes().back().text, "Manque de données.");
    EXPECT_EQ(points(), 5) << "the last cycle stays";
    // A pressure under the diagram.
    forms::testing::type(w.P_refoulement, "16");
    w.P_aspiration.setText("0.4");
    expectMsgBox(forms::vbOK);
    forms::testing::click(w.B_Valider);
    EXPECT_EQ(msgBoxes().back().text, avis427A::pressionAspiration);
    // The database gone.
    w.P_aspiration.setText("2");
    ASSERT_TRUE(QFile::remove(base.chemin()));
    expectMsgBox(forms::vbOK);
    forms::testing::click(w.B_Valider);
    EXPECT_EQ(msgBoxes().back().text, avis427A::base);
    EXPECT_EQ(points(), 5);
    EXPECT_FALSE(QFile::exists(base.chemin())) << "never created";
}

// The pointer's position comes in the diagram's own units (plot units).
TEST_F(CycleR427ATest, ReadoutUnderThePointer) {
    CycleR427A& w = outil();
    EXPECT_EQ(w.L_Pression.Caption(), "Pression");
    w.Picture1_MouseMove(400.5, 450 - 407);
    EXPECT_EQ(w.L_Pression.Caption(), "P = 60 bar");
    EXPECT_EQ(w.L_Enthalpie.Caption(), "h = 339 kJ/kg");
    // Between two pairs of the scale: about 59 bar, where its band once read 51,39.
    w.Picture1_MouseMove(200, 450 - 406);
    EXPECT_TRUE(w.L_Pression.Caption().startsWith("P = 59,")) << w.L_Pression.Caption().toStdString();
}

// The readout reads the pixel under the pointer at its centre, as the module's other charts do, at
// both sizes: along a row and down a column of the chart, every pixel shows the reading of the point
// half a pixel right of and below its corner (read at the corner, a pixel drawn for a state reads a
// kJ/kg or a band lower than the state).
TEST_F(CycleR427ATest, TheReadoutReadsEveryPixelAtItsCentre) {
    for (const double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << tpp << " twips a pixel");
        outil().Unload();
        forms::screen().setTwipsPerPixel(tpp);
        outil().setMDIChild(false);
        outil().Show();
        CycleR427A& w = outil();
        QWidget* area = forms::testing::clientArea(w.Picture1);
        const forms::ScaleUnits s = w.Picture1.scale();
        auto survoler = [&](int x, int y) {
            QTest::mouseMove(area->window()->windowHandle(), area->mapTo(area->window(), QPoint(x, y)));
        };
        auto libre = [&](int x, int y) { return area->childAt(x, y) == nullptr; };
        const int ligne = area->height() * 2 / 3, colonne = area->width() * 2 / 3;
        int lus = 0;
        for (int x = 0; x < area->width(); ++x) {
            if (!libre(x, ligne)) continue;
            survoler(x, ligne);
            const int h = int(std::floor(s.fromTwipsX((x + 0.5) * tpp))) - 61;
            ASSERT_EQ(w.L_Enthalpie.Caption(), "h = " + QString::number(h) + " kJ/kg") << "pixel " << x;
            ++lus;
        }
        const int rangees =
            std::min(area->height(), area->window()->height() - area->mapTo(area->window(), QPoint()).y());
        for (int y = 0; y < rangees; ++y) {
            if (!libre(colonne, y)) continue;
            survoler(colonne, y);
            const float p = PressionCurseur(static_cast<float>(450 - s.fromTwipsY((y + 0.5) * tpp)));
            ASSERT_EQ(w.L_Pression.Caption(), "P = " + forms::StrSingle(p) + " bar") << "row " << y;
            ++lus;
        }
        EXPECT_GT(lus, area->width() / 2);
    }
}

TEST_F(CycleR427ATest, FermerAsksAndTheNextOpeningStartsEmpty) {
    CycleR427A& w = outil();
    saisir("2", "0", "16", "70", "35", "-5");
    forms::testing::click(w.B_Valider);
    expectMsgBox(forms::vbNo);
    forms::testing::choose(w.MenuFermer);
    EXPECT_TRUE(w.Visible());
    const forms::MsgBoxRecord& q = msgBoxes().back();
    EXPECT_EQ(q.text, "Souhaitez-vous fermer ?");
    EXPECT_EQ(q.title, "KORMILAN");
    EXPECT_EQ(q.buttons, forms::vbYesNo);
    EXPECT_EQ(q.icon, 0);
    EXPECT_EQ(q.defaultButton, 1);
    expectMsgBox(forms::vbYes);
    forms::testing::choose(w.MenuFermer);
    EXPECT_FALSE(w.Visible());
    outil().Show();
    EXPECT_EQ(w.P_aspiration.Text(), "");
    EXPECT_FALSE(w.Label1.Visible());
    EXPECT_EQ(points(), 0);
}

} // namespace

namespace {

// The diagram as the build draws it, with its pressure scale printed along the left edge: the
// readout's grey box in the top left corner leaves the figures of 60 bar (height 407) visible.
TEST_F(CycleR427ATest, TheReadoutBoxLeavesThePressureScaleVisible) {
    CycleR427A& w = outil();
    const QString dessin = base.dossier() + "/ImTaverno/R427A.BMP";
    QFile::remove(dessin);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/R427A.BMP"), dessin));
    w.Picture1.setPictureFile(dessin);
    const QImage diagramme(dessin);
    QWidget* zone = forms::testing::clientArea(w.Picture1);
    const QImage vu = zone->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int y60 = static_cast<int>((450.0 - 407) / 450 * zone->height());
    auto sombre = [](QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 110; };
    int chiffres = 0, caches = 0;
    for (int y = y60 - 8; y <= y60 + 8; ++y)
        for (int x = 0; x < 30; ++x)
            if (sombre(diagramme.pixelColor(x, y))) {
                ++chiffres;
                caches += !sombre(vu.pixelColor(x, y));
            }
    ASSERT_GT(chiffres, 10) << "the figures 60 are printed at the left edge";
    EXPECT_EQ(caches, 0) << "of " << chiffres << " dark pixels of the figures";
}

// The top of the R427A dome (85,5 °C, 44 bar) on the tool's continuous scale: on the chart the
// build draws, the pointer over any dome pixel in the rows that read 40,3 bar or more reads a state of
// the dome: a pressure that the blend's bubble or dew line reaches, within the three rows its pen and
// its cap cover (4,5 % up there),
// and there, within a pen's width, its enthalpy; or the closing of the dome over the last tenths of
// a kelvin its equations leave out, between the two branches' ends at 85 degC. The dome rises to
// 44 bar, give or take those rows. Nor does an isotherm run level anywhere up
// there: over any isotherm pixel in the rows that read 45 to 60 bar, over the dome, the pointer reads a state
// of one of the drawn isotherms (-50 to 180 °C). At both sizes; the states from the blend's equations.
TEST(CycleR427ADiagramme, EveryDomeAndIsothermPixelAtTheTopReadsAStateOfItsLine) {
    const thermo::Mixture blend = thermo::Mixture::load(SOURCE_DIR "/data/refprops", "R427A");
    struct Etat {
        double p, h;
    };
    std::vector<std::vector<Etat>> branches(2); // bubble, dew: every tenth of a kelvin to 85 degC
    for (int i = 0; i <= 150; ++i) {
        const double T = 273.15 + 70 + i / 10.0;
        branches[0].push_back({blend.bubbleT(T).state.p, blend.bubbleT(T).state.h});
        branches[1].push_back({blend.dewT(T).state.p, blend.dewT(T).state.h});
    }
    // Whether (p, h) lies within a row or two and a pen's width of a state of the dome.
    auto surLeDome = [&](double p, double h) {
        for (const auto& b : branches)
            for (std::size_t i = 1; i < b.size(); ++i)
                for (int k = 0; k <= 10; ++k) {
                    const double f = k / 10.0, ps = b[i - 1].p + f * (b[i].p - b[i - 1].p),
                                 hs = b[i - 1].h + f * (b[i].h - b[i - 1].h);
                    if (std::abs(ps - p) <= 0.045 * p && std::abs(hs - h) <= 2.5) return true;
                }
        const Etat bulle = branches[0].back(), rosee = branches[1].back();
        return p >= std::min(bulle.p, rosee.p) * 0.955 && p <= std::max(bulle.p, rosee.p) * 1.045 &&
               h >= bulle.h - 2.5 && h <= rosee.h + 2.5;
    };
    // Whether (p, h) lies within a row or two and a pen's width of a state of a drawn isotherm; the
    // isotherms' enthalpies at each pressure read, computed once.
    const thermo::Refrigerant r =
        thermo::openRefrigerant(fluids::fluid("R427A"), SOURCE_DIR "/data/refprops");
    std::map<double, std::vector<double>> isothermes;
    auto surUneIsotherme = [&](double p, double h) {
        auto& hs = isothermes[p];
        if (hs.empty())
            for (double tc = -50; tc <= 180; tc += 10)
                for (int k = -5; k <= 5; ++k)
                    hs.push_back(r.stable(p * (1 + 0.006 * k), 273.15 + tc).h);
        return std::any_of(hs.begin(), hs.end(), [&](double hi) { return std::abs(hi - h) <= 3; });
    };
    auto lu = [](const forms::Label& l, const char* avant, const char* apres) {
        QString t = l.Caption();
        return t.remove(avant).remove(apres).replace(',', '.').toDouble();
    };
    for (const auto& [tpp, fichier] : {std::pair{15.0, "R427A.BMP"}, {12.0, "R427A_125.BMP"}}) {
        SCOPED_TRACE(fichier);
        forms::testing::Session session;
        forms::screen().setTwipsPerPixel(tpp);
        QTemporaryDir dossier;
        QDir(dossier.path()).mkpath("ImTaverno");
        for (const char* f : {"R427A.BMP", "R427A_125.BMP", "TVQ12 circuit.bmp", "TVQ12circuit_125.bmp"})
            QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/") + f, dossier.path() + "/ImTaverno/" + f);
        common::setProgramFolder(dossier.path());
        CycleR427A& w = forms::form<CycleR427A>();
        w.setMDIChild(false);
        w.Show();
        const QImage img(dossier.path() + "/ImTaverno/" + fichier);
        ASSERT_FALSE(img.isNull());
        const QPointF coin = w.Picture1.pixelsAt(126, 0); // the picture's top left corner
        int lus = 0;
        double plusHaute = 0;
        int isothermesLues = 0;
        for (int y = 0; y < img.height() / 3; ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                const bool dome = c.blue() > 100 && c.red() < 90 && c.green() < 90;
                const bool rouge = c.red() - c.green() > 40 && c.red() - c.blue() > 40;
                if (!dome && !rouge) continue;
                const QPointF u = w.Picture1.mouseUnits(coin + QPointF(x, y));
                w.Picture1_MouseMove(u.x(), u.y());
                const double p = lu(w.L_Pression, "P = ", " bar"), h = lu(w.L_Enthalpie, "h = ", " kJ/kg");
                if (dome && p >= 40.3) {
                    ++lus;
                    plusHaute = std::max(plusHaute, p);
                    EXPECT_TRUE(surLeDome(p, h))
                        << "dome pixel " << x << ", " << y << " reads " << p << " bar, " << h << " kJ/kg";
                }
                if (rouge && p >= 45 && p <= 60) {
                    ++isothermesLues;
                    EXPECT_TRUE(surUneIsotherme(p, h))
                        << "isotherm pixel " << x << ", " << y << " reads " << p << " bar, " << h << " kJ/kg";
                }
            }
        EXPECT_GT(lus, 10);
        EXPECT_GT(isothermesLues, 10);
        EXPECT_GE(plusHaute, 43);
        EXPECT_LE(plusHaute, 44 * 1.045);
    }
}

} // namespace
