// The modules' small sketches, read as a refrigeration instructor reads them: the
// physics of série 1's boiling water, the hazard colour of a cylinder, a circuit panel whose valve
// and labels stand whole and uncrossed, a capillary that goes somewhere.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

QImage shipped(const QString& name) {
    const QImage image(QStringLiteral(SOURCE_DIR "/data/program/") + name);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image.convertToFormat(QImage::Format_RGB32);
}

bool near(QColor c, int r, int g, int b, int tolerance = 25) {
    return std::abs(c.red() - r) < tolerance && std::abs(c.green() - g) < tolerance &&
           std::abs(c.blue() - b) < tolerance;
}
bool water(QColor c) {
    return near(c, 0x6f, 0xb3, 0xea, 30);
}
bool thermometerRed(QColor c) {
    return near(c, 0xc8, 0x28, 0x1e, 40);
}

// The thermometer's bulb: the rows where its red is widest.
QPointF bulb(const QImage& img) {
    QPointF sum;
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0, best = 0, end = 0;
        for (int x = 0; x < img.width(); ++x) {
            run = thermometerRed(img.pixelColor(x, y)) ? run + 1 : 0;
            if (run > best) best = run, end = x;
        }
        if (best >= 9) sum += QPointF(end - (best - 1) / 2.0, y), ++n;
    }
    EXPECT_GT(n, 0) << "no bulb";
    return n ? sum / n : QPointF();
}

// Share of the points 11 pixels round the bulb that are water.
double waterRound(const QImage& img, QPointF c) {
    int wet = 0, all = 0;
    for (int k = 0; k < 36; ++k) {
        const double a = k * std::numbers::pi / 18;
        const QPoint p = (c + 11 * QPointF(std::cos(a), std::sin(a))).toPoint();
        if (!img.rect().contains(p)) continue;
        ++all;
        wet += water(img.pixelColor(p));
    }
    return all ? double(wet) / all : 0;
}

} // namespace

// Série 1: the atmosphere presses down on the water, and the thermometer that reads 100 °C has its
// bulb in the boiling water, in both frames of the animation.
TEST(Sketches, TheBoilingWaterIsPressedDownOnAndMeasuredInside) {
    const QImage first = shipped(QStringLiteral("Fluide_Eau.png"));
    // The arrows' heads: the rows where the arrows' colour is widest, all just above the surface.
    int headRows = 0, lowest = 0;
    for (int y = 0; y < first.height(); ++y) {
        int run = 0, best = 0;
        for (int x = 0; x < first.width(); ++x) {
            run = near(first.pixelColor(x, y), 0x5b, 0x7d, 0xb1, 20) ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best >= 5) {
            ++headRows;
            lowest = y;
            EXPECT_GT(y, first.height() / 3) << "an arrow's head points up, at row " << y;
        }
    }
    EXPECT_GT(headRows, 0) << "no arrow heads";
    // The water's surface: the first row where the pan's middle column is water.
    int surface = 0;
    while (surface < first.height() && !water(first.pixelColor(first.width() / 2, surface)))
        ++surface;
    EXPECT_LT(lowest, surface);
    EXPECT_GE(lowest, surface - 12) << "the arrows stop short of the water";

    EXPECT_GT(waterRound(first, bulb(first)), 0.6) << "the bulb is not in the water";
    const QImage second = shipped(QStringLiteral("Fluide_Eau2.png"));
    EXPECT_GT(waterRound(second, bulb(second)), 0.6) << "second frame: the bulb is not in the water";
}

// The booklet teaches EN 1089-3's colours: yellow for a toxic gas such as ammonia (R717).
TEST(Sketches, TheSplashsAmmoniaCylinderIsYellow) {
    const QImage img = shipped(QStringLiteral("ImTaverno/ImageIntro.png"));
    for (QPoint p : {QPoint(96, 120), QPoint(124, 120), QPoint(96, 170), QPoint(124, 170)}) {
        const QColor c = img.pixelColor(p);
        EXPECT_TRUE(c.red() > 200 && c.green() > 170 && c.blue() < 100)
            << "not yellow at " << p.x() << "," << p.y() << ": " << c.name().toStdString();
    }
}

