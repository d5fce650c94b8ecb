// The modules' small sketches, read as a refrigeration instructor reads them: the
// physics of série 1's boiling water, the hazard colour of a cylinder, a circuit panel whose valve
// and labels stand whole and uncrossed, a capillary that goes somewhere.
#include <QColor>
#include <QDir>
#include <QDirIterator>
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

// The booklet teaches EN 1089-3: the shoulder's colour tells the hazard, bright green for a gas
// neither flammable nor toxic (the HFCs), yellow for a toxic one (ammonia, R717). The same fluid wears
// the same shoulder in every picture.
TEST(Sketches, EveryCylindersShoulderWearsItsFluidsHazardColour) {
    const auto green = [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; };
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 170 && c.blue() < 100; };
    struct Case {
        const char* picture;
        const char* fluid;
        QPoint shoulder;
        bool toxic;
    };
    const Case cases[] = {{"ImTaverno/ImageIntro.png", "R134a", {52, 102}, false},
                          {"ImTaverno/ImageIntro.png", "R717", {110, 110}, true},
                          {"ImTaverno/ImageIntro.png", "R410A", {164, 115}, false},
                          {"Rela_pres_temp2.BMP", "R134a", {48, 90}, false}};
    for (const Case& c : cases) {
        const QImage img = shipped(QString::fromLatin1(c.picture));
        for (int dx : {-6, 0, 6}) {
            const QColor px = img.pixelColor(c.shoulder + QPoint(dx, 0));
            EXPECT_TRUE(c.toxic ? yellow(px) : green(px))
                << c.picture << " " << c.fluid << ": " << px.name().toStdString();
        }
    }

    // Every shoulder of the sources, by its fluid: yellow for the toxic, red for the flammable.
    int shoulders = 0;
    QDirIterator it(QStringLiteral(SOURCE_DIR "/data/art"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value(QLatin1String("class")) != u"ogive") continue;
            ++shoulders;
            const QString fluid = a.value(QLatin1String("data-fluide")).toString();
            const QColor fill(a.value(QLatin1String("fill")).toString());
            const bool ok = fluid == u"R717" ? yellow(fill)
                            : QStringList{"R290", "R600a", "R32"}.contains(fluid)
                                ? fill.red() > 150 && fill.green() < 80
                                : green(fill);
            EXPECT_TRUE(ok) << f.fileName().toStdString() << ": " << fluid.toStdString() << " wears "
                            << fill.name().toStdString();
        }
    }
    EXPECT_GE(shoulders, 9);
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

// The splash's cycle works: the evaporation runs through the dome and on past the dew line, the
// compression rises to the right, the whole high-pressure side is one horizontal line that ends just
// left of the bubble line, and the expansion is vertical.
TEST(Sketches, TheSplashsCycleIsOneThatWorks) {
    QFile f(QStringLiteral(SOURCE_DIR "/data/art/taverno/imageintro.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QPolygonF dome, cycle;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path") continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView id = a.value(QLatin1String("id"));
        if (id != u"dome" && id != u"cycle") continue;
        const auto lines = polylines(a.value(QLatin1String("d")).toString());
        if (!lines.empty()) (id == u"dome" ? dome : cycle) = lines.front();
    }
    ASSERT_GE(dome.size(), 3);
    ASSERT_EQ(cycle.size(), 5) << "suction, discharge, end of the liquid, valve's outlet, closed";
    // Where the dome crosses height y: its liquid (left) and vapour (right) sides.
    const auto sides = [&](double y) {
        double left = 1e9, right = -1e9;
        for (int i = 1; i < dome.size(); ++i) {
            const QPointF a = dome[i - 1], b = dome[i];
            if ((a.y() - y) * (b.y() - y) > 0 || a.y() == b.y()) continue;
            const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            left = std::min(left, x), right = std::max(right, x);
        }
        return std::pair{left, right};
    };
    const QPointF suction = cycle[0], discharge = cycle[1], liquid = cycle[2], outlet = cycle[3];
    EXPECT_EQ(cycle[4], suction);
    EXPECT_DOUBLE_EQ(discharge.y(), liquid.y()) << "the high-pressure side is one horizontal line";
    EXPECT_DOUBLE_EQ(outlet.y(), suction.y()) << "the low-pressure side is one horizontal line";
    EXPECT_DOUBLE_EQ(liquid.x(), outlet.x()) << "the expansion is vertical";
    EXPECT_LT(discharge.y(), suction.y());
    EXPECT_GT(discharge.x(), suction.x()) << "the compression rises to the right";
    const auto [bubbleHp, dewHp] = sides(liquid.y());
    const auto [bubbleLp, dewLp] = sides(suction.y());
    EXPECT_GT(suction.x(), dewLp + 5) << "the suction is superheated";
    EXPECT_GT(discharge.x(), dewHp) << "the discharge is superheated";
    EXPECT_LT(liquid.x(), bubbleHp - 2) << "the liquid is subcooled";
    EXPECT_GT(liquid.x(), bubbleHp - 20) << "only a little";
    EXPECT_GT(outlet.x(), bubbleLp) << "the expansion ends inside the dome";
}

