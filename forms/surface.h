#pragma once
// The persistent drawing surface of a window or a picture box: what is printed or drawn stays
// until Cls (or the window is destroyed), survives every repaint, and the controls stand over it.
//
// Positions are in the owner's scale units (its Container). Text is printed in the surface's
// font and ForeColor with a transparent background. After a printed line the print position is
// x = 0, one line lower; the later lines of a text with line breaks start at x = 0 too.
// Pen widths are in pixels, as on the platform.
//
// Every drawing is also recorded (items()) so that tests can read back what was printed where. A
// filled box drops from the record what it hides wholly, as it does on screen: a lamp redrawn ten
// times a second for hours keeps one item, not a growing list.
#include "forms/fonts.h"
#include "forms/textstyle.h"
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The one toolkit type of the layer's interface: code that draws a picture of its own (a diagram)
// paints it on an image and hands that over (Picture::fromImage).
class QImage;
class QRect;

namespace forms {

class Container;
namespace detail {
struct Access;
}

// A picture in memory (loaded by the pictures service or made by code). Sizes are in pixels.
class Picture {
  public:
    Picture();
    ~Picture();
    Picture(const Picture&);
    Picture& operator=(const Picture&);
    static Picture fromImage(const QImage& image);

    bool isNull() const;
    int widthPixels() const;
    int heightPixels() const;

  private:
    friend struct detail::Access;
    std::shared_ptr<const void> image_; // a QImage (forms/detail/widgets.h)
};

enum class DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Invisible = 5,
    InsideSolid = 6
};

struct SurfaceItem {
    enum Kind { Text, Line, Box, Point } kind = Text;
    double x = 0, y = 0;   // top left of the text, or the first end (units at drawing time)
    double x2 = 0, y2 = 0; // the other end of a line or box
    QString text;
    forms::Font font;
    Color color;
    bool filled = false;
    int width = 1; // pen width in pixels
};

class Surface : public virtual TextStyle {
  public:
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    double CurrentX() const { return cx_; }
    double CurrentY() const { return cy_; }
    void setCurrentX(double x) { cx_ = x; }
    void setCurrentY(double y) { cy_ = y; }

    // Prints a line (or, with line breaks, several) and moves to the start of the next line.
    // An empty text only moves down.
    void Print(const QString& text = {});
    // Prints and keeps the position just after the text (the platform's "Print text;").
    void PrintInline(const QString& text);
    // Prints from column n (columns as wide as the font's average character, column 1 at x = 0).
    void PrintColumn(int n, const QString& text);
    double TextWidth(const QString& text) const;  // units; the widest line
    double TextHeight(const QString& text) const; // units; one line height per line
    // Units from a printed line's top to its baseline, in the current font: texts of two sizes
    // printed on one line stand on one baseline when their tops differ by their ascents'.
    double TextAscent() const;
    // Erases the drawing and sets the print position to (0, 0); font, colours and controls stay.
    void Cls();
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Color color);
    // Lines from the last point: where the last line, box, point or print ended (CurrentX,
    // CurrentY), to (x, y) or by (dx, dy); each leaves the last point at its own end, so a route
    // drawn in steps carries on from line to line. In ForeColor unless a colour is given.
    void LineTo(double x, double y);
    void LineTo(double x, double y, Color color);
    void LineStep(double dx, double dy);
    void LineStep(double dx, double dy, Color color);
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled = false);
    void PSet(double x, double y, Color color);

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }
    forms::DrawStyle DrawStyle() const { return drawStyle_; }
    void setDrawStyle(forms::DrawStyle s) { drawStyle_ = s; }
    Color FillColor() const { return fill_; }
    void setFillColor(Color c) { fill_ = c; }
    // Font and ForeColor (of text and lines): TextStyle.

    // What can be seen of what was drawn since the last Cls, in order: what a later filled box hides
    // wholly is dropped (and the oldest past 100000 items).
    const std::vector<SurfaceItem>& items() const { return items_; }
    // How many drawings were made since the last Cls, the hidden ones included.
    std::size_t drawings() const { return drawings_; }
    // The texts printed since the last Cls, one per line, in order.
    QStringList printedTexts() const;

    // Layer use: the owner keeps the back colour and picture of its drawing area with
    // setSurfaceBackground (its widget: forms/detail/widgets.h).
    void setSurfaceBackground(Color back, const Picture& picture);
    // The size of the stored drawing (0 x 0 until something is drawn).
    std::pair<int, int> drawingSizePixels() const;

  protected:
    Surface();
    // Puts the drawing settings back as they are now, the drawing erased (a window's design).
    std::function<void()> surfaceRestorer();
    // The owner: its scale (units), its font and fore colour, and the widget that shows the drawing.
    virtual const Container& surfaceContainer() const = 0;
    const TextStyle& surfaceStyle() const { return *this; }

  private:
    friend struct detail::Access;
    void printLines(const QString& text, bool newline);
    void drawLine(double x1, double y1, double x2, double y2, Color c, bool isBox, bool filled);
    // Records a drawing that covers `extent` (pixels); a filled box hides what lies wholly inside.
    void record(SurfaceItem item, const QRect& extent);
    void updateWidget();
    struct Store;
    std::unique_ptr<Store> store_;
    std::vector<SurfaceItem> items_;
    std::size_t drawings_ = 0;
    double cx_ = 0, cy_ = 0;
    int drawWidth_ = 1;
    forms::DrawStyle drawStyle_ = forms::DrawStyle::Solid;
    Color fill_;
};

} // namespace forms