namespace {

// The polylines of an SVG path written with absolute M, L, H, V and Z.
std::vector<QPolygonF> polylines(const QString& d) {
    std::vector<QPolygonF> out;
    QPointF at;
    QString command;
    QStringList words = QString(d).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size();) {
        if (words[i][0].isLetter()) {
            command = words[i].left(1);
            if (words[i].size() > 1)
                words[i] = words[i].mid(1);
            else
                ++i;
            if (command == u"Z") {
                if (!out.empty()) out.back() << out.back().front();
                continue;
            }
        }
        if (command == u"M") {
            at = {words[i].toDouble(), words[i + 1].toDouble()};
            out.push_back({at});
            i += 2;
        } else if (command == u"L") {
            at = {words[i].toDouble(), words[i + 1].toDouble()};
            i += 2;
        } else if (command == u"H") {
            at.setX(words[i++].toDouble());
        } else if (command == u"V") {
            at.setY(words[i++].toDouble());
        } else {
            ADD_FAILURE() << "path command " << command.toStdString();
            break;
        }
        if (command != u"M") out.back() << at;
    }
    return out;
}

} // namespace

// The R410A quiz's evaporator panel: the expansion valve lies whole inside the panel, and no pipe
// runs through its label.
TEST(Sketches, TheEvaporatorPanelsValveAndLabelStandClear) {
    QFile f(QStringLiteral(SOURCE_DIR "/data/art/diagrams/panneau_evaporateur.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QRectF panel, label;
    std::vector<std::pair<QPolygonF, double>> pipes;
    std::vector<QPolygonF> valve;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            const QStringList vb = a.value(QLatin1String("viewBox")).toString().split(u' ');
            panel = QRectF(vb[0].toDouble(), vb[1].toDouble(), vb[2].toDouble(), vb[3].toDouble());
        } else if (xml.name() == u"path") {
            const auto lines = polylines(a.value(QLatin1String("d")).toString());
            if (a.value(QLatin1String("fill")) == u"none") {
                for (const QPolygonF& l : lines)
                    pipes.emplace_back(l, a.value(QLatin1String("stroke-width")).toDouble());
            } else {
                valve.insert(valve.end(), lines.begin(), lines.end());
            }
        } else if (xml.name() == u"text") {
            const double x = a.value(QLatin1String("x")).toDouble(),
                         y = a.value(QLatin1String("y")).toDouble();
            const double size = a.value(QLatin1String("font-size")).toDouble();
            const QString s = xml.readElementText();
            // A generous box for the words: 0.6 em a letter, caps 0.75 em high.
            if (s == u"Détendeur") label = QRectF(x, y - 0.75 * size, 0.6 * size * s.size(), 0.75 * size);
        }
    }
    ASSERT_FALSE(panel.isEmpty());
    ASSERT_FALSE(label.isEmpty()) << "no label Détendeur";
    ASSERT_FALSE(valve.empty()) << "no valve";
    QRectF body;
    for (const QPolygonF& p : valve)
        body |= p.boundingRect();
    EXPECT_TRUE(panel.adjusted(20, 20, -20, -20).contains(body)) << "the valve is cut by the panel's edge";
    for (const auto& [line, width] : pipes)
        for (int i = 1; i < line.size(); ++i) {
            const QRectF seg = QRectF(line[i - 1], line[i])
                                   .normalized()
                                   .adjusted(-width / 2, -width / 2, width / 2, width / 2);
            EXPECT_FALSE(seg.intersects(label)) << "a pipe crosses the valve's label";
        }
}

// The cut-out setting's switch: its capillary runs from the switch off the picture's right edge,
// towards the discharge line it taps, and does not stop in the middle of the panel.
TEST(Sketches, TheSettingsCapillaryLeavesThePicture) {
    const QImage img = shipped(QStringLiteral("regpreshp.bmp"));
    ASSERT_EQ(img.size(), QSize(489, 280));
    const auto copper = [](QColor c) { return near(c, 0xb8, 0x73, 0x33, 40); };
    for (int x = 100; x < img.width(); x += 20) {
        bool found = false;
        for (int y = 240; y < img.height() && !found; ++y)
            found = copper(img.pixelColor(x, y));
        EXPECT_TRUE(found) << "no capillary at x " << x;
    }
    bool atTheEdge = false;
    for (int y = 240; y < img.height(); ++y)
        atTheEdge = atTheEdge || copper(img.pixelColor(img.width() - 1, y));
    EXPECT_TRUE(atTheEdge);
}