// The circuit's expansion valve has the valve's sign, two triangles tip to tip with their bases
// upright, as the exercises' panels and the title draw it; base to base it would be a filter's.
TEST(Sketches, TheCircuitsExpansionValveIsDrawnTipToTip) {
    QFile f(QStringLiteral(SOURCE_DIR "/data/art/diagrams/circuit.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    std::vector<QPolygonF> triangles;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().value(QLatin1String("id")) == u"detendeur")
            triangles = polylines(xml.attributes().value(QLatin1String("d")).toString());
    ASSERT_EQ(triangles.size(), 2u);
    for (const QPolygonF& t : triangles)
        ASSERT_EQ(t.size(), 4) << "a closed triangle";
    // Each triangle's tip is the vertex off its upright base; the two tips meet between the bases.
    const auto tipAndBase = [](const QPolygonF& t) {
        for (int i = 0; i < 3; ++i) {
            const QPointF a = t[(i + 1) % 3], b = t[(i + 2) % 3];
            if (a.x() == b.x()) return std::pair{t[i], a.x()};
        }
        ADD_FAILURE() << "no upright base";
        return std::pair{QPointF(), 0.0};
    };
    const auto [tip1, base1] = tipAndBase(triangles[0]);
    const auto [tip2, base2] = tipAndBase(triangles[1]);
    EXPECT_EQ(tip1, tip2) << "the tips meet";
    EXPECT_GT(std::abs(base1 - base2), 2 * std::abs(tip1.x() - base1) - 1) << "the bases stand outside";
    EXPECT_LT((tip1.x() - base1) * (tip1.x() - base2), 0) << "the tips lie between the bases";
}

// The atmosphere's pictures: each layer stands at its height all round the Earth, leaving the
// picture through its sides well above the ground, and the infrared the ground sends up turns back
// on the greenhouse gases' layer, not in mid-air below it.
TEST(Sketches, TheAtmospheresLayersStandAboveTheGround) {
    const auto ground = [](QColor c) { return near(c, 0x4a, 0x9c, 0x4a, 20); };
    struct Case {
        const char* picture;
        QColor layer; // the band's colour over the sky
    };
    for (const Case& c :
         {Case{"ozone.BMP", QColor(120, 180, 233)}, Case{"EffetSerre.BMP", QColor(186, 191, 195)}}) {
        SCOPED_TRACE(c.picture);
        const QImage img = shipped(QString::fromLatin1(c.picture));
        const auto isLayer = [&](QColor p) {
            return near(p, c.layer.red(), c.layer.green(), c.layer.blue(), 14);
        };
        // The layer is seen in most columns (the molecules hide it in a few), and at both sides.
        int seen = 0, columns = 0;
        for (int x = 0; x < img.width(); x += 4) {
            int layerBottom = -1, groundTop = -1;
            for (int y = 0; y < img.height(); ++y) {
                if (isLayer(img.pixelColor(x, y))) layerBottom = y;
                if (groundTop < 0 && ground(img.pixelColor(x, y))) groundTop = y;
            }
            ++columns;
            ASSERT_GE(groundTop, 0) << "no ground at column " << x;
            if (x == 0 || x + 4 >= img.width()) {
                EXPECT_GE(layerBottom, 0) << "the layer stops short of the side";
            }
            if (layerBottom < 0) continue;
            ++seen;
            EXPECT_GT(groundTop - layerBottom, 30) << "the layer comes down to the ground at column " << x;
        }
        EXPECT_GT(seen, columns * 8 / 10);
    }
    const QImage img = shipped(QStringLiteral("EffetSerre.BMP"));
    const auto infrared = [](QColor p) { return near(p, 0xe5, 0x39, 0x35, 30); };
    QPoint bend(-1, img.height());
    for (int y = 0; y < img.height() && bend.x() < 0; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (infrared(img.pixelColor(x, y))) {
                bend = {x, y};
                break;
            }
    ASSERT_GE(bend.x(), 0) << "no infrared";
    int band = -1;
    for (int y = 0; y < img.height(); ++y)
        if (near(img.pixelColor(bend.x(), y), 186, 191, 195, 14)) band = y;
    EXPECT_LE(bend.y() - band, 3) << "the infrared turns " << bend.y() - band << " px below the layer";
}

// The air condenser: the liquid leaves from the end of the coil's last pass, and does not run back
// along that pass to leave from its start.
TEST(Sketches, TheCondensersLiquidLeavesFromTheLastPasssEnd) {
    QFile f(QStringLiteral(SOURCE_DIR "/data/art/exercises/condenseur.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QLineF last;
    QPolygonF outlet;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto num = [&](const char* k) { return a.value(QLatin1String(k)).toDouble(); };
        // The coil's runs: the level tubes 4 pixels thick.
        if (xml.name() == u"line" && num("stroke-width") == 4 && num("y1") == num("y2") &&
            num("y1") >= last.y1())
            last = QLineF(num("x1"), num("y1"), num("x2"), num("y2"));
        if (xml.name() == u"path" && a.value(QLatin1String("id")) == u"sortie")
            outlet = polylines(a.value(QLatin1String("d")).toString()).front();
    }
    ASSERT_GE(outlet.size(), 2) << "no outlet";
    ASSERT_FALSE(last.isNull()) << "no coil";
    EXPECT_EQ(outlet[0], last.p2()) << "the outlet starts where the last pass ends";
    // Level with the pass, the outlet carries on the way the pass runs.
    if (outlet[1].y() == last.y1()) {
        EXPECT_GT((outlet[1].x() - outlet[0].x()) * (last.x2() - last.x1()), 0)
            << "the outlet runs back along the last pass";
    }
}

// The short-circuit badge: its bolt and its words each keep their own room.
TEST(Sketches, TheShortCircuitBadgesBoltStandsClearOfItsWords) {
    const QImage img = shipped(QStringLiteral("CourtCircuit.bmp"));
    int boltRight = -1, wordsLeft = img.width(), wordsRight = -1;
    // Inside the border, clear of the rounded corners where the white ground shows.
    for (int y = 7; y < img.height() - 7; ++y)
        for (int x = 3; x < img.width() - 3; ++x) {
            const QColor c = img.pixelColor(x, y);
            // The bolt: its yellow and its dark outline, which reaches furthest at its tip.
            const bool yellow = c.red() > 200 && c.green() > 180 && c.blue() < 90;
            if (yellow || c.red() + c.green() + c.blue() < 200) boltRight = std::max(boltRight, x);
            if (c.red() > 225 && c.green() > 225 && c.blue() > 225)
                wordsLeft = std::min(wordsLeft, x), wordsRight = std::max(wordsRight, x);
        }
    ASSERT_GE(boltRight, 0) << "no bolt";
    ASSERT_GE(wordsRight, 0) << "no words";
    EXPECT_GE(wordsLeft - boltRight, 4) << "the bolt touches the C";
    EXPECT_LE(wordsRight, img.width() - 4) << "the words touch the badge's edge";
}

// Série 1: the word "EAU" stands in the water, in both frames, clear of the pan's wall and of the
// bubbles: a margin of water all round it.
TEST(Sketches, TheWaterIsNamedInsideTheWater) {
    for (const char* picture : {"Fluide_Eau.png", "Fluide_Eau2.png"}) {
        SCOPED_TRACE(picture);
        const QImage img = shipped(QString::fromLatin1(picture));
        int surface = 0;
        while (surface < img.height() && !water(img.pixelColor(img.width() / 2, surface)))
            ++surface;
        QRect word;
        // The water is 44 pixels deep; the flames below are blue too.
        for (int y = surface; y < std::min(img.height(), surface + 44); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (near(img.pixelColor(x, y), 0x1f, 0x4f, 0xa8, 30)) word |= QRect(x, y, 1, 1);
        ASSERT_FALSE(word.isEmpty()) << "no word in the water";
        const QRect margin = word.adjusted(-2, -2, 2, 2);
        for (int x = margin.left(); x <= margin.right(); ++x)
            for (int y : {margin.top(), margin.bottom()})
                EXPECT_TRUE(water(img.pixelColor(x, y))) << "not water at " << x << "," << y;
        for (int y = margin.top(); y <= margin.bottom(); ++y)
            for (int x : {margin.left(), margin.right()})
                EXPECT_TRUE(water(img.pixelColor(x, y))) << "not water at " << x << "," << y;
    }
}

// The R410A quiz's panels: every value box lies whole inside its picture, and no word of the
// drawing touches a box (a generous box for the words: 0.55 em a letter, capitals 0.72 em high).
TEST(Sketches, ThePanelsBoxesStandWholeAndClearOfTheirWords) {
    for (const char* panel : {"panneau_evaporateur.svg", "panneau_compresseur.svg", "panneau_condenseur.svg",
                              "panneau_detendeur.svg"}) {
        SCOPED_TRACE(panel);
        QFile f(QStringLiteral(SOURCE_DIR "/data/art/diagrams/") + QLatin1String(panel));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QRectF picture;
        std::vector<QRectF> boxes;
        std::vector<std::pair<QString, QRectF>> words;
        double groupSize = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes a = xml.attributes();
            const auto num = [&](const char* k) { return a.value(QLatin1String(k)).toDouble(); };
            if (xml.name() == u"svg") {
                picture = QRectF(0, 0, num("width"), num("height"));
            } else if (xml.name() == u"g" && a.hasAttribute(QLatin1String("font-size"))) {
                groupSize = num("font-size");
            } else if (xml.name() == u"rect" && a.value(QLatin1String("rx")) == u"30") {
                const double half = num("stroke-width") / 2;
                boxes.push_back(QRectF(num("x"), num("y"), num("width"), num("height"))
                                    .adjusted(-half, -half, half, half));
            } else if (xml.name() == u"text") {
                const double size = a.hasAttribute(QLatin1String("font-size")) ? num("font-size") : groupSize;
                const QString anchor = a.value(QLatin1String("text-anchor")).toString();
                const QString s = xml.readElementText();
                const double w = 0.55 * size * s.size();
                const double left = anchor == u"middle" ? num("x") - w / 2
                                    : anchor == u"end"  ? num("x") - w
                                                        : num("x");
                words.emplace_back(s, QRectF(left, num("y") - 0.72 * size, w, 0.72 * size));
            }
        }
        ASSERT_FALSE(boxes.empty());
        for (const QRectF& b : boxes)
            EXPECT_TRUE(picture.contains(b)) << "a box is cut by the picture's edge at x " << b.left();
        for (const auto& [s, w] : words) {
            EXPECT_TRUE(picture.contains(w)) << s.toStdString() << " is cut by the edge";
            for (const QRectF& b : boxes)
                EXPECT_FALSE(w.adjusted(-20, -20, 20, 20).intersects(b))
                    << s.toStdString() << " touches a box";
        }
    }
}

// The hint of the R410A quiz, on screen for its first two questions (the saturated liquid's
// enthalpy, then the saturated vapour's): a point on each branch of the dome, on one isobar, the
// liquid's in red and the vapour's in green, each named in its colour by a label that stands clear
// of the dome.
TEST(Sketches, TheQuizHintMarksTheSaturatedLiquidAndTheSaturatedVapour) {
    const QImage img = shipped(QStringLiteral("ImTaverno/Diag410A_1.gif"));
    const auto dome = [](QColor c) { return c.blue() > c.red() + 60 && c.blue() > 100; };
    const auto liquide = [](QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; };
    const auto vapeur = [](QColor c) { return c.green() > c.red() + 50 && c.green() > c.blue() + 40; };
    QPoint sommet(0, img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (dome(img.pixelColor(x, y)) && y < sommet.y()) sommet = QPoint(x, y);
    ASSERT_LT(sommet.y(), img.height()) << "no dome";
    struct Marque {
        QPointF point;   // the disc's centre
        QRect etiquette; // the name beside it, away from its arrow
    };
    const auto marque = [&](auto couleur, const char* nom) {
        Marque m;
        // The disc: the first rows, from the top, where the colour runs 6 pixels or more.
        int premiere = -1, derniere = -1;
        double somme = 0;
        for (int y = 0; y < img.height() && (premiere < 0 || derniere == y - 1); ++y) {
            int run = 0, best = 0, fin = 0;
            for (int x = 0; x < img.width(); ++x) {
                run = couleur(img.pixelColor(x, y)) ? run + 1 : 0;
                if (run > best) best = run, fin = x;
            }
            if (best < 6) continue;
            if (premiere < 0) premiere = y;
            derniere = y;
            somme += fin - (best - 1) / 2.0;
        }
        EXPECT_GE(premiere, 0) << "no point for " << nom;
        if (premiere < 0) return m;
        m.point = QPointF(somme / (derniere - premiere + 1), (premiere + derniere) / 2.0);
        // Inside the frame, whose rounded corners soften into reddish pixels.
        for (int y = 6; y < img.height() - 6; ++y)
            for (int x = 6; x < img.width() - 6; ++x)
                if (couleur(img.pixelColor(x, y)) && std::abs(x - m.point.x()) > 6)
                    m.etiquette |= QRect(x, y, 1, 1);
        EXPECT_FALSE(m.etiquette.isEmpty()) << "no name for " << nom;
        // The point stands on the dome's line.
        double proche = 1e9;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (dome(img.pixelColor(x, y)))
                    proche = std::min(proche, std::hypot(x - m.point.x(), y - m.point.y()));
        EXPECT_LT(proche, 7) << nom << " stands off the dome";
        for (int y = m.etiquette.top(); y <= m.etiquette.bottom(); ++y)
            for (int x = m.etiquette.left() - 3; x <= m.etiquette.right() + 3; ++x)
                EXPECT_FALSE(dome(img.pixelColor(x, y)))
                    << "the dome meets the name of " << nom << " at " << x << "," << y;
        return m;
    };
    const Marque l = marque(liquide, "the saturated liquid"), v = marque(vapeur, "the saturated vapour");
    EXPECT_LT(l.point.x(), sommet.x()) << "the liquid on the dome's left branch";
    EXPECT_GT(v.point.x(), sommet.x()) << "the vapour on the dome's right branch";
    EXPECT_NEAR(l.point.y(), v.point.y(), 1) << "both at one saturation pressure";
}
