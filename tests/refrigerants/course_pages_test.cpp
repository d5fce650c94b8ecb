// The course book's pages as the build draws them, read back through Qt's SVG renderer, the one
// the course window draws its metafile pages with: every text where the renderer sets it.
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include "support/refprops.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

struct DrawnText {
    QString text;
    QRectF box;
    QString attributes; // of the text element: its fill, weight, anchor
};

struct DrawnPage {
    QString name; // as the source names it
    QSize size;
    bool metafile = false;
    std::vector<DrawnText> texts;

    QString all() const {
        QStringList parts;
        for (const DrawnText& d : texts)
            parts << d.text;
        return parts.join(u' ');
    }
    bool has(const QString& exact) const {
        for (const DrawnText& d : texts)
            if (d.text == exact) return true;
        return false;
    }
    // The texts set on the same line as the one that reads `first` (a table's row).
    QStringList row(const QString& first) const {
        for (const DrawnText& d : texts)
            if (d.text == first) {
                QStringList cells;
                for (const DrawnText& c : texts)
                    if (qAbs(c.box.center().y() - d.box.center().y()) < 2) cells << c.text;
                return cells;
            }
        return {};
    }
};

QString readUtf8(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The SVG that the build drew for a page: a metafile page ships as its SVG, a picture page keeps its
// SVG in the build's drawing folder.
QString svgOf(const QString& name) {
    if (name.endsWith(QLatin1String(".EMF"), Qt::CaseInsensitive))
        return QStringLiteral(PROGRAM_DIR "/ImTaverno/") + name.chopped(4) + QStringLiteral(".svg");
    return QStringLiteral(PROGRAM_DIR "/../drawn/course/") + QFileInfo(name).completeBaseName() +
           QStringLiteral(".svg");
}

const QRegularExpression& textElement() {
    static const QRegularExpression re(QStringLiteral("<text ([^>]*)>(.*?)</text>"));
    return re;
}

// The texts of an SVG drawing and the boxes in which the renderer sets them.
void setTexts(const QString& svg, DrawnPage& page) {
    // An id on each text, so that the renderer tells where it sets it.
    QStringList contents, attributes;
    QString withIds;
    qsizetype last = 0;
    for (auto it = textElement().globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        withIds += svg.mid(last, m.capturedStart() - last);
        withIds += QStringLiteral("<text id='t%1' %2>%3</text>")
                       .arg(contents.size())
                       .arg(m.captured(1), m.captured(2));
        // A no-break space reads as a space: the tests speak of what the trainee reads.
        contents << QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText().replace(QChar(0xa0), u' ');
        attributes << m.captured(1);
        last = m.capturedEnd();
    }
    withIds += svg.mid(last);
    QSvgRenderer renderer(withIds.toUtf8());
    page.size = renderer.defaultSize();
    for (int i = 0; i < contents.size(); ++i)
        page.texts.push_back(
            {contents[i], renderer.boundsOnElement(QStringLiteral("t%1").arg(i)), attributes[i]});
}

DrawnPage draw(const QString& name) {
    DrawnPage page{name, {}, name.endsWith(QLatin1String(".EMF"), Qt::CaseInsensitive), {}};
    setTexts(readUtf8(svgOf(name)), page);
    return page;
}

// The letters' band of a text's box, not the line's whole height.
QRectF ink(const QRectF& r) {
    return r.adjusted(0.5, r.height() * 0.2, -0.5, -r.height() * 0.2);
}

// Every page of the source, in its order, and the source's lines.
QStringList sourceLines() {
    return readUtf8(QStringLiteral(SOURCE_DIR "/data/texts/cours.txt")).split(u'\n');
}

const std::vector<DrawnPage>& pages() {
    static const std::vector<DrawnPage> all = [] {
        std::vector<DrawnPage> v;
        for (const QString& line : sourceLines())
            if (line.startsWith(QLatin1String("=== "))) {
                QString name = line.mid(4).trimmed();
                static const QRegularExpression size(QStringLiteral(" \\d+x\\d+$"));
                name.remove(size);
                v.push_back(draw(name));
            }
        return v;
    }();
    return all;
}

const DrawnPage& page(const char* name) {
    for (const DrawnPage& p : pages())
        if (p.name == QString::fromUtf8(name)) return p;
    static const DrawnPage none;
    ADD_FAILURE() << "no page " << name;
    return none;
}

} // namespace

