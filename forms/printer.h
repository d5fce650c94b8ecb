#pragma once
// The printer as the windows use it: one document of pages drawn at a print position in a scale
// of the printable area (twips, millimetres or a user scale), with a font and colours.
//
// It prints on the default printer; where the machine has none set up, into the PDF file the
// program names (setPdfFile), and always into the PDF file that the environment variable
// KORMILAN_PRINT_PDF names. In a test session pages are kept in memory
// (forms::testing::printedPages(); the "printed" channel gets each page's texts, one per line), and
// go to the named PDF file as well, so that tests can read a real document back. Any failure (no
// printer and no PDF file, a file that cannot be written) makes EndDoc return false; the caller
// tells the user.
#include "forms/fonts.h"

#include <QString>
#include <memory>
#include <vector>

namespace forms {

class Form;

// What a page holds, in the scale units in force when it was drawn.
struct PrintedItem {
    enum Kind { Text, Line, Box, Picture } kind = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0; // text: top left; line and box: the two corners
    QString text;
    forms::Font font;
    Color color;
    int width = 1; // pen width in printer dots
    bool dotted = false;
    bool filled = false;
};
using PrintedPage = std::vector<PrintedItem>;

class Printer {
  public:
    enum class Style { Solid = 0, Dot = 2 };
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Scales of the printable area. The default is twips; Scale sets a user scale whose
    // (x1, y1) is the top left corner and (x2, y2) the bottom right one.
    void setScaleTwips();
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const { return cx_; }
    double CurrentY() const { return cy_; }
    void setCurrentX(double x) { cx_ = x; }
    void setCurrentY(double y) { cy_ = y; }

    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    Color ForeColor() const { return fore_; }
    void setForeColor(Color c) { fore_ = c; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int dots) { drawWidth_ = dots < 1 ? 1 : dots; }
    Style DrawStyle() const { return style_; }
    void setDrawStyle(Style s) { style_ = s; }

    // Prints at the print position, then moves to the left edge one line lower (each line of a
    // text with line breaks starts at the left edge).
    void Print(const QString& text = {});
    // Prints from column n (columns as wide as the font's average character, column 1 at the left
    // edge), then moves to the next line as Print does.
    void PrintColumn(int n, const QString& text);
    // Where PrintColumn(n, ...) begins, in units.
    double ColumnX(int n) const;
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("A")) const;
    // Units from a printed line's top to its baseline, in the current font.
    double TextAscent() const;
    // A line in the fore colour or in `color`; a box outline, or filled.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Color color);
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled = false);
    void NewPage();
    // Sends the document; false when it could not be printed.
    bool EndDoc();
    // Whether something went wrong since the document began.
    bool failed() const;

    // The PDF file for documents begun while no printer is set up (empty: they fail).
    void setPdfFile(const QString& file) { pdfFile_ = file; }
    QString pdfFile() const { return pdfFile_; }
    // The PDF file the last document that ended well went into; empty when it went to a printer.
    QString lastPdf() const { return lastPdf_; }

  private:
    struct Doc;
    Doc& doc();
    void draw(PrintedItem item);
    double unitX() const; // printer dots per unit
    double unitY() const;

    std::unique_ptr<Doc> doc_;
    QString pdfFile_, lastPdf_;
    enum class Mode { Twips, User } mode_ = Mode::Twips;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0; // user scale corners
    double cx_ = 0, cy_ = 0;
    forms::Font font_{QStringLiteral("Arial"), 10};
    Color fore_;
    int drawWidth_ = 1;
    Style style_ = Style::Solid;
};

// The program's printer.
Printer& printer();

namespace testing {
// The pages printed in this test session, every page of every document in order.
const std::vector<PrintedPage>& printedPages();
// Makes the documents begun from now on fail as a missing printer would (until switched off).
void failPrinting(bool on);
} // namespace testing

} // namespace forms
