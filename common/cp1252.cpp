/*
 * Converts between QString and Windows-1252 bytes, one byte per character, and shapes fixed-width
 * text fields. kHigh is indexed by byte minus 0x80 for decoding, and byteFor() searches it
 * backwards for encoding, so both directions rest on that one table. unencodable() and
 * refusalMessage() use the same byteFor() test that makes encodeCp1252() write '?'.
 */
#include "common/cp1252.h"

#include <array>

namespace common {
namespace {

// 0x80..0x9F; the undefined codes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a UTF-16 unit, or -1.
int byteFor(char16_t u) {
    // Units below 0x80 and from 0xA0 to 0xFF are their own byte; a unit from 0x80 to 0x9F is
    // returned only if kHigh holds it.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // A linear search: the index i where the unit is found gives byte 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

} // namespace

QString decodeCp1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only bytes 0x80 to 0x9F go through the table; every other byte is the code point of the
        // same number.
        out.append(QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b)));
    }
    return out;
}

QByteArray encodeCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character: the low half is skipped, and the high half, which
        // byteFor() never finds, gives one '?' for the pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        const int b = byteFor(c.unicode());
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString unencodable(const QString& text) {
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            one.append(text.at(++i));
        // A pair is always unencodable, with no lookup; a character already found is not added
        // again.
        if ((one.size() == 2 || byteFor(one.at(0).unicode()) < 0) && !found.contains(one)) found += one;
    }
    return found;
}

QString refusalMessage(const QString& text) {
    const QString bad = unencodable(text);
    if (bad.isEmpty()) return {};
    // The first entry may be a surrogate pair, which takes two units of bad.
    const int len = bad.at(0).isHighSurrogate() && bad.size() > 1 ? 2 : 1;
    return QStringLiteral("Le caractère « %1 » ne peut pas être enregistré.").arg(bad.left(len));
}

QString fitted(const QString& text, int width) {
    // Width counts UTF-16 units: longer text is cut, shorter text is padded with blanks.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QByteArray encodeFitted(const QString& text, int width) {
    // Encoding comes first so that the cut and the padding count bytes.
    return encodeCp1252(text).left(width).leftJustified(width, ' ');
}

QString fieldText(const QString& field) {
    // With no zero the whole field is kept, trailing blanks included.
    const qsizetype zero = field.indexOf(QChar(0));
    return zero < 0 ? field : field.left(zero);
}

QString withoutPadding(const QString& field) {
    qsizetype n = field.size();
    // Only the end is trimmed, blanks and NULs mixed in any order; a field of nothing else gives
    // an empty string.
    while (n > 0 && (field.at(n - 1) == QLatin1Char(' ') || field.at(n - 1).isNull()))
        --n;
    return field.left(n);
}

} // namespace common