// Every line, heading, table cell and label is set inside its page and clear of every other text;
// the text of a metafile page (text only) stays inside the page's margins.
TEST(CoursePages, EveryTextStaysOnItsPageAndClearOfTheOthers) {
    ASSERT_GE(pages().size(), 89u + 3u);
    constexpr double margin = 22;
    for (const DrawnPage& p : pages()) {
        SCOPED_TRACE(p.name.toStdString());
        ASSERT_FALSE(p.texts.empty());
        const QRectF inside = p.metafile
                                  ? QRectF(margin - 1, 0, p.size.width() - 2 * margin + 2, p.size.height())
                                  : QRectF(QPointF(0, 0), p.size);
        for (const DrawnText& d : p.texts)
            EXPECT_TRUE(inside.contains(d.box)) << d.text.toStdString() << " from x " << d.box.left()
                                                << " to " << d.box.right() << " of " << p.size.width();
        for (size_t i = 0; i < p.texts.size(); ++i)
            for (size_t j = i + 1; j < p.texts.size(); ++j) {
                EXPECT_FALSE(ink(p.texts[i].box).intersects(ink(p.texts[j].box)))
                    << p.texts[i].text.toStdString() << " | " << p.texts[j].text.toStdString();
            }
    }
}

// The author's comments in the source (its "//" lines, and a "#" line that is not a page's heading)
// never reach a page.
TEST(CoursePages, NoCommentOfTheSourceReachesAPage) {
    QStringList comments;
    bool headingSeen = true; // before the first page nothing is a heading
    for (const QString& line : sourceLines()) {
        if (line.startsWith(QLatin1String("=== "))) {
            headingSeen = false;
            continue;
        }
        if (line.startsWith(QLatin1String("//"))) {
            comments << line.mid(2).trimmed();
        } else if (line.startsWith(u'#')) {
            if (headingSeen) comments << line.mid(1).trimmed();
            headingSeen = true;
        } else if (!line.trimmed().isEmpty() && !line.startsWith(u'%')) {
            headingSeen = true;
        }
    }
    ASSERT_FALSE(comments.isEmpty());
    for (const DrawnPage& p : pages()) {
        const QString all = p.all();
        for (const QString& c : comments)
            EXPECT_FALSE(all.contains(c)) << p.name.toStdString() << " shows " << c.toStdString();
    }
}

// What the pages teach: the instructor's corrections, each on its page, and what is no longer said.
TEST(CoursePages, WhatThePagesSay) {
    struct Case {
        const char* page;
        const char* says;    // in the page's running text
        const char* notSays; // nowhere on the page
    };
    const Case cases[] = {
        {"KDT4P367.EMF",
         "un technicien titulaire d'une attestation d'aptitude, pour une entreprise titulaire d'une "
         "attestation de capacité",
         "technicien titulaire d'une attestation de capacité"},
        {"KDT4P367.EMF", "À partir de 500 t éq. CO2, un système de détection", "Au-delà de 500 t"},
        {"KDT4P376.EMF", "une attestation d'aptitude pour le technicien", ""},
        {"KDT4P90.JPG", "Point triple à −56,6 °C sous 5,2 bar absolu", ""},
        {"KDT M113.JPG",
         "Surchauffe = température mesurée à la sortie de l'évaporateur − température d'évaporation",
         "tuyauterie d'aspiration"},
        {"KDT M7340.JPG", "Surchauffe = température à la sortie de l'évaporateur − température de rosée",
         "température d'aspiration"},
        {"KDT M124ex1-34.JPG", "Une bouteille étiquetée R134a", "Une bouteille de R134a"},
        {"KDT M129ex1-35.JPG", "le thermomètre plongé dans le liquide indique −26 °C", "air à"},
    };
    for (const Case& c : cases) {
        const QString all = page(c.page).all();
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.says))) << c.page << ": " << c.says;
        if (*c.notSays) {
            EXPECT_FALSE(all.contains(QString::fromUtf8(c.notSays))) << c.page << ": " << c.notSays;
        }
    }
}

