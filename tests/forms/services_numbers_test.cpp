/*
 * Table-driven checks of the numeric helpers, following French conventions: rounding and
 * saturating conversions to integers, reading a leading number out of text, general and fixed
 * formatting with a comma as the decimal mark, and long French dates. Each failing case prints its
 * input through the streamed message.
 */
#include "forms/numbers.h"

#include <gtest/gtest.h>

using namespace forms;

// Halves go to the even neighbour (2.5 gives 2, -1.5 gives -2), and results clamp to the 16-bit
// range: 32767.5 would round to 32768 but gives 32767.
TEST(Numbers, CIntRoundsHalfToEvenAndSaturates) {
    const struct {
        double in;
        int out;
    } cases[] = {{-0.5, 0},      {0.5, 0},           {1.5, 2},       {2.5, 2},         {-2.5, -2},
                 {-1.5, -2},     {2.4999, 2},        {2.5001, 3},    {32767.4, 32767}, {32767.5, 32767},
                 {40000, 32767}, {-32768.5, -32768}, {-1e9, -32768}, {1e300, 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
    // CLng rounds the same way; 3e10 is past the 32-bit range and clamps to 2147483647.
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(3e10), 2147483647);
}

// Blanks inside the number are skipped ("1 2" gives 12). Comma or point is read as the decimal
// mark, but only once ("1,2,3" gives 1.2). The exponent may be E or D. "&HFFFF" gives -1, so
// hexadecimal is read as a signed 16-bit value.
TEST(Numbers, ValReadsTheLeadingNumber) {
    const struct {
        const char* in;
        double out;
    } cases[] = {{"", 0},           {"abc", 0},         {"12", 12},     {"  12", 12},  {"1 2", 12},
                 {"-0,5", -0.5},    {"12,", 12},        {"007,", 7},    {"3,3", 3.3},  {"6.5", 6.5},
                 {"12.5 kJ", 12.5}, {"1.2.3", 1.2},     {"1,2,3", 1.2}, {"+4", 4},     {"-", 0},
                 {"1E3", 1000},     {"2.5e-2x", 0.025}, {"1e", 1},      {"1D2", 100},  {"&H1F", 31},
                 {"&HFFFF", -1},    {"&O17", 15},       {"-10.", -10},  {"-010", -10}, {".5", 0.5},
                 {"\t-\n7", -7}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

// At most 15 significant digits are kept, so 0.1 + 0.2 shows as 0,3. E notation starts below
// 0.0001 and at 1e15, with an exponent of at least two digits.
TEST(Numbers, GeneralFormatWithComma) {
    const struct {
        double in;
        const char* out;
    } cases[] = {{0, "0"},
                 {12, "12"},
                 {2.05, "2,05"},
                 {-0.5, "-0,5"},
                 {1.0 / 3, "0,333333333333333"},
                 {2.0 / 3, "0,666666666666667"},
                 {0.0001, "0,0001"},
                 {0.00001, "1E-05"},
                 {-0.000015, "-1,5E-05"},
                 {1e14, "100000000000000"},
                 {123456789012345.0, "123456789012345"},
                 {1e15, "1E+15"},
                 {1.5e20, "1,5E+20"},
                 {1e100, "1E+100"},
                 {0.1 + 0.2, "0,3"}};
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.in), QString::fromUtf8(c.out)) << c.in;
}

// Seven significant digits, so 1.0f / 3 shows as 0,3333333.
TEST(Numbers, SingleShowsSevenSignificantDigits) {
    EXPECT_EQ(StrSingle(12.3f), "12,3");
    EXPECT_EQ(StrSingle(2.2f), "2,2");
    EXPECT_EQ(StrSingle(69.99999f), "69,99999");
    EXPECT_EQ(StrSingle(1.0f / 3), "0,3333333");
    EXPECT_EQ(StrSingle(10000000.0f), "1E+07");
    EXPECT_EQ(StrSingle(9.0f), "9");
}

// Halves round away from zero (-3.5 gives -4). The double 2.675 lies just below 2.675, yet it
// still gives 2,68. A negative value that rounds to zero loses its sign. The group separator is a
// no-break space.
TEST(Numbers, FixedFormats) {
    const struct {
        double in;
        const char* pattern;
        const char* out;
    } cases[] = {{3.14159, "0.0", "3,1"},
                 {2.25, "0.0", "2,3"},
                 {2.35, "0.0", "2,4"},
                 {-2.25, "0.0", "-2,3"},
                 {-0.04, "0.0", "0,0"},
                 {0.5, "0", "1"},
                 {1.5, "0", "2"},
                 {2.5, "0", "3"},
                 {2.675, "0.00", "2,68"},
                 {7, "0.00", "7,00"},
                 {21.5, "0 °C", "22 °C"},
                 {-3.5, "0 °C", "-4 °C"},
                 {4.25, "0.0  B", "4,3  B"},
                 {0.5, "#.##", ",5"},
                 {5, "#.##", "5,"},
                 {3, "00", "03"},
                 {0.256, "0%", "26%"},
                 {9.96, "0.0", "10,0"},
                 {1234567, "#,##0", "1\u00A0234\u00A0567"},
                 {12, "\"x=\"0", "x=12"}};
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.in, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out))
            << c.in << " " << c.pattern;
}

// The weekday is capitalised, the day always has two digits, and the month keeps its accents.
TEST(Numbers, FrenchLongDate) {
    EXPECT_EQ(LongDate(QDate(2026, 12, 13)), QString::fromUtf8("Dimanche 13 décembre 2026"));
    EXPECT_EQ(LongDate(QDate(2025, 2, 3)), QString::fromUtf8("Lundi 03 février 2025"));
    EXPECT_EQ(LongDate(QDate(2024, 8, 1)), QString::fromUtf8("Jeudi 01 août 2024"));
}
