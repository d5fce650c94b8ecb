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

#include <map>
#include <vector>

namespace {

struct DrawnText {
    QString text;
    QRectF box;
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
    QStringList contents;
    QString withIds;
    qsizetype last = 0;
    for (auto it = textElement().globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        withIds += svg.mid(last, m.capturedStart() - last);
        withIds += QStringLiteral("<text id='t%1' %2>%3</text>")
                       .arg(contents.size())
                       .arg(m.captured(1), m.captured(2));
        contents << QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText();
        last = m.capturedEnd();
    }
    withIds += svg.mid(last);
    QSvgRenderer renderer(withIds.toUtf8());
    page.size = renderer.defaultSize();
    for (int i = 0; i < contents.size(); ++i)
        page.texts.push_back({contents[i], renderer.boundsOnElement(QStringLiteral("t%1").arg(i))});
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

// The cover view: the window sets the text picture at 5400 twips across and 400 down, over the
// cover in Picture1 at 50 twips; at 15 and at 12 twips a pixel the picture stands on the cover's
// panel, whose colour surrounds it.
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
        const int left = (5400 - 50) / tpp, top = (400 - 50) / tpp;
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
