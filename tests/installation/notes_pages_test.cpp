// The notes pages: each line of the shipped notes file where its page puts it, the page buttons, the
// pictures, the text pages of the high-pressure switch and the accumulator, and the main window they
// hold while open. The slices are checked against the notes file's own source, which names each
// page line by record, start and length.
#include "installation_fixture.h"

#include "common/cp1252.h"
#include "forms/screen.h"
#include "installation/exercises/bouteilleanticoups1.h"
#include "installation/questions/cfvoyant2.h"
#include "installation/questions/paludeshydrateur2.h"
#include "installation/switches/presshp2.h"
#include "support/pixels.h"

#include <QRegularExpression>

using installation::BouteilleAntiCoups1;
using installation::CF_Voyant2;
using installation::PaluDéshydrateur2;
using installation::PressHP2;

namespace {

// One line of a page as the source of the notes file lists it.
struct PageLine {
    bool empty = true;
    int record = 0, start = 0, length = 0, blanks = 0;
    bool hyphen = false;
    forms::Color colour;
};
using Page = std::vector<PageLine>;

// The nine pages (drier 1 to 7, sight glass 1 and 2) of data/texts/cuaderno.txt.
std::vector<Page> sourcePages() {
    QFile f(QStringLiteral(SOURCE_DIR "/data/texts/cuaderno.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    const QRegularExpression slice(QStringLiteral("^(?:(\\d+)\\*)?(\\d+):(\\d+)/(\\d+)(-?)\\|"));
    std::vector<Page> pages;
    forms::Color colour;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("# ====="))) {
            pages.emplace_back();
            colour = line.contains(QStringLiteral("CF_Voyant2")) ? forms::RGB(128, 0, 0) : forms::Color{};
        } else if (line.startsWith(QStringLiteral("# rouge"))) {
            colour = forms::RGB(255, 0, 0);
        } else if (line.startsWith(QStringLiteral("# noir"))) {
            colour = forms::Color{};
        } else if (line.startsWith(QStringLiteral("# bleu foncé"))) {
            colour = forms::RGB(0, 0, 128);
        } else if (!pages.empty() && line.trimmed() == QStringLiteral("—")) {
            pages.back().push_back({});
        } else if (const auto m = slice.match(line); m.hasMatch() && !pages.empty()) {
            pages.back().push_back({false, m.captured(2).toInt(), m.captured(3).toInt(),
                                    m.captured(4).toInt(), m.captured(1).toInt(), !m.captured(5).isEmpty(),
                                    colour});
        }
    }
    return pages;
}

struct Notes : InstallationTest {
    QString notesRecord(int r) const {
        return common::decodeCp1252(readFile(QStringLiteral("cuaderno.kor")).mid((r - 1) * 1000, 1000));
    }
    QString expected(const PageLine& l) const {
        return QString(l.blanks, u' ') + notesRecord(l.record).mid(l.start - 1, l.length) +
               (l.hyphen ? QStringLiteral("-") : QString());
    }
    // The page's printed lines against its source lines: texts and colours in order, and each line
    // one line height below the one before it, empty lines counted.
    void checkPage(forms::Surface& s, const Page& page, int number, double lineHeight) {
        std::vector<forms::SurfaceItem> printed;
        for (const forms::SurfaceItem& i : s.items())
            if (i.kind == forms::SurfaceItem::Text) printed.push_back(i);
        std::vector<std::pair<const PageLine*, int>> lines; // line, its row on the page
        for (std::size_t row = 0; row < page.size(); ++row)
            if (!page[row].empty) lines.emplace_back(&page[row], int(row));
        ASSERT_EQ(printed.size(), lines.size()) << "page " << number;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const PageLine& l = *lines[k].first;
            EXPECT_EQ(printed[k].text, expected(l)) << "page " << number << " line " << k;
            EXPECT_EQ(printed[k].color, l.colour) << "page " << number << " line " << k;
            // Page 7's body starts at its own top, below its title.
            const bool newTop = number == 7 && k == 1;
            if (k > 0 && printed[k].font == printed[k - 1].font && !newTop) {
                EXPECT_NEAR(printed[k].y - printed[k - 1].y,
                            (lines[k].second - lines[k - 1].second) * lineHeight, 0.5)
                    << "page " << number << " line " << k;
            }
        }
    }
    double firstY(forms::Surface& s) const {
        for (const forms::SurfaceItem& i : s.items())
            if (i.kind == forms::SurfaceItem::Text) return i.y;
        return -1;
    }
};

