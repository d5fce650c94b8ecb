// The equations against published reference points, and the refusals of bad coefficient files.
#include "support/refprops.h"
#include "thermo/cubic.h"
#include "thermo/refrigerant.h"

#include <QTemporaryDir>
#include <cmath>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>

using thermo::Fluid;

namespace {

struct Reference {
    const char* fluid;
    double nbpC;    // normal boiling point, degC (1.01325 bar)
    double tcC, pc; // critical point, degC and bar
    double tolT, tolP;
};

// Published values: R134a and R22 from the IIR/ASHRAE tables; ammonia from the 2020 equation
// (Gao et al.), whose critical point (132.41 degC, 113.63 bar) is the one the file holds, a
// little above the older 132.3 degC / 113.3 bar.
const Reference kReferences[] = {
    {"R134a", -26.07, 101.06, 40.59, 0.02, 0.02},
    {"R22", -40.8, 96.1, 49.9, 0.05, 0.05},
    {"Ammonia", -33.3, 132.41, 113.63, 0.05, 0.05},
};

} // namespace

TEST(Equation, BoilingAndCriticalPointsMatchPublishedValues) {
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(r.fluid);
        const Fluid& f = fluid(r.fluid);
        EXPECT_NEAR(f.saturationP(1.01325).vapour.T - kZeroC, r.nbpC, r.tolT);
        EXPECT_NEAR(f.criticalT() - kZeroC, r.tcC, r.tolT);
        EXPECT_NEAR(f.criticalP(), r.pc, r.tolP);
        // Saturation converges right up to the top of the dome and meets the critical pressure.
        const thermo::Saturation top = f.saturationT(f.criticalT() - 0.05);
        EXPECT_NEAR(top.liquid.p, r.pc, 0.02 * r.pc);
        EXPECT_GT(top.liquid.rho, top.vapour.rho);
    }
}

TEST(Equation, R134aAtZeroDegreesOnTheIirReference) {
    const thermo::Saturation s = fluid("R134a").saturationT(kZeroC);
    EXPECT_NEAR(s.liquid.p, 2.93, 0.005);
    EXPECT_NEAR(s.liquid.h, 200.0, 1e-6);
    EXPECT_NEAR(s.liquid.s, 1.0, 1e-9);
    EXPECT_NEAR(s.vapour.h, 398.6, 0.05);
    // The two phases share pressure and Gibbs energy.
    EXPECT_NEAR(s.vapour.p, s.liquid.p, 1e-8);
    const double gl = s.liquid.h - s.liquid.T * s.liquid.s, gv = s.vapour.h - s.vapour.T * s.vapour.s;
    EXPECT_NEAR(gl, gv, 1e-6);
}

// R134a's saturated liquid and vapour over the range its exercise draws, as the published tables
// give them on the IIR reference (NIST's REFPROP values: pressure, bar; enthalpies, kJ/kg): the
// exercise's points are judged by the states of this equation.
TEST(Equation, R134aSaturationMeetsThePublishedTable) {
    const struct {
        double c, p, hl, hv;
    } table[] = {
        {-20, 1.3273, 173.64, 386.55}, {-10, 2.0060, 186.70, 392.66}, {10, 4.1461, 213.58, 404.32},
        {20, 5.7171, 227.47, 409.75},  {30, 7.7020, 241.72, 414.82},  {40, 10.166, 256.41, 419.43},
        {50, 13.179, 271.62, 423.44},
    };
    for (const auto& r : table) {
        const thermo::Saturation s = fluid("R134a").saturationT(kZeroC + r.c);
        EXPECT_NEAR(s.liquid.p, r.p, 0.0005 * r.p) << r.c << " °C";
        EXPECT_NEAR(s.liquid.h, r.hl, 0.02) << r.c << " °C";
        EXPECT_NEAR(s.vapour.h, r.hv, 0.02) << r.c << " °C";
    }
}

TEST(Equation, SaturationAgreesWithTheFilesAncillaries) {
    // Each pure fluid over the range the suite draws (-50 .. 70 degC, below its critical point):
    // the equation's pressure within the ancillary's stated accuracy (a few tenths of a percent).
    for (const char* name : {"R134a", "R22", "Ammonia", "R32", "R125", "R143a"}) {
        SCOPED_TRACE(name);
        const Fluid& f = fluid(name);
        for (double c = -50; c <= 70 && c + kZeroC < f.criticalT() - 1; c += 5) {
            const double T = c + kZeroC;
            const double anc = f.eos().pSatVapour()(T) / 1e5;
            EXPECT_NEAR(f.saturationT(T).liquid.p / anc, 1.0, 0.003) << c << " °C";
        }
    }
}

