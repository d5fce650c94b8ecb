// The fluid grid's answer table, cell by cell, against the table of expected values, and the tiles
// of each série against the values their row expects.
#include "refrigerants/grid/grillefluide.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace G = refrigerants::GrilleFluide;

namespace {

// Expected values, rows 1 to 9 (row 2 in its first variant) and row 2's second variant last;
// columns R410A, R22, R502, R717, R134a, R404A, R407C, R507. Row 7's R410A and R404A are the ratios
// of the pressures série 7's picture prints (3,7 each), which the exercise's 3,8 and 3,6 miss by more
// than their rounding; row 8's R410A, R717 and R502 are the discharge temperatures of the cycle the
// charts let a trainee trace (79, 143 and 63 °C, where the exercise had 75, 148 and 60 °C).
// clang-format off
const char* const kExpected[10][8] = {
    {"-52,1°C",  "-40,8°C",  "-45,6°C",  "-33,5°C",  "-26,4°C",  "-46°C",    "-39,8°C",  "-47,1°C"},
    {"20,2 bar", "12,5 bar", "13,8 bar", "12,4 bar", "7,8 bar",  "15 bar",   "15 bar",   "15,6 bar"},
    {"0",        "0,04",     "0,15",     "0",        "0",        "0",        "0",        "0"},
    {"1725",     "1500",     "5500",     "0",        "1300",     "3700",     "1500",     "3300"},
    {"P",        "M A P",    "M A",      "M A",      "P",        "P",        "P",        "P"},
    {"271 kJ",   "233 kJ",   "172 kJ",   "1366 kJ",  "214 kJ",   "200 kJ",   "249 kJ",   "196 kJ"},
    {"3,7",      "3,8",      "3,6",      "4,6",      "4,4",      "3,7",      "4",        "3,7"},
    {"79°C",     "82°C",     "63°C",     "143°C",    "61°C",     "59°C",     "71°C",     "58°C"},
    {"LIQUIDE",  "L ou G",   "L ou G",   "L ou G",   "L ou G",   "LIQUIDE",  "LIQUIDE",  "L ou G"},
    {"23 bar",   "14,2 bar", "15,7 bar", "14,5 bar", "9,1 bar",  "17,1 bar", "16 bar",   "17,7 bar"},
};
// clang-format on

const char* expected(int row, int col, int variant) {
    return row == 2 && variant == 2 ? kExpected[9][col - 1] : kExpected[row - 1][col - 1];
}

TEST(GridTable, EveryCellExpectsItsValueAndNothingElse) {
    for (int variant : {1, 2}) {
        for (int row = 1; row <= 9; ++row) {
            for (int col = 1; col <= 8; ++col) {
                const QString want = QString::fromUtf8(expected(row, col, variant));
                EXPECT_EQ(G::Attendu(row, col, variant), want) << row << "," << col << " v" << variant;
                EXPECT_TRUE(G::Juste(row, col, want, variant)) << row << "," << col;
                // Near misses: another unit, a point for the comma, trailing blank.
                for (const QString& wrong :
                     {want + u' ', QString(want).replace(u',', u'.'), QStringLiteral("?")})
                    if (wrong != want) {
                        EXPECT_FALSE(G::Juste(row, col, wrong, variant)) << wrong.toStdString();
                    }
            }
        }
    }
    // Row 2 is judged by the variant drawn: a variant-1 value is wrong in variant 2.
    EXPECT_TRUE(G::Juste(2, 6, QStringLiteral("15 bar"), 1));
    EXPECT_FALSE(G::Juste(2, 6, QStringLiteral("15 bar"), 2));
    EXPECT_TRUE(G::Juste(2, 6, QStringLiteral("17,1 bar"), 2));
    // Rows other than 2 ignore the variant.
    EXPECT_TRUE(G::Juste(3, 1, QStringLiteral("0"), 2));
}

TEST(GridTable, EachSeriesTilesAreItsRowsValuesInAnotherOrder) {
    for (int variant : {1, 2}) {
        for (int serie = 1; serie <= 9; ++serie) {
            if (serie != 2 && variant == 2) continue;
            QStringList tiles, values;
            for (const QString& t : G::Tuiles(serie, variant))
                tiles << t;
            for (int col = 1; col <= 8; ++col)
                values << QString::fromUtf8(expected(serie, col, variant));
            tiles.sort();
            values.sort();
            EXPECT_EQ(tiles, values) << "série " << serie << " v" << variant;
        }
    }
    // Série 1's tiles in the order Label10 to Label17.
    const QStringList first = {"-40,8°C", "-33,5°C", "-39,8°C", "-26,4°C",
                               "-47,1°C", "-45,6°C", "-46°C",   "-52,1°C"};
    const auto tiles = G::Tuiles(1);
    EXPECT_EQ(QStringList(tiles.begin(), tiles.end()), first);
}

TEST(GridTable, CaptionsAndHeadings) {
    const char* captions[] = {"Température d'évaporation",
                              "Si temp. = 35°C, pression =",
                              "ODP =",
                              "GWP100 / CO2 =",
                              "Type d'huile préconisé =",
                              "Chaleur latente de vap. =",
                              "Taux de compression =",
                              "Température de refoul. =",
                              "Méthode de charge ="};
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(G::Legende(row), QString::fromUtf8(captions[row - 1])) << row;
    EXPECT_EQ(G::Legende(2, 2), "Si temp. = 40°C, pression =");
    EXPECT_STREQ(G::kNoms[0].cellules[1], "Label3");
    EXPECT_STREQ(G::kNoms[8].cellules[7], "Label91");
    EXPECT_STREQ(G::kFluides[4].fluide->gridChart().file, "DiagR134aD.JPG");
    EXPECT_STREQ(G::kFluides[3].infobulle, "Diagramme Ammoniac");
}

} // namespace