TEST_F(Notes, DrierPagesPrintTheNotesFileAtTheirPlaces) {
    const std::vector<Page> pages = sourcePages();
    ASSERT_EQ(pages.size(), 9u);
    auto& w = forms::form<PaluDéshydrateur2>();
    w.Show();
    // Where each page's first line stands, and which show the picture.
    const double lh = w.TextHeight(QStringLiteral("X")); // 10 points from page 1's body on
    const double top[] = {400, 3500, 210, 300, 4200, 2 * lh, lh};
    const bool picture[] = {false, true, true, false, true, true, true};
    for (int p = 1; p <= 7; ++p) {
        SCOPED_TRACE(p);
        if (p > 1) ft::click(w.B_PagSuiv);
        checkPage(w, pages[p - 1], p, w.TextHeight(QStringLiteral("X")));
        EXPECT_NEAR(firstY(w), top[p - 1], 0.5);
        // Pages 1 to 6 at the left margin (page 1's title apart), page 7 at one print column.
        const auto& items = w.items();
        for (std::size_t i = p == 1 ? 1 : 0; i < items.size(); ++i)
            EXPECT_DOUBLE_EQ(items[i].x, p < 7 ? 180 : items[0].x) << i;
        if (p == 7) {
            EXPECT_GT(items[0].x, 0);
            EXPECT_NEAR(items[1].y, 650, 0.5);
        }
        EXPECT_EQ(w.Image1.Visible(), picture[p - 1]);
        EXPECT_TRUE(w.Caption().endsWith(QStringLiteral("page %1").arg(p)));
        EXPECT_EQ(w.Caption(), QStringLiteral(" NOTES") + QString(70, u' ') + QStringLiteral("Déshydrateur") +
                                   QString(71, u' ') + QStringLiteral("page %1").arg(p));
        EXPECT_EQ(w.B_PagPréc.Enabled(), p > 1);
        EXPECT_EQ(w.B_PagSuiv.Enabled(), p < 7);
        EXPECT_EQ(w.ForeColor(), forms::Color{}); // every page ends in black
    }
    EXPECT_DOUBLE_EQ(w.Image1.Left(), 5040);
    EXPECT_DOUBLE_EQ(w.Image1.Top(), 2160);
    // Back to page 1: the file is read again.
    QByteArray notes = readFile(QStringLiteral("cuaderno.kor"));
    notes.replace(0, 12, "CHANGED     ");
    writeFile(QStringLiteral("cuaderno.kor"), notes);
    for (int p = 7; p > 1; --p)
        ft::click(w.B_PagPréc);
    EXPECT_EQ(w.printedTexts().value(0), QStringLiteral("CHANGED     "));
    EXPECT_DOUBLE_EQ(w.items()[0].x, 3180);
    EXPECT_FALSE(w.B_PagPréc.Enabled());
    EXPECT_FALSE(w.Image1.Visible());
}

TEST_F(Notes, SightGlassPagesPrintTheNotesFileAtTheirPlaces) {
    const std::vector<Page> pages = sourcePages();
    ASSERT_EQ(pages.size(), 9u);
    auto& w = forms::form<CF_Voyant2>();
    w.Show();
    // On a screen of 15360 x 11520 twips the window stands a third of the way down.
    EXPECT_DOUBLE_EQ(w.Left(), 1680);
    EXPECT_NEAR(w.Top(), (11520 - 8560) / 3.0, 0.01);
    const double lh = w.TextHeight(QStringLiteral("X"));
    checkPage(w, pages[7], 1, lh);
    EXPECT_NEAR(firstY(w), lh, 0.5);
    EXPECT_TRUE(w.Image1.Visible() && w.Image2.Visible());
    EXPECT_FALSE(w.B_PagPréc.Enabled());
    ft::click(w.B_PagSuiv);
    checkPage(w, pages[8], 2, lh);
    EXPECT_TRUE(w.Caption().endsWith(QStringLiteral("Voyant liquide") + QString(71, u' ') +
                                     QStringLiteral("page 2")));
    EXPECT_DOUBLE_EQ(w.Image2.Left(), 7410);
    EXPECT_FALSE(w.B_PagSuiv.Enabled());
    ft::click(w.B_PagPréc);
    checkPage(w, pages[7], 1, lh);
}

TEST_F(Notes, NotesPagesHoldTheMainWindowAndFollowItsPlace) {
    auto& main = this->main();
    main.Move(1500, 1200);
    auto& w = forms::form<PaluDéshydrateur2>();
    const forms::FrameMetrics fm = w.frame();
    EXPECT_DOUBLE_EQ(w.Left(), 1500 + 90 - fm.border * 15.0);
    EXPECT_DOUBLE_EQ(w.Top(), 1200 + 675 - (fm.border + fm.caption) * 15.0);
    w.Show();
    EXPECT_FALSE(main.Enabled());
    EXPECT_FALSE(main.B_Fermer.Enabled());
    EXPECT_FALSE(main.Label3.Visible());
    ft::click(w.B_Annuler);
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(main.B_Fermer.Enabled());
    EXPECT_TRUE(main.Label3.Visible());
}