// The grid of the exercise "Fluides" judges with its own table; the course shows, beside the values
// in force, the very texts that the grid expects (GWP and ODP on the environment page, the boiling
// points on the page about boiling), so that what the course teaches is marked right.
TEST(CoursePages, TheCourseGivesTheGridsValues) {
    struct Row {
        const char* fluid;
        const char* odp;
        const char* gwp;
        const char* boiling;
    };
    // The grid's expected texts, rows 1, 3 and 4.
    const Row grid[] = {{"R22", "0,04", "1500", "-40,8°C"}, {"R502", "0,15", "5500", "-45,6°C"},
                        {"R134a", "0", "1300", "-26,4°C"},  {"R404A", "0", "3700", "-46°C"},
                        {"R407C", "0", "1500", "-39,8°C"},  {"R410A", "0", "1725", "-52,1°C"},
                        {"R507", "0", "3300", "-47,1°C"},   {"R717", nullptr, nullptr, "-33,5°C"}};
    for (const Row& r : grid) {
        SCOPED_TRACE(r.fluid);
        if (r.gwp) {
            const QStringList row = page("KDT M128.JPG").row(QString::fromUtf8(r.fluid));
            ASSERT_EQ(row.size(), 5);
            EXPECT_EQ(row[3], QString::fromUtf8(r.odp));
            EXPECT_EQ(row[4], QString::fromUtf8(r.gwp));
        }
        const QStringList row = page("KDT M129.JPG").row(QString::fromUtf8(r.fluid));
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[2], QString::fromUtf8(r.boiling));
    }
    EXPECT_TRUE(
        page("KDT M128.JPG").all().contains(QStringLiteral("celles du règlement européen en vigueur")));
}

// The sketches show what their pages speak of: the cycle its superheat and subcooling, the gauge its
// temperature scale.
TEST(CoursePages, TheSketchesShowWhatTheTextNames) {
    const DrawnPage& cycle = page("KDT M135.JPG");
    EXPECT_TRUE(cycle.has(QStringLiteral("surchauffe")));
    EXPECT_TRUE(cycle.has(QStringLiteral("sous-refroidissement")));
    const DrawnPage& gauge = page("KDT M116.JPG");
    EXPECT_TRUE(gauge.has(QStringLiteral("°C")));
    for (const char* temperature : {"-20", "0", "20", "40"})
        EXPECT_TRUE(gauge.has(QString::fromLatin1(temperature))) << temperature;
    // The exercise on that gauge keeps its table to be read: its gauge has no temperature scale.
    EXPECT_FALSE(page("KDT M116ex1-33.JPG").has(QStringLiteral("°C")));
}

// The cover view: the window sets the text picture at 5400 twips across and 400 down on the 15-twips
// screen (the same pixels on the 12-twips one, where the pictures are drawn at one pixel each), over
// the cover in Picture1 at 50 twips; at both scales the picture stands on the cover's panel, whose
// colour surrounds it.
TEST(CoursePages, TheCoverViewsTextPictureStandsOnItsPanel) {
    const QImage cover(QStringLiteral(PROGRAM_DIR "/ImTaverno/CouvKDT4-T10.JPG"));
    const QImage card(QStringLiteral(PROGRAM_DIR "/ImTaverno/CoMaKDT3txt.JPG"));
    ASSERT_FALSE(cover.isNull());
    ASSERT_FALSE(card.isNull());
    const QColor panel = cover.pixelColor(cover.width() - 20, cover.height() / 2);
    auto onPanel = [&](int x, int y) {
        const QColor c = cover.pixelColor(x, y);
        return qAbs(c.red() - panel.red()) + qAbs(c.green() - panel.green()) + qAbs(c.blue() - panel.blue()) <
               24;
    };
    for (int tpp : {15, 12}) {
        SCOPED_TRACE(tpp);
        const int left = (5400 * tpp / 15 - 50) / tpp, top = (400 * tpp / 15 - 50) / tpp;
        const int right = left + card.width(), bottom = top + card.height();
        ASSERT_LT(right + 2, cover.width());
        ASSERT_LT(bottom + 2, cover.height());
        for (int y = top - 2; y <= bottom + 2; y += 4) {
            EXPECT_TRUE(onPanel(left - 2, y)) << "left, y " << y;
            EXPECT_TRUE(onPanel(right + 2, y)) << "right, y " << y;
        }
        for (int x = left; x <= right; x += 4)
            EXPECT_TRUE(onPanel(x, bottom + 2)) << "below, x " << x;
    }
}

