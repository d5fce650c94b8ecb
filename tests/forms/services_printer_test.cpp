#include "forms/app.h"
#include "forms/printer.h"
#include "forms/testing.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// The results sheet's way of printing: a 200 x 300 page, a framed title, dotted rules.
void printSheet(Printer& p) {
    p.Scale(0, 0, 200, 300);
    p.setDrawWidth(5);
    p.Box(10, 10, 190, 290, colors::Black);
    p.setDrawWidth(1);
    p.setDrawStyle(Printer::Style::Dot);
    p.Line(10, 40, 190, 40);
    p.setFontName(u"Arial"_s);
    p.setFontSize(11);
    p.setForeColor(colors::Red);
    p.setCurrentX(50);
    p.setCurrentY(20);
    p.Print(u"Résultats du groupe\nStagiaires"_s);
    p.NewPage();
    p.setForeColor(colors::Black);
    p.Print(u"Fin"_s);
}
} // namespace

TEST(Printer, PagesAreRecordedInTheirScale) {
    forms::testing::Session session;
    Printer p;
    printSheet(p);
    EXPECT_TRUE(p.EndDoc());
    const auto& pages = forms::testing::printedPages();
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 4u);
    const PrintedItem& box = pages[0][0];
    EXPECT_EQ(box.kind, PrintedItem::Box);
    EXPECT_EQ(box.width, 5);
    EXPECT_EQ(box.x2, 190);
    EXPECT_TRUE(pages[0][1].dotted);
    const PrintedItem& title = pages[0][2];
    EXPECT_EQ(title.text, u"Résultats du groupe"_s);
    EXPECT_EQ(title.x, 50);
    EXPECT_EQ(title.y, 20);
    EXPECT_EQ(title.color, colors::Red);
    EXPECT_EQ(title.font.size, 11);
    // The second line starts at the left edge, one line lower.
    EXPECT_EQ(pages[0][3].x, 0);
    EXPECT_NEAR(pages[0][3].y, 20 + p.TextHeight(), 1e-9);
    EXPECT_GT(p.TextHeight(), 1);
    EXPECT_LT(p.TextHeight(), 6); // an 11-pt line is about 4.4 mm; a unit is 0.92 mm
    EXPECT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[1][0].y, 0);
    EXPECT_EQ(forms::testing::recorded(u"printed"_s),
              (QStringList{u"Résultats du groupe\nStagiaires"_s, u"Fin"_s}));
}

TEST(Printer, AFailureIsReportedAndPrintsNothing) {
    forms::testing::Session session;
    forms::testing::failPrinting(true);
    Printer p;
    printSheet(p);
    EXPECT_TRUE(p.failed());
    EXPECT_FALSE(p.EndDoc());
    forms::testing::failPrinting(false);
    EXPECT_TRUE(forms::testing::printedPages().empty());
    // The next document prints again.
    p.Print(u"Encore"_s);
    EXPECT_TRUE(p.EndDoc());
    EXPECT_EQ(forms::testing::printedPages().size(), 1u);
}

namespace {
// Whether a library of that name is loaded in this process.
bool loaded(const char* library) {
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
} // namespace

// A program starts without the print and multimedia libraries: they come with the services module,
// from the program folder, at the first document (or sound). Checked in a process of its own (the
// case run again alone up to the print), so that no case run before it in this one can have printed
// or played first.
TEST(Printer, PrintsIntoThePdfFileTheEnvironmentNamesLoadingThePrintLibrariesThen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QString early;
            for (const char* library :
                 {"libformsservices", "libQt6PrintSupport", "libQt6Multimedia", "libQt6Network"})
                if (loaded(library)) early += u' ' + QString::fromLatin1(library);
            app().setPath(QStringLiteral(PROGRAM_DIR));
            QTemporaryDir dir;
            const QString file = dir.filePath(u"feuille.pdf"_s);
            qputenv("KORMILAN_PRINT_PDF", file.toLocal8Bit());
            Printer p;
            printSheet(p);
            const bool ended = p.EndDoc();
            QFile pdf(file);
            const bool isPdf = pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-";
            std::fprintf(stderr, "loaded at the start:%s\nprinted: %s\nafter the print: %s\n",
                         early.isEmpty() ? " none" : qPrintable(early),
                         ended && isPdf ? "a PDF file" : "no PDF file",
                         loaded("libQt6PrintSupport") ? "loaded" : "not loaded");
            std::fflush(stderr);
            pdf.close();
            dir.remove();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "loaded at the start: none\nprinted: a PDF file\nafter the print: loaded\n");
}

// Column 1 begins at the page's left edge whatever the scale: in twips, and in user scales whose
// left edge is 0 or another number.
TEST(Printer, ColumnsAreAsWideAsTheFontsAverageCharacter) {
    const struct {
        const char* scale;
        double left, top; // the page's corner in the scale; no user scale: twips from 0
        bool user;
    } cases[] = {{"twips", 0, 0, false}, {"200 x 300", 0, 0, true}, {"from -11, 5", -11, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        forms::testing::Session session;
        Printer p;
        if (c.user) p.Scale(c.left, c.top, c.left + 200, c.top + 300);
        p.setFontName(u"Arial"_s);
        p.setFontSize(10);
        const double y = c.top + 15;
        p.setCurrentY(y);
        p.PrintColumn(1, u"un"_s);
        p.setCurrentY(y);
        p.PrintColumn(18, u"dix-huit"_s);
        p.setCurrentY(y);
        p.PrintColumn(35, u"trente-cinq"_s);
        EXPECT_NEAR(p.CurrentY(), y + p.TextHeight(), 1e-9);
        ASSERT_TRUE(p.EndDoc());
        const auto& page = forms::testing::printedPages().at(0);
        ASSERT_EQ(page.size(), 3u);
        EXPECT_EQ(page[0].x, c.left);
        EXPECT_GT(page[1].x, c.left);
        // Equal steps of whole columns, on the line they were given.
        EXPECT_NEAR(page[2].x - c.left, 2 * (page[1].x - c.left), 1e-9);
        EXPECT_EQ(page[2].y, y);
    }
}

// Where no printer is set up the program names a PDF file; in a test session the document goes
// there as well as into the recorded pages, and a file that cannot be written fails the document.
TEST(Printer, PrintsIntoTheProgramsPdfFileWhereNoPrinterIsSetUp) {
    forms::testing::Session session;
    QTemporaryDir dir;
    Printer p;
    p.setPdfFile(dir.filePath(u"feuille.pdf"_s));
    printSheet(p);
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(p.lastPdf(), dir.filePath(u"feuille.pdf"_s));
    EXPECT_EQ(forms::testing::printedPages().size(), 2u);
    QFile pdf(dir.filePath(u"feuille.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    p.setPdfFile(dir.filePath(u"pas/de/dossier/feuille.pdf"_s));
    printSheet(p);
    EXPECT_FALSE(p.EndDoc());
    EXPECT_TRUE(p.lastPdf().isEmpty());
    EXPECT_EQ(forms::testing::printedPages().size(), 2u);
}
