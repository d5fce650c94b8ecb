#pragma once
// Colours and fonts as the windows know them, and the one table that maps the platform's font
// names onto fonts that exist here with close metrics.
#include <QString>
#include <cstdint>

namespace forms {

// An RGB colour. Colours written &H00BBGGRR& in the window descriptions go through fromBGR.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)) {}
    constexpr bool operator==(const Color&) const = default;
    // The platform's long value, 0x00BBGGRR.
    constexpr std::uint32_t bgr() const { return r | (g << 8) | (b << 16); }
};

constexpr Color RGB(int r, int g, int b) {
    return Color(r, g, b);
}
// Entry n (0..15) of the standard 16-colour palette; other numbers give black.
Color QBColor(int n);
// 0x00BBGGRR; values with the high bit set (0x800000nn) name a system colour and give the
// fixed colour this layer uses for it (see systemColor).
Color fromBGR(std::uint32_t bgr);
// The platform's system colours, as fixed values so that every machine looks the same.
enum class SystemColor {
    ScrollBar = 0,
    Desktop = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBackground = 24
};
Color systemColor(SystemColor c);

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
// Default back colour of windows and most controls (the platform's "button face").
inline constexpr Color ButtonFace{240, 240, 240};
} // namespace colors

// A font as the windows describe it: the platform's name and a point size kept fractional.
// The one way to write one is the aggregate (name, size, bold, italic, underline, strikeout),
// naming the font even when it is the default:
//   Label1.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});      // name, size, bold
//   Text1.setFont({QStringLiteral("Arial"), 12, false, true});           // ... italic
// (no `Font f; f.size = ...;` blocks, no helper of one's own).
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const Font&) const = default;
};

// The family that stands in for a platform font name (case-insensitive): "MS Sans Serif",
// "Arial", "sans-serif" -> Liberation Sans; "System" -> DejaVu Sans; unknown names are kept.
QString mappedFamily(const QString& platformName);
// Pixel height of the em: points x 20 / twips per pixel, rounded as the platform does
// (8.25 pt -> 11 px at 15 twips per pixel).
int pixelSize(double points);

} // namespace forms
