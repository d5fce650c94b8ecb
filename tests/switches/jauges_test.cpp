// The gauges of the high-pressure test, tick by tick: the five-tick flicker, the rise of 0.1 degC a
// tick reading the drawn fluid's saturation table, the low pressure's creep, the trip, and the
// fallback when the table gives nothing usable.
#include "switches_fixture.h"

#include "support/refprops.h"

#include <QFile>
#include <cmath>
#include <string_view>

using installation::PressHP;

namespace {

struct JaugesTest : SwitchTest {
    // The test window alone, loaded, its gauges set as the mount and the fault leave them, the
    // next tick the first of a flicker cycle.
    PressHP& monter(double tk, int coupure, const QString& fluide = QStringLiteral("R404A")) {
        PressHP& w = hp();
        w.Show();
        w.Jauges.NomFluide = fluide;
        w.Jauges.TempCondensation = tk;
        w.Jauges.PressionHP = 14.096;
        w.Jauges.PressionBP = 3.4f;
        w.Jauges.CompteurTic = 5;
        w.Jauges.CoupureTiree = static_cast<qint16>(coupure);
        w.Jauges.MonteeHP = true;
        w.T_HPetBP.setInterval(PressHP::kIntervalleMontee);
        return w;
    }
};

// The gauges' model with no window at all: the fault of each variant, the cut-out drawn over its
// whole range, the rise reading the fluid's table, and the trip on the first tick above the cut-out,
// after which the readings only flicker.
TEST_F(JaugesTest, TheModelRisesAndTripsWithoutAWindow) {
    using P = installation::JaugesHP::Panne;
    EXPECT_EQ(installation::JaugesHP::panneDeLaVariante(1), P::CondenseurObture);
    EXPECT_EQ(installation::JaugesHP::panneDeLaVariante(2), P::VentilateurArrete);
    EXPECT_EQ(installation::JaugesHP::panneDeLaVariante(3), P::CondenseurObture);
    EXPECT_EQ(installation::JaugesHP::coupureTiree(0.0), 35);
    EXPECT_EQ(installation::JaugesHP::coupureTiree(0.999999), 60);

    installation::JaugesHP j;
    j.NomFluide = QStringLiteral("R404A");
    j.TempCondensation = 29.82;
    j.PressionHP = 14.096;
    j.PressionBP = 3.4f;
    j.CompteurTic = 5;
    EXPECT_FALSE(j.tic()); // no fault yet: tick 1 of the flicker only
    EXPECT_NEAR(j.TempCondensation, 29.83, 1e-9);
    EXPECT_NEAR(j.PressionHP, 14.106, 1e-9);
    j.declencher(P::VentilateurArrete, 30);
    EXPECT_EQ(j.panne, P::VentilateurArrete);
    EXPECT_FALSE(j.tic()); // 29.93
    EXPECT_EQ(j.NumEnregSat, 3029);
    EXPECT_DOUBLE_EQ(j.PressionHP, pression(3029));
    EXPECT_TRUE(j.tic()); // 30.02 > 30
    EXPECT_FALSE(j.MonteeHP);
    const double tk = j.TempCondensation;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(j.tic());
    EXPECT_NEAR(j.TempCondensation, tk, 1e-9);
}

TEST_F(JaugesTest, TheHighPressureRisesAlongTheTableTickByTick) {
    PressHP& w = monter(30.0, 60);
    // Tk after each tick: + 0.1, + 0.01 at tick 1 and - 0.01 at tick 3 of the cycle; the record is
    // (Tk + 273) x 10 to the nearest; the low pressure flickers at ticks 2 and 4 and gains 0.01 at
    // the sixth rising tick.
    struct T {
        double tk;
        int record;
        const char* bp;
    };
    const T kTics[] = {{30.11, 3031, "3,40B"}, {30.21, 3032, "3,41B"}, {30.30, 3033, "3,41B"},
                       {30.40, 3034, "3,40B"}, {30.50, 3035, "3,40B"}, {30.61, 3036, "3,41B"},
                       {30.71, 3037, "3,42B"}};
    for (const T& t : kTics) {
        SCOPED_TRACE(t.record);
        ft::advance(0.3);
        EXPECT_NEAR(w.Jauges.TempCondensation, t.tk, 1e-9);
        EXPECT_EQ(w.Jauges.NumEnregSat, t.record);
        EXPECT_DOUBLE_EQ(w.Jauges.PressionHP, pression(t.record));
        EXPECT_EQ(w.TexteHP, forms::Str(pression(t.record)));
        EXPECT_EQ(w.TexteBP.isEmpty(), false);
        EXPECT_EQ(forms::Format(forms::Val(w.TexteBP), QStringLiteral("0.00")) + u'B',
                  QString::fromUtf8(t.bp));
    }
    EXPECT_TRUE(w.Jauges.MonteeHP);
}

// The gauges' captions follow the fluid's own table (each fluid has one, the same layout).
TEST_F(JaugesTest, EachFluidReadsItsOwnTable) {
    ecrireTable(installation::fichierSaturation(QStringLiteral("R134a")), 3400,
                [](int n) { return 5.0 + n / 1000.0; });
    run([&] {
        PressHP& w = monter(30.0, 60, QStringLiteral("R134a"));
        ft::advance(0.3);
        EXPECT_DOUBLE_EQ(w.Jauges.PressionHP, 5.0 + 3031 / 1000.0);
        EXPECT_EQ(main().L_HP.Caption(), QStringLiteral("8,03B"));
        EXPECT_EQ(main().L_Tk.Caption(), QStringLiteral("30,1°C"));
        ft::closeBox(w);
    });
}

TEST_F(JaugesTest, TheSwitchTripsOnTheFirstTickAboveTheCutOut) {
    run([&] {
        PressHP& w = monter(29.72, 30);
        w.Hide();
        main().L_messHP.setVisible(true);
        const int beeps = ft::beeps();
        ft::advance(0.3); // 29.83
        ft::advance(0.3); // 29.93
        EXPECT_TRUE(w.Jauges.MonteeHP);
        EXPECT_FALSE(w.Visible());
        ft::advance(0.3); // 30.02
        EXPECT_FALSE(w.Jauges.MonteeHP);
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(main().L_messHP.Visible());
        EXPECT_EQ(e().VoyantActif, 0);
        EXPECT_EQ(ft::beeps(), beeps + 1);
        // The table was read on the tripping tick too.
        EXPECT_DOUBLE_EQ(w.Jauges.PressionHP, pression(3030));
        // After the trip the readings only flicker.
        const double tk = w.Jauges.TempCondensation;
        for (int i = 0; i < 5; ++i)
            ft::advance(0.3);
        EXPECT_NEAR(w.Jauges.TempCondensation, tk, 1e-9);
        EXPECT_EQ(main().L_Tk.Caption(), QStringLiteral("30,0°C"));
        ft::closeBox(w);
    });
}

// What a technician's manometer reads: the saturation pressure less the standard atmosphere, for
// every fluid the test draws, at the mount (30 °C) and at the cut-out, with the tables the build
// ships. The references: R134a and R22 at 30 °C from the published tables, elsewhere their
// equations of state; R404A on its dew line from its published equation (Lemmon, Int. J.
// Thermophys. 24, 2003: dew pressure p = pc exp(Tc / T x sum N theta^t)).
double rosee404A(double kelvin) {
    const double Tc = 345.27, pc = 37.348, theta = 1 - kelvin / Tc;
    const double N[] = {-0.00026863, -6.5757, -4.1802, -7.9102}, t[] = {0.1, 0.972, 3.8, 9.0};
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += N[i] * std::pow(theta, t[i]);
    return pc * std::exp(Tc / kelvin * sum);
}

double saturation(const char* fluide, double celsius) {
    if (std::string_view(fluide) == "R404A") return rosee404A(celsius + 273.15);
    if (celsius == 30) return std::string_view(fluide) == "R134a" ? 7.7020 : 11.919;
    return fluid(fluide).saturationT(celsius + 273.15).liquid.p;
}

struct Manometre {
    int variante; // of the draw at the mount
    const char* fluide;
    int coupure;
};
void PrintTo(const Manometre& m, std::ostream* os) {
    *os << m.fluide << " " << m.coupure;
}
struct Manometres : JaugesTest, ::testing::WithParamInterface<Manometre> {};

TEST_P(Manometres, ReadTheSaturationPressureAboveTheAtmosphere) {
    const Manometre& c = GetParam();
    for (const char* table : {"sat134a.kor", "sat404a.kor", "sat22.kor"}) {
        QFile shipped(QStringLiteral(PROGRAM_DIR "/") + QLatin1String(table));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << table;
        writeFile(QLatin1String(table), shipped.readAll());
    }
    bool coupe = false;
    ouvrir(tiragesJusquAuReglage(c.variante, c.coupure), [&] {
        for (const std::vector<int>& b : std::vector<std::vector<int>>{{5}, {1, 3}, {1, 4}})
            repondre(b);
        hp().T_HPetBP.setEnabled(false); // the mount's own reading, before any flicker
        repondre({4});
        ASSERT_EQ(hp().Jauges.NomFluide, QLatin1String(c.fluide));
        EXPECT_NEAR(hp().Jauges.PressionHP, saturation(c.fluide, 30) - kAtmosphere, 0.01);
        hp().T_HPetBP.setEnabled(true);
        for (const std::vector<int>& b : std::vector<std::vector<int>>{{3}, {4}, {5}})
            repondre(b);
        attendreCoupure();
        // The tripping tick read the record of its condensing temperature (n / 10 - 273 °C).
        const double celsius = hp().Jauges.NumEnregSat / 10.0 - 273;
        EXPECT_NEAR(celsius, c.coupure, 0.15);
        EXPECT_NEAR(hp().Jauges.PressionHP, saturation(c.fluide, celsius) - kAtmosphere, 0.01);
        coupe = true;
    });
    EXPECT_TRUE(coupe);
}
INSTANTIATE_TEST_SUITE_P(Fluides, Manometres,
                         ::testing::Values(Manometre{1, "R134a", 35}, Manometre{1, "R134a", 60},
                                           Manometre{2, "R404A", 35}, Manometre{2, "R404A", 60},
                                           Manometre{3, "R22", 35}, Manometre{3, "R22", 60}));

// A table value outside 3.0 to 40.0 bar, bounds included, is not taken: the pressure gains 0.02.
TEST_F(JaugesTest, AnUnusableTableValueGivesTheFallbackStep) {
    struct C {
        const char* nom;
        double valeur;  // at every record; < 0: no table; > 1000: a table too short
        double attendu; // -1: the value itself
    };
    for (const C& c : {C{"Low bound", 3.0, -1}, C{"High bound", 40.0, -1}, C{"Below", 2.99, 14.116},
                       C{"Above", 40.01, 14.116}, C{"Missing", -1, 14.116}, C{"Short", 2000, 14.116}}) {
        SCOPED_TRACE(c.nom);
        const QString table = installation::fichierSaturation(QStringLiteral("R404A"));
        if (c.valeur < 0) {
            QFile::remove(path(table));
        } else if (c.valeur > 1000) {
            ecrireTable(table, 3000, pression);
            writeFile(table, readFile(table) + QByteArray(20, '\1'));
        } else {
            static double v;
            v = c.valeur;
            ecrireTable(table, 3400, [](int) { return v; });
        }
        PressHP& w = monter(30.0, 60);
        ft::advance(0.3);
        // Tick 1 of the cycle: + 0.01 of flicker before the rise.
        EXPECT_NEAR(w.Jauges.PressionHP, c.attendu < 0 ? c.valeur : c.attendu + 0.01, 1e-9);
        // Never created by a read.
        if (c.valeur < 0) {
            EXPECT_FALSE(QFile::exists(path(table)));
        }
        w.Unload();
    }
}

} // namespace
