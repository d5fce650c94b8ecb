/*
 * Converts between numbers and French text: CInt and CLng round and saturate, Val reads the
 * leading number of a string, Str writes a set count of significant digits with a decimal comma,
 * Format fills one run of number placeholders, and LongDate spells out a date. Str and Format take
 * their digits from decimal(), printf's rendering of the value.
 */
#include "forms/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace forms {

namespace {

// Nearest integer with halves to even (the default rounding mode), clamped to [lo, hi].
template <typename T> T roundSaturate(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);
    // Bounds are tested before the cast, which would be undefined out of range: CInt(40000) gives
    // 32767, and CInt(2.5) gives 2 in the default rounding mode.
    if (r <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (r >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

// The decimal digits of |x| rounded to `digits` significant digits, and its decimal exponent.
struct Decimal {
    std::string mantissa; // exactly `digits` digits, the first non-zero
    int exponent = 0;
};
Decimal decimal(double x, int digits) {
    char buf[64];
    // For 123.45 and 5 digits printf writes 1.2345E+02, giving mantissa 12345 and exponent 2; a
    // carry shows in the exponent, as 9.99 at 2 digits gives mantissa 10 and exponent 1.
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, std::fabs(x));
    Decimal d;
    for (const char* p = buf; *p && *p != 'E'; ++p)
        if (*p != '.') d.mantissa += *p;
    d.exponent = std::atoi(std::strchr(buf, 'E') + 1);
    return d;
}

void stripTrailingZeros(std::string& s) {
    while (!s.empty() && s.back() == '0')
        s.pop_back();
}

// round(|x| * 10^n) as a digit string, halves away from zero, computed on the 15 significant digits
// the value is written with (so 2.675 rounds to 2.68 as it reads, not as its binary value).
std::string scaledRounded(double x, int n) {
    const Decimal d = decimal(x, 15);
    // Counts the leading digits up to the n-th decimal place: 2.675 with n = 2 has mantissa
    // 267500000000000 and exponent 0, so keep is 3.
    const int keep = d.exponent + 1 + n;
    // The first significant digit lies two or more places past the n-th, so the value rounds to 0.
    if (keep < 0) return "0";
    std::string r = keep >= 15 ? d.mantissa + std::string(keep - 15, '0') : d.mantissa.substr(0, keep);
    // The first dropped digit decides; the carry turns trailing nines to zeros and may add a
    // leading 1, as 9.96 with n = 1 gives 100.
    if (keep < 15 && d.mantissa[keep] >= '5') {
        int i = int(r.size()) - 1;
        while (i >= 0 && r[i] == '9')
            r[i--] = '0';
        if (i < 0)
            r.insert(r.begin(), '1');
        else
            ++r[i];
    }
    const auto first = r.find_first_not_of('0');
    return first == std::string::npos ? "0" : r.substr(first);
}

} // namespace

std::int16_t CInt(double x) {
    return roundSaturate<std::int16_t>(x);
}
std::int32_t CLng(double x) {
    return roundSaturate<std::int32_t>(x);
}

double Val(const QString& text) {
    std::string s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = char(std::toupper(static_cast<unsigned char>(s[1])));
        const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
        if (!base) return 0;
        unsigned long long v = 0;
        int n = 0;
        for (i = 2; i < s.size() && n < 11; ++i, ++n) {
            const int c = std::toupper(static_cast<unsigned char>(s[i]));
            const int digit = std::isdigit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
            if (digit >= base) break;
            v = v * base + digit;
        }
        // Short literals are 16-bit values (&HFFFF is -1), longer ones 32-bit.
        if (v <= 0xFFFF && n <= (base == 16 ? 4 : 6)) return static_cast<std::int16_t>(v);
        // Otherwise the low 32 bits are read as a signed value: &HFFFFFFFF gives -1, and &H0FFFF,
        // with five digits, gives 65535.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            num += s[i];
            digits = true;
        } else if ((s[i] == '.' || s[i] == ',') && !point) {
            num += '.';
            point = true;
        } else
            break;
    }
    if (!digits) return 0;
    // An exponent mark E or D counts only with digits after it: "1D2" reads 100, while "2E+" stays
    // 2.
    if (i + 1 < s.size() && std::strchr("EeDd", s[i])) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (s[j] == '+' || s[j] == '-') exp += s[j++];
        const std::size_t start = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            exp += s[j++];
        if (j > start) num += exp;
    }
    if (num[0] == '+') num.erase(0, 1);
    double v = 0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    return res.ec == std::errc() ? v : 0;
}

