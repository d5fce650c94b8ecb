// What the build ships from the equations: the R427A database and the diagram pictures.
#include "fluids/fluids.h"
#include "fluids/scale.h"
#include "support/refprops.h"
#include "thermo/cubic.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Db {
    sqlite3* db = nullptr;
    Db() { sqlite3_open_v2(PROGRAM_DIR "/R427A.mdb", &db, SQLITE_OPEN_READONLY, nullptr); }
    ~Db() { sqlite3_close(db); }
    std::vector<std::vector<double>> rows(const char* sql) {
        std::vector<std::vector<double>> out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::vector<double> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                row.push_back(sqlite3_column_double(st, i));
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    }
};

} // namespace

TEST(Generated, R427ADatabaseRowsAsTheCycleToolReadsThem) {
    Db db;
    // The tool's own query and criterion: the first row with Tr = -5, columns by name.
    const auto vapour = db.rows("SELECT * FROM H_vapeur_427");
    ASSERT_EQ(vapour.size(), 94u);
    // P, Tr, Y, then 0s, 1s ...: a real compressor's discharge, 30 to 45 K above the condensing dew
    // point, and more on a low-temperature plant, is read.
    const std::size_t columns = vapour[0].size();
    ASSERT_GE(columns, 3u + 61);
    const auto at60 = db.rows("SELECT \"60s\", \"59s\" FROM H_vapeur_427 WHERE Tr=45");
    ASSERT_EQ(at60.size(), 1u);
    EXPECT_GT(at60[0][0], at60[0][1]);
    const fluids::DiagramScale scale = fluids::r427aScale();
    for (std::size_t i = 0; i < vapour.size(); ++i) {
        const auto& r = vapour[i];
        EXPECT_EQ(r[1], -28.0 + double(i));
        if (i > 0) {
            EXPECT_GT(r[0], vapour[i - 1][0]);
        }
        // Y is where the scale reads P (or, where the scale has a gap, the nearest band limit).
        EXPECT_NEAR(scale.pressureAt(r[2]), r[0], 0.12 * r[0]);
        for (std::size_t n = 4; n < columns; ++n)
            EXPECT_GT(r[n], r[n - 1]);
        EXPECT_GE(r[3] + 61, 126); // every enthalpy lies on the drawn diagram
        EXPECT_LE(r[columns - 1] + 61, 681);
    }
    const auto row = db.rows("SELECT P, Tr, \"0s\", \"12s\" FROM H_vapeur_427 WHERE Tr=-5");
    ASSERT_EQ(row.size(), 1u);
    // The dew pressure at -5 degC lies between the tool's bounds for -6 and -4 degC.
    EXPECT_GT(row[0][0], 3.61);
    EXPECT_LT(row[0][0], 3.88);

    const auto liquid = db.rows("SELECT * FROM H_liquide_427;");
    ASSERT_GT(liquid.size(), 200u);
    for (std::size_t i = 1; i < liquid.size(); ++i) {
        EXPECT_GT(liquid[i][0], liquid[i - 1][0]); // ascending Tb: the first row >= typed wins
        EXPECT_GT(liquid[i][2], liquid[i - 1][2]);
    }
    const auto at32 = db.rows("SELECT Tb, Pb, EL FROM H_liquide_427 WHERE Tb>=32");
    ASSERT_FALSE(at32.empty());
    EXPECT_EQ(at32[0][0], 32.0);
    // The cycle tool draws a row's saturated vapour at (0s + 61, 450 - Y): on the picture's dew line.
    for (const char* file : {"R427A.BMP", "R427A_125.BMP"}) {
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + file);
        const double tpp = img.width() > 900 ? 12 : 15;
        const double w = (12170 - 4 * tpp) / tpp, h = (7100 - 4 * tpp) / tpp;
        for (const char* sql : {"SELECT \"0s\", Y FROM H_vapeur_427 WHERE Tr=0",
                                "SELECT \"0s\", Y FROM H_vapeur_427 WHERE Tr=30"}) {
            const auto r = db.rows(sql);
            ASSERT_EQ(r.size(), 1u);
            const double px = (r[0][0] + 61 - 126) / 555 * w, py = (450 - r[0][1]) / 450 * h;
            bool found = false;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    const QColor col = img.pixelColor(int(px) + dx, int(py) + dy);
                    found = found || (col.blue() > 100 && col.red() < 90 && col.green() < 90);
                }
            EXPECT_TRUE(found) << file << " " << sql;
        }
    }
    // At one temperature the bubble pressure lies above the dew pressure (the glide).
    const auto dew32 = db.rows("SELECT P FROM H_vapeur_427 WHERE Tr=32");
    EXPECT_GT(at32[0][1], dew32[0][0]);
}

