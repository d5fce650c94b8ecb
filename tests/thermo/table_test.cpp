// The saturation tables as the build ships them in the program folder.
#include "support/refprops.h"
#include "thermo/sattable.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray readProgramFile(const char* name) {
    QFile f(QString(PROGRAM_DIR) + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

double recordPressure(const QByteArray& bytes, int n) {
    return qFromLittleEndian<double>(bytes.constData() + (n - 1) * 36 + 16);
}

struct Shipped {
    const char* file;
    const char* fluid;
    double offset; // subtracted from the absolute saturation pressure (gauge tables)
    double at3030; // the exercise's mount value at 30.0 degC
    double tol3030;
};

const Shipped kTables[] = {
    {"sat404a.kor", "R404A", 1.01325, 13.13, 0.005},
    {"sat134a.kor", "R134a", 1.01325, 6.688, 0.005},
    {"sat22.kor", "R22", 1.01325, 10.9, 0.01},
};

} // namespace

TEST(SaturationTable, ShippedTablesHaveTheFormatRangeAndMountValue) {
    for (const Shipped& t : kTables) {
        SCOPED_TRACE(t.file);
        const QByteArray bytes = readProgramFile(t.file);
        ASSERT_EQ(bytes.size() % 36, 0);
        ASSERT_GE(bytes.size(), 3340 * 36); // the setting window reads up to record 3340
        EXPECT_NEAR(recordPressure(bytes, 3030), t.at3030, t.tol3030);
        // The reserved bytes are zeros; the pressures rise strictly over every record the
        // exercises read, and stay inside the gauge's accepted range (3.0 to 40.0 bar).
        for (int n = 2970; n <= 3340; ++n) {
            const char* rec = bytes.constData() + (n - 1) * 36;
            EXPECT_EQ(QByteArray(rec, 16), QByteArray(16, '\0'));
            EXPECT_EQ(QByteArray(rec + 24, 12), QByteArray(12, '\0'));
            const double p = recordPressure(bytes, n);
            EXPECT_GT(p, 3.0);
            EXPECT_LT(p, 40.0);
            if (n > 2970) {
                EXPECT_GT(p, recordPressure(bytes, n - 1)) << n;
            }
        }
        // Continuous through the mount value: neighbours differ by about one tenth's slope.
        const double step = recordPressure(bytes, 3031) - recordPressure(bytes, 3030);
        EXPECT_NEAR(recordPressure(bytes, 3030) - recordPressure(bytes, 3029), step, 0.01 * step);
        // The last record lies below the critical point and is still real.
        const int last = bytes.size() / 36;
        const thermo::Fluid& f = fluid(t.fluid);
        EXPECT_LT(thermo::satRecordCelsius(last) + 273.15, f.criticalT());
        EXPECT_GT(recordPressure(bytes, last), 0.9 * f.criticalP() - t.offset);
    }
}

TEST(SaturationTable, RecordsFollowTheEquationAtTheirTemperature) {
    // Record n is the pressure at n / 10 - 273 degC (offset 273, not 273.15).
    const QByteArray r134a = readProgramFile("sat134a.kor");
    const QByteArray r22 = readProgramFile("sat22.kor");
    for (int n : {2500, 2730, 2973, 3333}) {
        const double T = n / 10.0 - 273 + kZeroC;
        EXPECT_NEAR(recordPressure(r134a, n), fluid("R134a").saturationT(T).liquid.p - kAtmosphere, 1e-9);
        EXPECT_NEAR(recordPressure(r22, n), fluid("R22").saturationT(T).liquid.p - kAtmosphere, 1e-9);
    }
    // R404A is its dew curve, in gauge bar too.
    const QByteArray r404a = readProgramFile("sat404a.kor");
    for (int n : {2500, 3030, 3180, 3333}) {
        const double T = n / 10.0 - 273 + kZeroC;
        EXPECT_NEAR(recordPressure(r404a, n), fluid("R404A").saturationT(T).vapour.p - kAtmosphere, 1e-9);
    }
    // Records under the equation's lower limit (200 K for R404A: record 1998.5) are zeros; the first
    // above it is a vacuum, below the atmosphere.
    EXPECT_EQ(recordPressure(r404a, 1998), 0.0);
    EXPECT_NEAR(recordPressure(r404a, 1999),
                fluid("R404A").saturationT(1999 / 10.0 - 273 + kZeroC).vapour.p - kAtmosphere, 1e-9);
    EXPECT_LT(recordPressure(r404a, 1999), 0.0);
}