// Without the notes files the pages are blank, and the files are not created.
TEST_F(Notes, MissingFilesGiveBlankPages) {
    QFile::remove(path(QStringLiteral("cuaderno.kor")));
    QFile::remove(path(QStringLiteral("presec.txt")));
    auto& d = forms::form<PaluDéshydrateur2>();
    d.Show();
    for (const QString& t : d.printedTexts())
        EXPECT_TRUE(t.trimmed().isEmpty());
    ft::click(d.B_PagSuiv);
    d.Unload();
    auto& p = forms::form<PressHP2>();
    p.Show();
    EXPECT_TRUE(p.printedTexts().isEmpty());
    ft::click(p.B_PagSuiv);
    EXPECT_TRUE(p.printedTexts().isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cuaderno.kor"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("presec.txt"))));
}

TEST_F(Notes, HighPressureNotesShowTwoOverlappingStretchesOfTheText) {
    const QString text = common::decodeCp1252(readFile(QStringLiteral("presec.txt")));
    ASSERT_GT(text.size(), PressHP2::kPage2Debut);
    auto lines = [](const QString& stretch) {
        QStringList out;
        for (const QString& l : stretch.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            if (!l.isEmpty()) out << l;
        return out;
    };
    auto& w = forms::form<PressHP2>();
    w.Show();
    EXPECT_EQ(w.printedTexts(), lines(text.left(1800)));
    EXPECT_DOUBLE_EQ(w.items()[0].x, 160);
    EXPECT_DOUBLE_EQ(w.items()[0].y, 160);
    EXPECT_DOUBLE_EQ(w.items()[1].x, 0);
    EXPECT_FALSE(w.B_PagPréc.Enabled());
    ft::click(w.B_PagSuiv);
    EXPECT_EQ(w.printedTexts(), lines(text.mid(1629, 2100)));
    EXPECT_FALSE(w.B_PagSuiv.Enabled());
    EXPECT_TRUE(w.B_PagPréc.Enabled());
    // Back to page 1, the file is read again.
    writeFile(QStringLiteral("presec.txt"), "Nouveau texte\r\nsur deux lignes");
    ft::click(w.B_PagPréc);
    EXPECT_EQ(w.printedTexts(),
              (QStringList{QStringLiteral("Nouveau texte"), QStringLiteral("sur deux lignes")}));
    EXPECT_TRUE(w.B_PagSuiv.Enabled());
    ft::click(w.B_PagSuiv);
    EXPECT_TRUE(w.printedTexts().isEmpty()); // shorter than page 2's start
}

TEST_F(Notes, AccumulatorNotesSpaceLinesAndParagraphs) {
    auto& w = forms::form<BouteilleAntiCoups1>();
    w.Show();
    const double lh = w.TextHeight(QStringLiteral("X"));
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        if (page == 2) ft::click(w.B_PagSuiv);
        QStringList expected;
        std::vector<double> gaps;
        for (const QStringList& paragraph : BouteilleAntiCoups1::page(page)) {
            for (qsizetype l = 0; l < paragraph.size(); ++l) {
                expected << paragraph[l];
                gaps.push_back(lh + (l + 1 == paragraph.size() ? 125 : 22));
            }
        }
        EXPECT_EQ(w.printedTexts(), expected);
        const auto& items = w.items();
        EXPECT_DOUBLE_EQ(items[0].x, 181);
        EXPECT_DOUBLE_EQ(items[0].y, 171);
        for (std::size_t i = 1; i < items.size(); ++i) {
            EXPECT_DOUBLE_EQ(items[i].x, 181);
            EXPECT_NEAR(items[i].y - items[i - 1].y, gaps[i - 1], 0.01) << i;
        }
        EXPECT_EQ(w.B_PagPréc.Enabled(), page == 2);
        EXPECT_EQ(w.B_PagSuiv.Enabled(), page == 1);
    }
    EXPECT_EQ(w.printedTexts().value(0).at(1), QChar(0x2019)); // the typographic apostrophe
}

} // namespace

// The broad band behind the page buttons runs down to the window's bottom edge: its rounded end
// covers the strip below the point where the line stops.
TEST_F(Notes, TheBandBehindTheButtonsReachesTheBottomEdge) {
    auto check = [](forms::Form& w, forms::Line& band) {
        w.Show();
        const QImage img = pixels::grab(w);
        const int x = int(band.X1() / 15);
        EXPECT_EQ(img.pixelColor(x, img.height() - 1), forms::testing::qColor(band.BorderColor()))
            << w.Name().toStdString();
        w.Unload();
    };
    check(forms::form<PaluDéshydrateur2>(), forms::form<PaluDéshydrateur2>().Line3);
    check(forms::form<CF_Voyant2>(), forms::form<CF_Voyant2>().Line3);
    check(forms::form<PressHP2>(), forms::form<PressHP2>().Line3);
    check(forms::form<BouteilleAntiCoups1>(), forms::form<BouteilleAntiCoups1>().Line3);
}