// The fluid grid's série pictures (drawn by rsvg-convert, which takes the first family of the font
// list): each label stands clear of the other labels and on a plain ground, off the drawing's lines.
TEST(GridPictures, LabelsStandClearOfEachOtherAndOfTheDrawing) {
    for (const char* source : {"ozone.svg", "effet_serre.svg", "comp_coupe.svg", "comp_coupe2.svg"}) {
        SCOPED_TRACE(source);
        QString svg = readUtf8(QStringLiteral(SOURCE_DIR "/data/art/taverno/") + QString::fromLatin1(source));
        ASSERT_FALSE(svg.isEmpty());
        svg.replace(QStringLiteral("font-family='Liberation Sans, Arial, sans-serif'"),
                    QStringLiteral("font-family='Liberation Sans'"));
        DrawnPage picture;
        setTexts(svg, picture);
        ASSERT_FALSE(picture.texts.empty());
        QString bare = svg;
        bare.remove(textElement());
        QImage ground(picture.size, QImage::Format_RGB32);
        ground.fill(Qt::white);
        QPainter painter(&ground);
        QSvgRenderer(bare.toUtf8()).render(&painter);
        painter.end();
        for (size_t i = 0; i < picture.texts.size(); ++i) {
            const DrawnText& d = picture.texts[i];
            for (size_t j = i + 1; j < picture.texts.size(); ++j)
                EXPECT_FALSE(ink(d.box).intersects(ink(picture.texts[j].box)))
                    << d.text.toStdString() << " | " << picture.texts[j].text.toStdString();
            const QRect box = ink(d.box).toAlignedRect().intersected(ground.rect());
            const QColor first = ground.pixelColor(box.topLeft());
            int off = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = ground.pixelColor(x, y);
                    if (qAbs(c.red() - first.red()) + qAbs(c.green() - first.green()) +
                            qAbs(c.blue() - first.blue()) >
                        60)
                        ++off;
                }
            EXPECT_EQ(off, 0) << d.text.toStdString() << " stands on the drawing";
        }
    }
}