TEST(Generated, DiagramPicturesHaveTheirBoxesSizes) {
    struct Size {
        const char* file;
        int w, h;
    };
    const Size sizes[] = {
        {"DiagR134a.JPG", 503, 383},     {"DiagR134a_125.BMP", 629, 479},  {"DiagR410A.JPG", 799, 533},
        {"DiagR410A_125.JPG", 999, 666}, {"R427A.BMP", 807, 469},          {"R427A_125.BMP", 1010, 588},
        {"DiagR22.JPG", 800, 600},       {"DiagR502_125.JPG", 1000, 750},  {"DiagR717.JPG", 800, 600},
        {"DiagR134aD.JPG", 800, 600},    {"DiagR404A_125.JPG", 1000, 750}, {"DiagR407C.JPG", 800, 600},
        {"DiagR507_125.JPG", 1000, 750}};
    for (const Size& s : sizes) {
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + s.file);
        EXPECT_EQ(img.size(), QSize(s.w, s.h)) << s.file;
    }
}

// Every chart that the catalogue of fluids names, and that the programs open by that name, is drawn
// at both sizes.
TEST(Generated, EveryChartOfTheCatalogueIsDrawn) {
    for (const fluids::FluidEntry& f : fluids::kFluids)
        for (const fluids::Chart& c : {f.exercise, f.plain}) {
            if (!c) continue;
            for (const char* file : {c.file, c.file125})
                EXPECT_FALSE(QImage(QString(PROGRAM_DIR) + "/ImTaverno/" + file).isNull()) << file;
        }
}

// Each chart of a catalogue row is two files, one for each screen: the 125 % one is its own file,
// drawn at its own size, never the 100 % chart named twice (the larger drawing would overwrite the
// smaller under their common name). The exercises' charts fill their boxes; the fluid grid's fill the
// diagram window (12000 x 9000 twips).
TEST(Generated, EveryRowsTwoChartsAreDistinctFilesEachAtItsOwnSize) {
    struct Sizes {
        const char* fluid;
        bool plain;
        QSize at100, at125;
    };
    const Sizes sizes[] = {
        {"R134a", false, {503, 383}, {629, 479}},
        {"R410A", false, {799, 533}, {999, 666}},
        {"R427A", false, {807, 469}, {1010, 588}},
    };
    for (const fluids::FluidEntry& f : fluids::kFluids)
        for (const bool plain : {false, true}) {
            const fluids::Chart& c = plain ? f.plain : f.exercise;
            if (!c) continue;
            SCOPED_TRACE(std::string(f.name) + (plain ? " plain" : " exercise"));
            EXPECT_STRCASENE(c.file, c.file125);
            QSize at100(800, 600), at125(1000, 750);
            for (const Sizes& s : sizes)
                if (s.plain == plain && std::string_view(s.fluid) == f.name) at100 = s.at100, at125 = s.at125;
            EXPECT_EQ(QImage(QString(PROGRAM_DIR) + "/ImTaverno/" + c.file).size(), at100) << c.file;
            EXPECT_EQ(QImage(QString(PROGRAM_DIR) + "/ImTaverno/" + c.file125).size(), at125) << c.file125;
        }
}

