// The fluid grid's two worked rows against the property library, each by the method the exercise
// states: the compression ratio of série 7's picture (absolute pressures at -10 °C and +35 °C, a
// blend's the mean of bubble and dew) and the discharge temperature of série 8 (isentropic
// compression from -15 °C evaporating, 0 °C at the suction, a blend at its dew pressure, to the
// +39 °C condensing pressure at the dew). Each cell's text and its tile agree with the physics to
// the text's printed precision.
#include "refrigerants/grid/grillefluide.h"
#include "support/refprops.h"
#include "thermo/cubic.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace G = refrigerants::GrilleFluide;

namespace {

constexpr double K = 273.15;

// The number a cell's text prints ("3,7", "4", "79°C") and half its last digit.
struct Printed {
    double value, halfDigit;
};
Printed printed(QString text) {
    text.remove(QStringLiteral("°C"));
    const qsizetype comma = text.indexOf(u',');
    const double half = comma < 0 ? 0.5 : 0.5 * std::pow(10.0, -(text.size() - comma - 1));
    return {text.replace(u',', u'.').toDouble(), half};
}

struct Cycle {
    double ratio;     // série 7
    double discharge; // série 8, degC
};

Cycle cycleOf(const thermo::Fluid& f) {
    const thermo::Saturation e = f.saturationT(K - 10), k = f.saturationT(K + 35);
    const double pSuction = f.saturationT(K - 15).vapour.p, pCond = f.saturationT(K + 39).vapour.p;
    const thermo::State suction = f.atPT(pSuction, K + 0);
    return {(k.liquid.p + k.vapour.p) / (e.liquid.p + e.vapour.p), f.atPS(pCond, suction.s).T - K};
}

} // namespace

TEST(GridCycle, RatiosAndDischargeTemperaturesFollowTheStatedCycle) {
    const auto ratioTiles = G::Tuiles(7), dischargeTiles = G::Tuiles(8);
    for (int c = 1; c <= G::kColonnes; ++c) {
        const fluids::FluidEntry& entry = *G::kFluides[static_cast<std::size_t>(c - 1)].fluide;
        const char* name = entry.name;
        SCOPED_TRACE(name);
        Cycle cycle{};
        if (entry.model == fluids::Model::Equation) {
            cycle = cycleOf(fluid(entry.coefficients));
        } else {
            // R502 has no equation of state here, only the approximate cubic with its published
            // critical constants that its chart is drawn from: the discharge is the one that chart
            // lets a trainee trace.
            const thermo::PengRobinson pr(thermo::r502Constants());
            const thermo::Saturation e = pr.saturationT(K - 10), k = pr.saturationT(K + 35);
            cycle.ratio = (k.liquid.p + k.vapour.p) / (e.liquid.p + e.vapour.p);
            const double pCond = pr.saturationT(K + 39).vapour.p;
            const double s = pr.atPT(pr.saturationT(K - 15).vapour.p, K + 0, false).s;
            double lo = K, hi = K + 200;
            while (hi - lo > 1e-3)
                (pr.atPT(pCond, (lo + hi) / 2, false).s < s ? lo : hi) = (lo + hi) / 2;
            cycle.discharge = lo - K;
        }
        const QString ratioText = G::Attendu(7, c), dischargeText = G::Attendu(8, c);
        const Printed ratio = printed(ratioText);
        EXPECT_LE(std::abs(cycle.ratio - ratio.value), ratio.halfDigit + 1e-9)
            << ratioText.toStdString() << " for " << cycle.ratio;
        EXPECT_TRUE(std::find(ratioTiles.begin(), ratioTiles.end(), ratioText) != ratioTiles.end());
        EXPECT_TRUE(std::find(dischargeTiles.begin(), dischargeTiles.end(), dischargeText) !=
                    dischargeTiles.end());
        const Printed discharge = printed(dischargeText);
        // R22's is the figure série 8's instructions quote to the trainee: within a kelvin.
        const double tolerance = QLatin1String(name) == QLatin1String("R22") ? 1.0 : discharge.halfDigit;
        EXPECT_LE(std::abs(cycle.discharge - discharge.value), tolerance)
            << dischargeText.toStdString() << " for " << cycle.discharge << " °C";
    }
}
