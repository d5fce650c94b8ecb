// The equations against published reference points, and the refusals of bad coefficient files.
#include "support.h"

#include <QTemporaryDir>
#include <chrono>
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

TEST(Equation, StatesOutsideTheEquationAreRefused) {
    const Fluid& f = fluid("R134a");
    EXPECT_THROW(f.saturationT(f.criticalT() + 1), thermo::Error);
    EXPECT_THROW(f.saturationT(150), thermo::Error);  // below the triple point
    EXPECT_THROW(f.atPT(1.0, 600), thermo::Error);    // above the upper temperature limit
    EXPECT_THROW(f.saturationP(45.0), thermo::Error); // above the critical pressure
}

TEST(Equation, SaturationIsFastEnough) {
    const Fluid& f = fluid("R22");
    const int n = 2000;
    double sum = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        sum += f.saturationT(230 + 0.05 * i).liquid.p;
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n;
    EXPECT_GT(sum, 0);
    EXPECT_LT(us, 50.0);
    RecordProperty("saturation_us", std::to_string(us));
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