TEST(Generated, SaturatedVapourLiesWhereTheExercisesReadIt) {
    // The dome's vapour side is drawn where each exercise's own lookup reads its pressure and
    // enthalpy, at both sizes: a dark blue pixel within two pixels of the mapped point. The scale
    // spans the box's client extent in twips (a single border of 2 pixels a side where the box has
    // one).
    struct Case {
        const char* file;
        fluids::DiagramScale scale;
        double clientW, clientH; // pixels
        const char* fluid;
        double celsius;
    };
    const Case cases[] = {
        {"DiagR134a.JPG", fluids::r134aScale(), (7600 - 60) / 15.0, (5800 - 60) / 15.0, "R134a", 0},
        {"DiagR134a_125.BMP", fluids::r134aScale(), (7600 - 48) / 12.0, (5800 - 48) / 12.0, "R134a", 30},
        {"DiagR410A.JPG", fluids::r410aScale(), 11987 / 15.0, 7990 / 15.0, "R410A", -10},
        {"DiagR410A_125.JPG", fluids::r410aScale(), 11987 / 12.0, 7990 / 12.0, "R410A", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + c.file);
        const thermo::State v = fluid(c.fluid).saturationT(kZeroC + c.celsius).vapour;
        const double px = (c.scale.xFor(v.h) - c.scale.x0) / c.scale.wx * c.clientW;
        const double py = (c.scale.hy - c.scale.heightFor(v.p)) / c.scale.hy * c.clientH;
        bool found = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor col = img.pixelColor(int(px) + dx, int(py) + dy);
                found = found || (col.blue() > 100 && col.red() < 90 && col.green() < 90);
            }
        EXPECT_TRUE(found) << px << ", " << py;
    }
}

// The R410A picture (the quiz's and the fluid grid's, at both sizes) on its liquid side: the bubble
// line passes through the published saturation pressures, and the 50 and 60 degC isotherms cross
// the dome from the blend's bubble pressure to its dew pressure (its published equations), flat
// as a trainee reads a condensing temperature.
TEST(Generated, R410ABubbleLineAndIsothermsInTheDomeWhereThePhysicsPutsThem) {
    const thermo::Fluid& f = fluid("R410A");
    const fluids::DiagramScale scale = fluids::r410aScale();
    auto dome = [](const QColor& c) { return c.blue() > 100 && c.red() < 90 && c.green() < 90; };
    // (A plateau that lies across two rows is paler, the JPEG picture's colours blurred over both.)
    auto red = [](const QColor& c) { return c.red() - c.green() > 30 && c.red() - c.blue() > 30; };
    for (const auto& [file, clientW, clientH] : {std::tuple{"DiagR410A.JPG", 11987 / 15.0, 7990 / 15.0},
                                                 {"DiagR410A_125.JPG", 11987 / 12.0, 7990 / 12.0}}) {
        SCOPED_TRACE(file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + file);
        ASSERT_FALSE(img.isNull());
        auto px = [&](double h) { return (scale.xFor(h) - scale.x0) / scale.wx * clientW; };
        auto py = [&](double p) { return (scale.hy - scale.heightFor(p)) / scale.hy * clientH; };
        auto near = [&](double x, double y, auto colour) {
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (colour(img.pixelColor(int(x) + dx, int(y) + dy))) return true;
            return false;
        };
        // Published saturation data, bar absolute; the liquid's enthalpy at that very state.
        for (const auto& [c, bar] : {std::pair{48.89, 29.94}, {54.44, 33.97}}) {
            const double h = f.atPT(bar, kZeroC + c).h;
            EXPECT_TRUE(near(px(h), py(bar), dome)) << c << " °C: " << px(h) << ", " << py(bar);
        }
        for (const double c : {50.0, 60.0}) {
            const double T = kZeroC + c;
            const double pb = f.eos().pSatLiquid()(T) / 1e5, pd = f.eos().pSatVapour()(T) / 1e5;
            const thermo::Saturation s = f.saturationT(T);
            for (const double x : {0.35, 0.5, 0.65}) { // between the labels at either end
                const double h = s.liquid.h + x * (s.vapour.h - s.liquid.h), p = pb + x * (pd - pb);
                EXPECT_TRUE(near(px(h), py(p), red))
                    << c << " °C at x = " << x << ": " << px(h) << ", " << py(p);
            }
        }
    }
}