namespace {

QString svgSource(const char* name) {
    return readUtf8(svgOf(QString::fromUtf8(name)));
}

double attribute(const QString& element, const char* name) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\b%1='([-0-9.e]+)'").arg(QLatin1String(name))).match(element);
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// The opening tag of the element that carries the id, and what follows it up to its group's end.
QString element(const QString& svg, const char* id) {
    const qsizetype at = svg.indexOf(QStringLiteral("id='%1'").arg(QLatin1String(id)));
    if (at < 0) return {};
    const qsizetype start = svg.lastIndexOf(u'<', at);
    const qsizetype end = svg.indexOf(QLatin1String("</g>"), at);
    return svg.mid(start, (end < 0 ? svg.indexOf(u'>', at) + 1 : end) - start);
}

double number(const QString& text) {
    QString t = text;
    t.replace(QChar(0x2212), u'-').replace(u',', u'.');
    static const QRegularExpression first(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    const QRegularExpressionMatch m = first.match(t);
    return m.hasMatch() ? m.captured(0).toDouble() : std::nan("");
}

} // namespace

// Where a value of the grid "Fluides" differs from today's by more than the tile prints, the fluid's
// own page gives both, the grid's as its tile writes it. Today's values: published saturation data
// (NIST and ASHRAE tables: normal boiling points, gauge pressures at 35 and 40 °C over 1,013 bar, a
// blend's at its bubble point, latent heats at 1,013 bar), the regulation's GWP, and the discharge
// of the grid's cycle traced on its chart.
TEST(CoursePages, TheFluidPagesGiveTheGridsValuesBesideTodays) {
    struct Case {
        const char* page;
        const char* property;
        const char* today;
        const char* grid;
    };
    const Case cases[] = {
        {"KDT M137.JPG", "ODP", "0,055", "0,04"},
        {"KDT M137.JPG", "GWP", "1810", "1500"},
        {"KDT M137.JPG", "Pression relative à 40 °C", "14,3 bar", "14,2 bar"},
        {"KDT M137.JPG", "Chaleur latente à 1,013 bar", "234 kJ/kg", "233 kJ"},
        {"KDT M137.JPG", "Refoulement (−15 / +39 °C)", "81 °C", "82°C"},
        {"KDT M138.JPG", "Ébullition à 1,013 bar", "−26,1 °C", "-26,4°C"},
        {"KDT M138.JPG", "Pression relative à 35 °C", "7,9 bar", "7,8 bar"},
        {"KDT M138.JPG", "Pression relative à 40 °C", "9,2 bar", "9,1 bar"},
        {"KDT M138.JPG", "Chaleur latente à 1,013 bar", "217 kJ/kg", "214 kJ"},
        {"KDT M138.JPG", "GWP", "1430", "1300"},
        {"KDT M140.JPG", "Pression relative à 40 °C (bulle)", "17,3 bar", "17,1 bar"},
        {"KDT M140.JPG", "Chaleur latente à 1,013 bar", "201 kJ/kg", "200 kJ"},
        {"KDT M140.JPG", "GWP", "3922", "3700"},
        {"KDT M141.JPG", "Ébullition à 1,013 bar", "−43,6 à −36,6 °C", "-39,8°C"},
        {"KDT M141.JPG", "Pression relative à 35 °C (bulle)", "14,4 bar", "15 bar"},
        {"KDT M141.JPG", "GWP", "1774", "1500"},
        {"KDT M143.JPG", "Ébullition à 1,013 bar", "−51,4 °C", "-52,1°C"},
        {"KDT M143.JPG", "Pression relative à 35 °C (bulle)", "20,4 bar", "20,2 bar"},
        {"KDT M143.JPG", "Chaleur latente à 1,013 bar", "273 kJ/kg", "271 kJ"},
        {"KDT M143.JPG", "GWP", "2088", "1725"},
        {"KDT M144.JPG", "Ébullition à 1,013 bar", "−46,7 °C", "-47,1°C"},
        {"KDT M144.JPG", "Pression relative à 35 °C", "15,5 bar", "15,6 bar"},
        {"KDT M144.JPG", "Chaleur latente à 1,013 bar", "197 kJ/kg", "196 kJ"},
        {"KDT M144.JPG", "GWP", "3985", "3300"},
        {"KDT M145.JPG", "Ébullition à 1,013 bar", "−33,3 °C", "-33,5°C"},
        {"KDT M145.JPG", "Pression relative à 35 °C", "12,5 bar", "12,4 bar"},
        {"KDT M145.JPG", "Chaleur latente à 1,013 bar", "1370 kJ/kg", "1366 kJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + ": " + c.property);
        const QStringList row = page(c.page).row(QString::fromUtf8(c.property));
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[1], QString::fromUtf8(c.today));
        EXPECT_EQ(row[2], QString::fromUtf8(c.grid));
    }
    // How the grid's discharge temperatures are reached, and what that cycle gives.
    const DrawnPage& discharge = page("KDT M148.JPG");
    for (const char* step : {"évaporation à −15 °C", "vapeur aspirée à 0 °C", "compression isentropique",
                             "pression de condensation à +39 °C", "pour un mélange, pressions de rosée"})
        EXPECT_TRUE(discharge.all().contains(QString::fromUtf8(step))) << step;
    EXPECT_EQ(discharge.row(QStringLiteral("Refoulement")),
              (QStringList{QStringLiteral("Refoulement"), QStringLiteral("143 °C"), QStringLiteral("81 °C"),
                           QStringLiteral("61 °C"), QStringLiteral("79 °C"), QStringLiteral("63 °C")}));
}

// The course's figures follow the published equations: each critical point as its equation of state
// gives it (ammonia's 2020 equation: 132,41 °C, 113,63 bar), and the basis of each ODP and GWP.
TEST(CoursePages, TheFiguresFollowThePublishedEquations) {
    struct Critical {
        const char* fluid;
        const char* temperature;
        const char* pressure;
    };
    const Critical critical[] = {{"R134a", "101,1 °C", "40,6 bar"},
                                 {"R22", "96,1 °C", "49,9 bar"},
                                 {"R410A", "71,3 °C", "49,0 bar"},
                                 {"R717", "132,4 °C", "113,6 bar"},
                                 {"R744", "31,0 °C", "73,8 bar"}};
    for (const Critical& c : critical)
        EXPECT_EQ(page("KDT M131.JPG").row(QString::fromUtf8(c.fluid)),
                  (QStringList{QString::fromUtf8(c.fluid), QString::fromUtf8(c.temperature),
                               QString::fromUtf8(c.pressure)}));
    const QString environment = page("KDT M128.JPG").all();
    EXPECT_TRUE(environment.contains(QStringLiteral("ODP et GWP des HFC sont celles du règlement européen")));
    EXPECT_TRUE(environment.contains(QStringLiteral("Pour le R22 et le R502, l'ODP est celui du protocole de "
                                                    "Montréal et le GWP celui du 4e rapport du GIEC")));
}

// The saturation pressures that the pages print are the equations of state's: the R134a table of the
// page on saturation (which the gauge's temperature scale is drawn from), absolute to 0,01 bar and
// relative to 0,1 bar, and the table of several fluids' pressures (a blend's at its bubble point).
TEST(CoursePages, TheSaturationTablesAreTheEquationsOfState) {
    const DrawnPage& table = page("KDT M112.JPG");
    int rows = 0;
    for (int celsius = -20; celsius <= 40; celsius += 10) {
        SCOPED_TRACE(celsius);
        QString first = QString::number(celsius);
        first.replace(u'-', QChar(0x2212));
        const QStringList row = table.row(first);
        ASSERT_EQ(row.size(), 3);
        const double p = fluid("R134a").saturationT(kZeroC + celsius).vapour.p;
        EXPECT_NEAR(number(row[1]), p, 0.0051);
        EXPECT_NEAR(number(row[2]), p - kAtmosphere, 0.051);
        ++rows;
    }
    EXPECT_EQ(rows, 7);
    const char* fluids[] = {"R134a", "R22", "R404A", "R410A", "Ammonia"};
    for (int celsius : {-25, -10, 0, 20, 40}) {
        SCOPED_TRACE(celsius);
        QString first = QStringLiteral("%1 °C").arg(celsius);
        first.replace(u'-', QChar(0x2212));
        const QStringList row = page("KDT M132.JPG").row(first);
        ASSERT_EQ(row.size(), 6);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(number(row[i + 1]), fluid(fluids[i]).saturationT(kZeroC + celsius).liquid.p, 0.0051)
                << fluids[i];
    }
}

// A unit stays on its figure's line and a symbol on its name's: the source ties them with a no-break
// space, and no line of a page's running text starts with a unit or is a lone symbol before its ";".
TEST(CoursePages, NoUnitWrapsAloneOntoALine) {
    static const QRegularExpression untied(
        QStringLiteral("\\d (°C|K|bar|mbar|kJ/kg|kJ|kW|kg/s|kg/h|kg|%|t éq\\.)(?=[\\s.,;:)|]|$)"),
        QRegularExpression::MultilineOption);
    for (const QString& line : sourceLines())
        EXPECT_FALSE(untied.match(line).hasMatch()) << line.toStdString();
    static const QRegularExpression unitFirst(
        QStringLiteral("^(°C|K|bar|mbar|kJ/kg|kJ|kW|W|kg/s|kg/h|kg|%|t)([ .,;:)]|$)"));
    static const QRegularExpression loneSymbol(QStringLiteral("^\\S{1,3} ;$"));
    for (const DrawnPage& p : pages())
        for (const DrawnText& d : p.texts) {
            if (!d.attributes.contains(QLatin1String("font-size='15'"))) continue; // the running text's lines
            EXPECT_FALSE(unitFirst.match(d.text).hasMatch())
                << p.name.toStdString() << ": " << d.text.toStdString();
            EXPECT_FALSE(loneSymbol.match(d.text).hasMatch())
                << p.name.toStdString() << ": " << d.text.toStdString();
        }
}

// A table's second header row (the digit of the safety class) is drawn as its first one.
TEST(CoursePages, EveryHeaderRowIsDrawnAsAHeader) {
    const DrawnPage& safety = page("KDT M127.JPG");
    auto style = [&](const char* text) {
        for (const DrawnText& d : safety.texts)
            if (d.text == QString::fromUtf8(text))
                return d.attributes.mid(d.attributes.indexOf(QLatin1String("font-")));
        return QString();
    };
    ASSERT_FALSE(style("Lettre").isEmpty());
    EXPECT_TRUE(style("Lettre").contains(QLatin1String("font-weight='bold'")));
    EXPECT_EQ(style("Chiffre"), style("Lettre"));
    EXPECT_EQ(style("Inflammabilité"), style("Toxicité"));
    EXPECT_NE(style("A"), style("Lettre"));
}

// The refrigerating circuit's heat crosses the loop where it does: it leaves the condenser for the
// outside air (out of the loop, away from the condenser) and enters the evaporator from the cold
// room (from outside the loop, into the evaporator).
TEST(CoursePages, TheCircuitsHeatLeavesTheCondenserAndEntersTheEvaporator) {
    const QString svg = svgSource("KDT M121.JPG");
    struct Arrow {
        QPointF tail, tip;
    };
    auto arrowOf = [&](const char* id) {
        const QString g = element(svg, id);
        const QString line = g.mid(g.indexOf(QLatin1String("<line")));
        static const QRegularExpression points(QStringLiteral("points='([-0-9.e]+),([-0-9.e]+)"));
        const QRegularExpressionMatch tip = points.match(g);
        return Arrow{{attribute(line, "x1"), attribute(line, "y1")},
                     tip.hasMatch() ? QPointF(tip.captured(1).toDouble(), tip.captured(2).toDouble())
                                    : QPointF(std::nan(""), std::nan(""))};
    };
    auto rectOf = [&](const char* id) {
        const QString r = element(svg, id);
        return QRectF(attribute(r, "x"), attribute(r, "y"), attribute(r, "width"), attribute(r, "height"));
    };
    const QRectF condenser = rectOf("condenseur"), evaporator = rectOf("evaporateur");
    ASSERT_LT(condenser.bottom(), evaporator.top()); // the condenser above, the evaporator below
    const Arrow out = arrowOf("chaleur-condenseur"), in = arrowOf("chaleur-evaporateur");
    EXPECT_NEAR(out.tail.y(), condenser.top(), 3);
    EXPECT_LT(out.tip.y(), condenser.top() - 15);
    EXPECT_GT(in.tail.y(), evaporator.bottom() + 15);
    EXPECT_NEAR(in.tip.y(), evaporator.bottom(), 3);
    for (const Arrow& a : {out, in}) {
        EXPECT_GT(a.tip.x(), condenser.left());
        EXPECT_LT(a.tip.x(), condenser.right());
        EXPECT_NEAR(a.tail.x(), a.tip.x(), 0.5);
    }
}

// A gauge's needle reaches its scale without covering the figure it points at, and a high-pressure
// gauge reads to 30 bar, as the trade's do.
TEST(CoursePages, GaugeNeedlesLeaveTheirFiguresReadable) {
    for (const char* name : {"KDT M116.JPG", "KDT M116ex1-33.JPG", "KDT M136ex1-36.JPG"}) {
        SCOPED_TRACE(name);
        const QString needle = element(svgSource(name), "aiguille");
        const QLineF line(attribute(needle, "x1"), attribute(needle, "y1"), attribute(needle, "x2"),
                          attribute(needle, "y2"));
        ASSERT_GT(line.length(), 30);
        for (const DrawnText& d : page(name).texts) {
            const QRectF box = ink(d.box).adjusted(-1.5, -1.5, 1.5, 1.5); // the needle's half width
            for (double u = 0; u <= 1; u += 0.01)
                ASSERT_FALSE(box.contains(line.pointAt(u))) << d.text.toStdString() << " under the needle";
        }
    }
    const DrawnPage& hp = page("KDT M136ex1-36.JPG");
    for (const char* figure : {"0", "10", "20", "30"})
        EXPECT_TRUE(hp.has(QString::fromLatin1(figure))) << figure;
}

// The booklet's reference sheets keep a formula's terms whole: no line of a sheet ends with the "p"
// of "p relative" cut from its word, nor with the "≈" of "v ≈ 0,10 m³/kg" cut from its value.
TEST(CoursePages, TheBookletsFormulasDoNotBreakInsideATerm) {
    const QStringList sheets = readUtf8(QStringLiteral(SOURCE_DIR "/data/texts/normes.txt"))
                                   .split(u'\n')
                                   .filter(QStringLiteral("=== KDT M"));
    ASSERT_FALSE(sheets.isEmpty());
    static const QRegularExpression cut(QStringLiteral("(^|\\s)(≈|p)$"));
    for (QString sheet : sheets) {
        static const QRegularExpression size(QStringLiteral(" \\d+x\\d+$"));
        sheet = sheet.mid(4).trimmed().remove(size);
        DrawnPage page{sheet, {}, false, {}};
        setTexts(readUtf8(QStringLiteral(PROGRAM_DIR "/../drawn/normes/") +
                          QFileInfo(sheet).completeBaseName() + QStringLiteral(".svg")),
                 page);
        ASSERT_FALSE(page.texts.empty()) << sheet.toStdString();
        for (const DrawnText& d : page.texts)
            EXPECT_FALSE(cut.match(d.text).hasMatch()) << sheet.toStdString() << ": " << d.text.toStdString();
    }
}
