#pragma once
// Number conversions and display formats of the platform the windows are written for: 16-bit
// integers that round half to even and saturate (sums kept in 16-bit fields: common/score.h), the lenient
// reading of typed numbers, and the French display formats (decimal comma).
#include <QDate>
#include <QString>
#include <cstdint>

namespace forms {

// Conversion to a 16-bit integer: halves go to the even neighbour (2.5 -> 2, -0.5 -> 0); values
// beyond the range stop at -32768 / 32767 instead of overflowing.
std::int16_t CInt(double x);
// The same for a 32-bit integer.
std::int32_t CLng(double x);

// Lenient reading of a typed number: blanks, tabs and line feeds are ignored, then an optional
// sign, digits with one decimal point or comma, an optional exponent (E or D), or &H / &O for
// hexadecimal / octal; reading stops at the first other character; nothing readable gives 0.
double Val(const QString& text);

// General format with a comma: at most `digits` significant digits (15 for doubles), no trailing
// zeros, E-notation ("1E-05", "1,5E+20") when the decimal exponent is below -4 or at least `digits`.
QString Str(double x, int digits = 15);
// A single-precision value as the platform shows it: at most 7 significant digits ("12,3").
QString StrSingle(float x);

// Fixed formats such as "0.0", "0", "0.00", "#0.0", "0 °C" or "0.0  B": digits placeholders 0 and #,
// a point for the decimal comma, literal text around them (also "quoted" or \escaped). Halves are
// rounded away from zero on the decimal value as written with 15 significant digits.
QString Format(double x, const QString& pattern);

// The long date "Dddd dd mmmm yyyy" in French whatever the locale, the weekday capitalised as the
// pattern writes it: "Dimanche 13 décembre 2026".
QString LongDate(const QDate& date);

} // namespace forms
