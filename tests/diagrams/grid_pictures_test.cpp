// The fluid grid's pictures that a trainee works from, against the property library: série 7 prints
// the pressures whose ratios the grid expects, série 8 draws the R22 cycle where its states lie.
#include "refrigerants/grid/grillefluide.h"
#include "support/refprops.h"
#include "thermo/refrigerant.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double K = 273.15;

QString source(const char* name) {
    QFile f(QString(SOURCE_DIR) + "/data/art/taverno/" + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of the element with this id ("5,74 bar" reads 5.74); NaN when there is none.
double printed(const QString& svg, const QString& id) {
    const QRegularExpression re("id='" + QRegularExpression::escape(id) + "'[^>]*>([0-9]+,[0-9]+) bar<");
    const QRegularExpressionMatch m = re.match(svg);
    return m.hasMatch() ? m.captured(1).replace(u',', u'.').toDouble() : std::nan("");
}

// The grid's text of a ratio: one decimal with a comma, a whole number without one ("4").
QString ratioText(double r) {
    const long tenths = std::lround(r * 10);
    return tenths % 10 == 0 ? QString::number(tenths / 10)
                            : QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

// Série 7: each fluid's printed pressures are its saturation pressures at -10 °C and +35 °C (a
// blend's the mean of bubble and dew) to 0,01 bar, and the cell expects the ratio of what is printed.
TEST(GridPictures, Serie7PrintsThePressuresWhoseRatiosTheGridExpects) {
    const QString svg = source("cir_frig2.svg");
    ASSERT_FALSE(svg.isEmpty());
    for (int c = 1; c <= 8; ++c) {
        const fluids::FluidEntry& entry = *refrigerants::GrilleFluide::kFluides[c - 1].fluide;
        const QString name = QString::fromLatin1(entry.name);
        const thermo::Refrigerant f = thermo::openRefrigerant(entry, SOURCE_DIR "/data/refprops");
        const thermo::Saturation e = f.saturation(K - 10), k = f.saturation(K + 35);
        const double bp = printed(svg, "bp-" + name), hp = printed(svg, "hp-" + name);
        EXPECT_NEAR(bp, (e.liquid.p + e.vapour.p) / 2, 0.0051) << name.toStdString();
        EXPECT_NEAR(hp, (k.liquid.p + k.vapour.p) / 2, 0.0051) << name.toStdString();
        EXPECT_EQ(refrigerants::GrilleFluide::Attendu(7, c), ratioText(hp / bp)) << name.toStdString();
    }
}

// The sketch's scale, written on it: h across, p (logarithmic) up.
struct Scale {
    double h0, h1, x0, x1, p0, p1, y0, y1;
    double h(double x) const { return h0 + (x - x0) * (h1 - h0) / (x1 - x0); }
    double p(double y) const {
        return std::exp(std::log(p0) + (y - y0) * (std::log(p1) - std::log(p0)) / (y1 - y0));
    }
};

Scale scaleOf(const QString& svg) {
    Scale s{};
    double* v[] = {&s.h0, &s.h1, &s.x0, &s.x1, &s.p0, &s.p1, &s.y0, &s.y1};
    const char* names[] = {"h0", "h1", "x0", "x1", "p0", "p1", "y0", "y1"};
    for (int i = 0; i < 8; ++i) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("data-%1='([-0-9.]+)'").arg(QLatin1String(names[i])))
                .match(svg);
        *v[i] = m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
    }
    return s;
}

// Série 8: the cycle -15 °C / +39 °C with 0 °C at the suction, as the R22 equation has it. The
// suction lies in the superheated vapour, right of the dome; the compression ends at the condensing
// pressure; the liquid leaves the condenser saturated; the dome is the saturation curve.
TEST(GridPictures, Serie8DrawsTheR22CycleWhereItsStatesLie) {
    const QString svg = source("cycle_diag.svg");
    const Scale sc = scaleOf(svg);
    ASSERT_FALSE(std::isnan(sc.h0 + sc.h1 + sc.x0 + sc.x1 + sc.p0 + sc.p1 + sc.y0 + sc.y1)) << "no scale";
    const thermo::Fluid& r22 = fluid("R22");
    const thermo::Saturation evap = r22.saturationT(K - 15), cond = r22.saturationT(K + 39);
    const thermo::State aspiration = r22.atPT(evap.vapour.p, K + 0);
    const thermo::State refoulement = r22.atPS(cond.vapour.p, aspiration.s);
    struct Point {
        const char* id;
        double p, h;
    } const points[] = {{"p1", evap.vapour.p, aspiration.h},
                        {"p2", cond.vapour.p, refoulement.h},
                        {"p3", cond.liquid.p, cond.liquid.h},
                        {"p4", evap.vapour.p, cond.liquid.h}};
    const QImage bmp(QString(SOURCE_DIR) + "/data/program/Cycle_diag.BMP");
    ASSERT_FALSE(bmp.isNull());
    for (const Point& pt : points) {
        const QRegularExpressionMatch m =
            QRegularExpression(
                QStringLiteral("id='%1' cx='([0-9.]+)' cy='([0-9.]+)'").arg(QLatin1String(pt.id)))
                .match(svg);
        ASSERT_TRUE(m.hasMatch()) << pt.id;
        const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        EXPECT_NEAR(sc.h(x), pt.h, 1.0) << pt.id;
        EXPECT_NEAR(sc.p(y), pt.p, pt.p * 0.01) << pt.id;
        // The rendered picture shows the point where its source puts it.
        EXPECT_LT(qGray(bmp.pixel(int(x), int(y))), 160) << pt.id;
    }
    EXPECT_GT(aspiration.h, evap.vapour.h + 5) << "the suction is superheated";
    const QRegularExpressionMatch p1 = QRegularExpression("id='p1' cx='([0-9.]+)'").match(svg);
    ASSERT_TRUE(p1.hasMatch());
    EXPECT_GT(sc.h(p1.captured(1).toDouble()), evap.vapour.h + 5) << "drawn right of the dome";

    const QRegularExpressionMatch d = QRegularExpression("id='dome' d='M([^']+)'").match(svg);
    ASSERT_TRUE(d.hasMatch());
    const QStringList corners = d.captured(1).split(QStringLiteral(" L"));
    ASSERT_GT(corners.size(), 20);
    for (const QString& c : corners) {
        const QStringList xy = c.split(u',');
        const double h = sc.h(xy[0].toDouble()), p = sc.p(xy[1].toDouble());
        if (p > 0.97 * r22.criticalP()) continue; // the top, where the curve turns
        const thermo::Saturation s = r22.saturationP(p);
        EXPECT_LT(std::min(std::abs(h - s.liquid.h), std::abs(h - s.vapour.h)), 1.0) << c.toStdString();
    }
}

} // namespace