QString Str(double x, int digits) {
    if (x == 0 || !std::isfinite(x)) return QStringLiteral("0");
    Decimal d = decimal(x, digits);
    stripTrailingZeros(d.mantissa);
    std::string out = x < 0 ? "-" : "";
    const int e = d.exponent;
    // Same bounds as printf's %G: StrSingle(12345678) has exponent 7, which is not below its 7
    // digits, and prints 1,234568E+07.
    if (e < -4 || e >= digits) {
        out += d.mantissa[0];
        if (d.mantissa.size() > 1) out += "," + d.mantissa.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += exp;
    } else if (e >= 0) {
        std::string m = d.mantissa;
        if (int(m.size()) < e + 1) m.append(e + 1 - m.size(), '0');
        out += m.substr(0, e + 1);
        if (int(m.size()) > e + 1) out += "," + m.substr(e + 1);
    } else {
        out += "0," + std::string(-e - 1, '0') + d.mantissa;
    }
    return QString::fromStdString(out);
}

QString StrSingle(float x) {
    // 0.1f widens to 0.100000001490116..., which at 7 digits prints 0,1.
    return Str(static_cast<double>(x), 7);
}

QString Format(double x, const QString& pattern) {
    // Split the pattern into literal text around one run of number placeholders.
    QString prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracAll = 0;
    bool inNumber = false, numberDone = false, point = false, grouping = false, percent = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A comma is a placeholder, turning on grouping, only inside the number run; before that
        // run it is literal text.
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || (c == u',' && inNumber);
        // Only the first run is the number; later placeholder characters go into the suffix as
        // text.
        if (placeholder && !numberDone) {
            inNumber = true;
            if (c == u'.')
                point = true;
            else if (c == u',')
                grouping = true;
            else if (point)
                ++fracAll, fracZeros += c == u'0';
            else
                intZeros += c == u'0';
            continue;
        }
        if (inNumber) inNumber = false, numberDone = true;
        QString& out = numberDone ? suffix : prefix;
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            out += pattern[++i];
        } else {
            if (c == u'%') percent = true;
            out += c;
        }
    }
    if (percent) x *= 100;
    std::string r = scaledRounded(x, fracAll);
    // Pads to at least one integer digit: 0.05 with "0.00" rounds to 5, which becomes 005.
    if (int(r.size()) <= fracAll) r.insert(0, fracAll + 1 - r.size(), '0');
    std::string ip = r.substr(0, r.size() - fracAll), fp = r.substr(r.size() - fracAll);
    while (int(fp.size()) > fracZeros && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    // Without a 0 before the point, a zero integer part vanishes: 0.5 with "#.##" gives ",5".
    if (ip == "0" && intZeros == 0) ip.clear();
    if (int(ip.size()) < intZeros) ip.insert(0, intZeros - ip.size(), '0');
    QString number = QString::fromStdString(ip);
    if (grouping)
        for (qsizetype k = number.size() - 3; k > 0; k -= 3)
            number.insert(k, QChar(0x00A0));
    // The comma is written even when no fraction digit remains, so 2 with "#.#" gives "2,".
    if (point) number += u',' + QString::fromStdString(fp);
    // The minus shows only if a non-zero digit survives rounding, so -0.001 with "0.00" gives
    // 0,00; the minus goes before the prefix.
    const bool negative = x < 0 && r.find_first_not_of('0') != std::string::npos;
    return (negative ? QStringLiteral("-") : QString()) + prefix + number + suffix;
}

QString LongDate(const QDate& date) {
    static const char* const days[] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                       "Vendredi", "Samedi", "Dimanche"};
    static const char* const months[] = {"janvier",   "février", "mars",     "avril",
                                         "mai",       "juin",    "juillet",  "août",
                                         "septembre", "octobre", "novembre", "décembre"};
    // dayOfWeek counts Monday as 1; the day is padded to two digits and the year to four.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::fromUtf8(days[date.dayOfWeek() - 1]))
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(QString::fromUtf8(months[date.month() - 1]))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

} // namespace forms