TEST(Equation, StatesAtPressureAndTemperatureOrEnthalpyAgree) {
    const Fluid& f = fluid("R134a");
    const thermo::State vap = f.atPT(2.0, kZeroC + 10); // superheated suction gas
    const thermo::State back = f.atPH(2.0, vap.h);
    EXPECT_NEAR(back.T, vap.T, 1e-6);
    const thermo::State same = f.atPS(2.0, vap.s);
    EXPECT_NEAR(same.h, vap.h, 1e-6);
    const thermo::State liquid = f.atPT(12.0, kZeroC + 25); // subcooled liquid: near h' at 25 degC
    EXPECT_NEAR(liquid.h, f.saturationT(kZeroC + 25).liquid.h, 0.5);
    const thermo::State wet = f.atPH(2.0, 300); // in the dome: the saturation temperature
    EXPECT_NEAR(wet.T, f.saturationP(2.0).vapour.T, 1e-6);
}

// The suite's interface to a fluid of the catalogue takes a density in kg/m3, as the charts' lines
// of constant volume ask it: at the density of the model's own saturated vapour it gives that vapour
// back; and R134a's vapour at 0 degC of the published tables (14.43 kg/m3) is at 2.928 bar.
TEST(Equation, TheInterfacesStateAtADensityIsTheModelsOwn) {
    for (const fluids::FluidEntry& entry : fluids::kFluids) {
        if (entry.model != fluids::Model::Equation) continue;
        SCOPED_TRACE(entry.name);
        const thermo::Refrigerant r = thermo::openRefrigerant(entry, SOURCE_DIR "/data/refprops");
        ASSERT_TRUE(r.atTRho);
        for (const double c : {-20.0, 0.0, 30.0}) {
            const thermo::State v = fluid(entry.coefficients).saturationT(kZeroC + c).vapour;
            const thermo::State s = r.atTRho(kZeroC + c, v.rho);
            EXPECT_NEAR(s.p / v.p, 1, 1e-6) << c << " °C";
            EXPECT_NEAR(s.h, v.h, 1e-3) << c << " °C";
        }
    }
    const thermo::Refrigerant r134a =
        thermo::openRefrigerant(fluids::fluid("R134a"), SOURCE_DIR "/data/refprops");
    EXPECT_NEAR(r134a.atTRho(kZeroC, 14.43).p, 2.928, 0.005);
}

TEST(Equation, StatesOutsideTheEquationAreRefused) {
    const Fluid& f = fluid("R134a");
    EXPECT_THROW(f.saturationT(f.criticalT() + 1), thermo::Error);
    EXPECT_THROW(f.saturationT(150), thermo::Error);  // below the triple point
    EXPECT_THROW(f.atPT(1.0, 600), thermo::Error);    // above the upper temperature limit
    EXPECT_THROW(f.saturationP(45.0), thermo::Error); // above the critical pressure
}

TEST(Equation, SaturationIsFastEnough) {
    // A saturation state costs about as much as a few hundred evaluations of the equation's terms; a
    // solver that iterates far more than it needs costs many times that. It is measured against a
    // loop of the same kind of arithmetic timed in the same batch, on the thread's own processor
    // time, and the best of several batches is kept, so that a busy or virtual machine (a processor
    // shared between hyperthreads, time stolen by the host) slows both alike and does not count.
    auto cpuMicroseconds = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
    };
    const Fluid& f = fluid("R22");
    const int n = 400;
    double sum = 0, best = 1e30;
    volatile double sink = 0;
    for (int batch = 0; batch < 7; ++batch) {
        double t0 = cpuMicroseconds();
        for (int i = 0; i < n; ++i)
            sum += f.saturationT(230 + 0.25 * i).liquid.p;
        const double saturation = cpuMicroseconds() - t0;
        t0 = cpuMicroseconds();
        for (int i = 0; i < n * 100; ++i)
            sink = sink + std::exp(-1e-6 * i) * std::pow(1.0 + 1e-7 * i, 1.7);
        const double reference = cpuMicroseconds() - t0;
        best = std::min(best, saturation / reference);
    }
    EXPECT_GT(sum, 0);
    // About 7 here, idle or loaded.
    EXPECT_LT(best, 20.0);
    RecordProperty("saturation_per_reference", std::to_string(best));
}

