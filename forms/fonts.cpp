/*
 * Turns the windows' colour numbers and font descriptions into Qt colours and fonts. Palette and
 * system colours come from fixed tables looked up by number, and fromBGR unpacks the platform's
 * long values. Fonts get their family from mappedFamily, which caches familyFor's answer for the
 * last name asked, and their pixel size from pixelSize through the screen's twips per pixel.
 * toQFont joins the two.
 */
#include "forms/fonts.h"
#include "forms/detail/widgets.h"
#include "forms/screen.h"
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <array>

namespace forms {

Color QBColor(int n) {
    static constexpr std::array<Color, 16> palette{{{0, 0, 0},
                                                    {0, 0, 128},
                                                    {0, 128, 0},
                                                    {0, 128, 128},
                                                    {128, 0, 0},
                                                    {128, 0, 128},
                                                    {128, 128, 0},
                                                    {192, 192, 192},
                                                    {128, 128, 128},
                                                    {0, 0, 255},
                                                    {0, 255, 0},
                                                    {0, 255, 255},
                                                    {255, 0, 0},
                                                    {255, 0, 255},
                                                    {255, 255, 0},
                                                    {255, 255, 255}}};
    return n >= 0 && n < 16 ? palette[static_cast<size_t>(n)] : Color{};
}

Color systemColor(SystemColor c) {
    // Fixed values (the platform's standard scheme), so that no desktop theme changes a window.
    static constexpr std::array<Color, 25> table{{
        {200, 200, 200}, {0, 0, 0},       {153, 180, 209}, {191, 205, 219}, {240, 240, 240},
        {255, 255, 255}, {100, 100, 100}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
        {180, 180, 180}, {244, 247, 252}, {171, 171, 171}, {51, 153, 255},  {255, 255, 255},
        {240, 240, 240}, {160, 160, 160}, {109, 109, 109}, {0, 0, 0},       {67, 78, 84},
        {255, 255, 255}, {105, 105, 105}, {227, 227, 227}, {0, 0, 0},       {255, 255, 225},
    }};
    // The enum's value is the table index: ButtonFace is 15, which gives {240, 240, 240}, the same
    // as colors::ButtonFace.
    auto i = static_cast<size_t>(c);
    // Any index past 24 gives black.
    return i < table.size() ? table[i] : Color{};
}

Color fromBGR(std::uint32_t bgr) {
    // Only the low byte picks the system colour: 0x8000000F gives ButtonFace, and 0x80000019
    // (index 25) gives black.
    if (bgr & 0x80000000u) return systemColor(static_cast<SystemColor>(bgr & 0xFFu));
    // Red is the low byte, green the next, blue the third: 0x00FF8000 gives r 0, g 128, b 255.
    return Color(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                 static_cast<int>((bgr >> 16) & 0xFF));
}

namespace {
QString familyFor(const QString& platformName) {
    // Trimmed and lowercased, so " ARIAL " matches "arial".
    const QString n = platformName.trimmed().toLower();
    if (n == u"ms sans serif" || n == u"arial" || n == u"sans-serif" || n == u"microsoft sans serif" ||
        n == u"ms shell dlg" || n == u"helvetica" || n.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (n == u"system") return QStringLiteral("DejaVu Sans");
    if (n == u"times new roman" || n == u"serif") return QStringLiteral("Liberation Serif");
    if (n == u"courier new" || n == u"courier" || n == u"monospace") return QStringLiteral("Liberation Mono");
    // An unknown name is returned exactly as given, not trimmed or lowercased.
    return platformName;
}
} // namespace

QString mappedFamily(const QString& platformName) {
    // Asked for at each font made (each line printed, each column placed, each text measured), most
    // often for the name asked for last: its answer is kept.
    thread_local QString lastName, lastFamily;
    // The isNull test forces a lookup on a thread's first call, even for an empty name, which
    // compares equal to the null lastName. Being thread_local, the cache needs no lock.
    if (lastFamily.isNull() || platformName != lastName) {
        lastFamily = familyFor(platformName);
        lastName = platformName;
    }
    return lastFamily;
}

int pixelSize(double points) {
    // Points times 20 are twips: 12 pt is 240 twips, 16 px at 15 twips per pixel. Sizes that round
    // below 1 become 1 px.
    int px = qRound(points * 20.0 / screen().TwipsPerPixelY());
    return px < 1 ? 1 : px;
}

double detail::averageCharWidth(const QFontMetricsF& m) {
    // The weights of a-z, then the space; they add up to 1000.
    static constexpr std::array<int, 26> letters{64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                                 56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double sum = 166 * m.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += letters[i] * m.horizontalAdvance(QLatin1Char(char('a' + i)));
    // A weighted mean: if every advance were 6 px, the sum would be 6000 and the result 6.
    return sum / 1000;
}

QFont detail::toQFont(const Font& f) {
    QFont q(mappedFamily(f.name));
    // Set in pixels, not points, so the size follows the screen's twips per pixel rather than the
    // font system's dpi.
    q.setPixelSize(pixelSize(f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeout);
    // The platform's text output does not kern: widths are sums of advances.
    q.setKerning(false);
    return q;
}

QColor detail::toQColor(Color c) {
    // Always opaque: Color has no alpha.
    return QColor(c.r, c.g, c.b);
}

} // namespace forms