TEST(Generated, GeneratorStopsOnABadCoefficientFileNamingIt) {
    QTemporaryDir refprops, program;
    for (const QString& f : QDir(QString(SOURCE_DIR) + "/data/refprops").entryList(QDir::Files))
        QFile::copy(QString(SOURCE_DIR) + "/data/refprops/" + f, refprops.filePath(f));
    QFile broken(refprops.filePath("R22.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{ \"EOS\": [");
    broken.close();
    QProcess gen;
    gen.start(QString(PROGRAM_DIR) + "/../tools/thermogen", {refprops.path(), program.path()});
    ASSERT_TRUE(gen.waitForFinished(120000));
    EXPECT_EQ(gen.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(gen.readAllStandardError()).contains("R22.json"));
    EXPECT_FALSE(QFile::exists(program.filePath("sat22.kor"))); // nothing half-written
}

// A sign error in one term of an equation (here R32's, a component of R427A): the generator stops
// at once, its message naming the fluid and the state where the equation failed, and leaves
// nothing half-written.
TEST(Generated, GeneratorStopsOnAWrongEquationNamingTheFluidAndTheState) {
    QTemporaryDir refprops, program;
    for (const QString& f : QDir(QString(SOURCE_DIR) + "/data/refprops").entryList(QDir::Files))
        QFile::copy(QString(SOURCE_DIR) + "/data/refprops/" + f, refprops.filePath(f));
    QFile file(refprops.filePath("R32.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray eos = root["EOS"].toArray();
    QJsonObject first = eos[0].toObject();
    QJsonArray terms = first["alphar"].toArray();
    QJsonObject term = terms[0].toObject();
    QJsonArray n = term["n"].toArray();
    n[2] = -n[2].toDouble();
    term["n"] = n, terms[0] = term, first["alphar"] = terms, eos[0] = first, root["EOS"] = eos;
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
    file.close();

    QProcess gen;
    gen.start(QString(PROGRAM_DIR) + "/../tools/thermogen", {refprops.path(), program.path()});
    ASSERT_TRUE(gen.waitForFinished(60000));
    EXPECT_EQ(gen.exitCode(), 1);
    const QString message = QString::fromUtf8(gen.readAllStandardError());
    EXPECT_TRUE(message.contains("R427A")) << message.toStdString();
    EXPECT_TRUE(message.contains(QRegularExpression("-?[0-9.]+ °C, [0-9.]+ bar"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(program.filePath("R427A.mdb")));
}

// The fluid grid's charts have isentropes dense enough to follow a compression to its discharge
// temperature: across the upper middle of each chart (the superheated vapour at a few bar), at least
// four of them on some row, as on the charts of the other fluids.
TEST(Generated, ChartsHaveIsentropesDenseEnoughToReadADischarge) {
    for (const char* file :
         {"DiagR22.JPG", "DiagR407C.JPG", "DiagR507.JPG", "DiagR134aD.JPG", "DiagR407C_125.JPG"}) {
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + file);
        ASSERT_FALSE(img.isNull()) << file;
        int most = 0;
        for (double at : {0.3, 0.4, 0.5}) {
            const int y = static_cast<int>(img.height() * at);
            int lines = 0;
            bool inLine = false;
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                const bool green = c.green() - c.red() > 25 && c.green() - c.blue() > 25;
                if (green && !inLine) ++lines;
                inLine = green;
            }
            most = std::max(most, lines);
        }
        EXPECT_GE(most, 4) << file;
    }
}

// The fluid grid's seven charts write each isotherm's temperature where it meets the dome, so that a
// saturation temperature is read where it lies: red text on the isotherm's two-phase part, starting
// just right of the liquid line, centred on the isotherm, inside the dome, the liquid line left
// whole beside it. Every isotherm from the foot of the chart to 15 K under the critical point, at
// both sizes; the positions come from the chart's own frame and the library's saturation states.
TEST(Generated, GridChartsWriteEachIsothermsTemperatureAtTheDome) {
    struct Chart {
        const char* file;
        const char* fluid; // nullptr: R502's cubic
        double hMin, hMax, pMin, pMax;
    };
    const Chart charts[] = {
        {"DiagR22", "R22", 100, 500, 0.5, 60},      {"DiagR502", nullptr, 100, 420, 0.5, 50},
        {"DiagR717", "Ammonia", 0, 1900, 0.5, 120}, {"DiagR134aD", "R134a", 100, 550, 0.5, 60},
        {"DiagR404A", "R404A", 100, 450, 0.5, 50},  {"DiagR407C", "R407C", 100, 500, 0.5, 60},
        {"DiagR507", "R507A", 100, 450, 0.5, 50},
    };
    const thermo::PengRobinson r502(thermo::r502Constants());
    auto red = [](QColor c) { return c.red() > c.green() + 50 && c.red() > c.blue() + 50; };
    auto blue = [](QColor c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 40; };
    for (const Chart& ch : charts) {
        const double tc = ch.fluid ? fluid(ch.fluid).criticalT() : r502.criticalT();
        for (const char* suffix : {".JPG", "_125.JPG"}) {
            const QString file = QString::fromLatin1(ch.file) + QLatin1String(suffix);
            const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + file);
            ASSERT_FALSE(img.isNull()) << file.toStdString();
            const double k = img.width() / 800.0;
            const double left = 62 * k, top = 30 * k, right = img.width() - 12 * k,
                         bottom = img.height() - 36 * k;
            auto x = [&](double h) { return left + (h - ch.hMin) / (ch.hMax - ch.hMin) * (right - left); };
            auto y = [&](double p) {
                return bottom - std::log(p / ch.pMin) / std::log(ch.pMax / ch.pMin) * (bottom - top);
            };
            int checked = 0;
            for (int t = -60; t + kZeroC < tc - 15; t += 10) {
                const thermo::Saturation s =
                    ch.fluid ? fluid(ch.fluid).saturationT(t + kZeroC) : r502.saturationT(t + kZeroC);
                const double xb = x(s.liquid.h), yb = y(s.liquid.p), xd = x(s.vapour.h);
                // The liquid line near the label, straight between its points 2 K either side.
                const thermo::Saturation below =
                    ch.fluid ? fluid(ch.fluid).saturationT(t - 2 + kZeroC) : r502.saturationT(t - 2 + kZeroC);
                const thermo::Saturation above =
                    ch.fluid ? fluid(ch.fluid).saturationT(t + 2 + kZeroC) : r502.saturationT(t + 2 + kZeroC);
                const double xLo = x(below.liquid.h), yLo = y(below.liquid.p), xHi = x(above.liquid.h),
                             yHi = y(above.liquid.p);
                auto liquidX = [&](double py) { return xLo + (xHi - xLo) * (py - yLo) / (yHi - yLo); };
                if (yb > bottom - 10 * k) continue; // below the chart's foot
                SCOPED_TRACE(file.toStdString() + " " + std::to_string(t) + " °C");
                ++checked;
                // Red pixels right of the liquid line, rows within 8 px (at 100 %) of the isotherm.
                const int x0 = int(xb + 2 * k), x1 = int(xb + 50 * k);
                int rows = 0, firstColumn = x1, pixels = 0;
                double rowSum = 0;
                for (int py = int(yb - 8 * k); py <= int(yb + 8 * k); ++py) {
                    int inRow = 0;
                    for (int px = x0; px <= x1; ++px)
                        if (red(img.pixelColor(px, py))) {
                            ++inRow;
                            firstColumn = std::min(firstColumn, px);
                        }
                    if (inRow > 0) ++rows, rowSum += double(py) * inRow;
                    pixels += inRow;
                }
                // A line is a row or two; a text is as tall as its digits.
                EXPECT_GE(rows, int(6 * k));
                ASSERT_GT(pixels, 0);
                EXPECT_NEAR(rowSum / pixels, yb, 3 * k) << "centred on the isotherm";
                EXPECT_LT(firstColumn, std::max(xb, liquidX(yb - 8 * k)) + 12 * k) << "at the dome";
                EXPECT_LT(x1, xd) << "inside the dome";
                // The liquid line stays whole beside the label: a blue pixel near it on every row.
                for (int py = int(yb - 4 * k); py <= int(yb + 4 * k); ++py) {
                    bool dome = false;
                    for (int px = int(liquidX(py) - 3 * k); px < int(liquidX(py) + 3 * k); ++px)
                        dome = dome || blue(img.pixelColor(px, py));
                    EXPECT_TRUE(dome) << "row " << py;
                }
            }
            EXPECT_GE(checked, 7) << file.toStdString();
        }
    }
}