TEST(Equation, BadCoefficientFilesAreRefusedNamingTheFile) {
    QTemporaryDir dir;
    const std::string good = std::string(SOURCE_DIR) + "/data/refprops/R134a.json";
    std::ifstream in(good);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string content;
    };
    std::string noTerms = text;
    noTerms.replace(noTerms.find("\"alphar\""), 8, "\"alphaX\"");
    std::string badNumber = text;
    badNumber.replace(badNumber.find("\"molar_mass\": "), 14, "\"molar_mass\": \"x\", \"y\": ");
    const Case cases[] = {{"truncated.json", text.substr(0, text.size() / 2)},
                          {"noterms.json", noTerms},
                          {"badnumber.json", badNumber}};
    for (const Case& c : cases) {
        const std::string path = dir.filePath(c.name).toStdString();
        std::ofstream(path) << c.content;
        try {
            Fluid::load(path);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const thermo::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Fluid::load(dir.filePath("missing.json").toStdString()), thermo::Error);
}

TEST(Equation, PseudoPureBlendsHaveTheirBubbleAndDewLines) {
    // R407C glides about 7 K, R410A a tenth of a kelvin; bubble above dew pressure at one temperature.
    struct Blend {
        const char* name;
        double glideMin, glideMax;
    };
    for (const Blend& b : {Blend{"R407C", 5.5, 8.0}, Blend{"R410A", 0.0, 0.3}, Blend{"R404A", 0.3, 1.2}}) {
        SCOPED_TRACE(b.name);
        const Fluid& f = fluid(b.name);
        const double glide = f.saturationP(1.01325, true).vapour.T - f.saturationP(1.01325, false).liquid.T;
        EXPECT_GT(glide, b.glideMin);
        EXPECT_LT(glide, b.glideMax);
        const thermo::Saturation s = f.saturationT(kZeroC + 20);
        EXPECT_GT(s.liquid.p, s.vapour.p);
        EXPECT_GT(s.vapour.h - s.liquid.h, 100);
    }
}

// A state inside a blend's glide is two-phase: at 10 bar R407C boils from about 18 to 24 degC, so
// at 20 degC it is part liquid, part vapour, and reads back through its enthalpy at that temperature.
// Either side of the glide it is one phase.
TEST(Equation, AStateInsideABlendsGlideIsTwoPhase) {
    const Fluid& r407c = fluid("R407C");
    const double p = 10;
    const thermo::State bubble = r407c.saturationP(p, false).liquid, dew = r407c.saturationP(p, true).vapour;
    ASSERT_LT(bubble.T, kZeroC + 20);
    ASSERT_GT(dew.T, kZeroC + 20);
    const thermo::State in = r407c.atPT(p, kZeroC + 20);
    const double x = (in.h - bubble.h) / (dew.h - bubble.h);
    EXPECT_NEAR(x, (kZeroC + 20 - bubble.T) / (dew.T - bubble.T), 0.01);
    EXPECT_GT(x, 0.2);
    EXPECT_LT(in.rho, 0.8 * bubble.rho);
    EXPECT_GT(in.rho, dew.rho);
    EXPECT_NEAR(r407c.atPH(p, in.h).T, kZeroC + 20, 1e-6);
    EXPECT_LT(r407c.atPT(p, bubble.T - 1).h, bubble.h); // subcooled liquid
    EXPECT_GT(r407c.atPT(p, dew.T + 1).h, dew.h);       // superheated vapour
}

TEST(Equation, R502FromItsCubicEquation) {
    const thermo::PengRobinson r502(thermo::r502Constants());
    // Fitted to the published normal boiling point; its pressure at 0 degC is the published 5.7 bar.
    EXPECT_NEAR(r502.saturationT(kZeroC - 45.4).liquid.p, 1.01325, 0.002);
    EXPECT_NEAR(r502.saturationT(kZeroC).liquid.p, 5.7, 0.15);
    EXPECT_NEAR(r502.saturationT(kZeroC).liquid.h, 200.0, 1e-6);
    EXPECT_GT(r502.atPT(2.0, kZeroC + 20, false).h, r502.saturationT(kZeroC - 20).vapour.h);
    EXPECT_THROW(r502.saturationT(r502.criticalT() + 1), thermo::Error);
}

namespace {

const char* const kEquationFluids[] = {"R134a",   "R22",   "R32",   "R125",  "R143a",
                                       "Ammonia", "R404A", "R407C", "R410A", "R507A"};

// The pressure of a density is the one asked, to 1e-9, or as closely as the equation can tell at
// that density: in a cold liquid at a few pascals its terms cancel to more than that, and its
// pressure scatters over the last places of the density.
::testing::AssertionResult pressureIsTheOneAsked(const Fluid& f, double T, double rho, double p) {
    const double got = f.pressurePa(T, rho);
    double scatter = 0;
    for (int k = -8; k <= 8; ++k)
        scatter = std::max(scatter, std::abs(f.pressurePa(T, rho * (1 + k * 0x1p-52)) - got));
    if (std::abs(got - p) <= 1e-9 * p + scatter) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "asked " << p << " Pa, its density gives " << got << " Pa";
}

} // namespace

// Every fluid of the equations, every half kelvin from its lower limit to 1 K under its critical
// point: a blend's bubble and dew pressures are those of its published equations, and each phase's
// density near saturation (liquid just above the bubble pressure, vapour below the dew pressure)
// gives back the pressure asked.
TEST(Equation, LiquidAndVapourNearSaturationHaveThePressureAsked) {
    for (const char* name : kEquationFluids) {
        SCOPED_TRACE(name);
        const Fluid& f = fluid(name);
        int faults = 0;
        for (double T = f.eos().tMin(); T <= f.criticalT() - 1 && faults < 5; T += 0.5) {
            const thermo::Saturation s = f.saturationT(T);
            const double c = T - kZeroC;
            if (f.eos().pseudoPure()) {
                const double pb = f.eos().pSatLiquid()(T) / 1e5, pd = f.eos().pSatVapour()(T) / 1e5;
                if (std::abs(s.liquid.p / pb - 1) > 1e-6 || std::abs(s.vapour.p / pd - 1) > 1e-6) {
                    ADD_FAILURE() << c << " °C: bubble " << s.liquid.p << " for " << pb << " bar, dew "
                                  << s.vapour.p << " for " << pd << " bar";
                    ++faults;
                }
            }
            const std::pair<double, bool> asked[] = {{1.002 * s.liquid.p, true},
                                                     {1.05 * s.liquid.p, true},
                                                     {1.3 * s.liquid.p, true},
                                                     {0.3 * s.vapour.p, false},
                                                     {0.9 * s.vapour.p, false}};
            for (const auto& [pBar, liquid] : asked) {
                const double rho = f.densityTP(T, pBar * 1e5, liquid);
                const ::testing::AssertionResult ok = pressureIsTheOneAsked(f, T, rho, pBar * 1e5);
                if (!ok) ++faults;
                EXPECT_TRUE(ok) << c << " °C, " << (liquid ? "liquid" : "vapour");
            }
        }
    }
}

// R410A's bubble line against published saturation data (bar absolute).
TEST(Equation, R410ABubblePressuresMatchPublishedValues) {
    const Fluid& f = fluid("R410A");
    for (const auto& [c, bar] : {std::pair{48.89, 29.94}, {54.44, 33.97}})
        EXPECT_NEAR(f.saturationT(kZeroC + c).liquid.p / bar, 1.0, 0.005) << c << " °C";
}

// A liquid asked below the pressure its branch can reach (under the spinodal) has no density:
// refused naming the fluid and the state, never answered with a density of another pressure.
TEST(Equation, ALiquidBelowItsBranchIsRefusedNamingTheState) {
    const Fluid& f = fluid("R410A");
    try {
        const double rho = f.densityTP(kZeroC + 50, 1e3, true);
        ADD_FAILURE() << "density " << rho << " mol/m3 given for 1000 Pa, whose pressure is "
                      << f.pressurePa(kZeroC + 50, rho) << " Pa";
    } catch (const thermo::NoConvergence& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("R410A"), std::string::npos) << m;
        EXPECT_NE(m.find("50 °C"), std::string::npos) << m;
    }
}

// Far above the pressures the equation is written for (R22 at 156 degC and 1300 bar, twice its
// upper limit) Newton's search ends on the edge of its bracket, at a density of another pressure:
// only the pressure of the density found, checked against the one asked, can refuse it.
TEST(Equation, ADensityWhosePressureIsNotTheOneAskedIsRefused) {
    const Fluid& f = fluid("R22");
    try {
        const double rho = f.densityTP(kZeroC + 156, 1300e5, false);
        ADD_FAILURE() << "density " << rho << " mol/m3 given for 1300 bar, whose pressure is "
                      << f.pressurePa(kZeroC + 156, rho) / 1e5 << " bar";
    } catch (const thermo::NoConvergence& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("R22"), std::string::npos) << m;
        EXPECT_NE(m.find("156 °C"), std::string::npos) << m;
        EXPECT_NE(m.find("1300 bar"), std::string::npos) << m;
    }
}
