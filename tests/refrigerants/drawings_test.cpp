// The pictures the build draws for the course book and the practical exercise, as the windows load
// them from the program folder.
#include "refrigerants/course/coursebook.h"
#include "refrigerants/practical/labelling.h"
#include "support/svgpipes.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace refrigerants;

namespace {

QString imTaverno(const QString& name) {
    return QStringLiteral(PROGRAM_DIR "/ImTaverno/") + name;
}

// A metafile name is served by the SVG of the same base name.
QString fileOf(const QString& name) {
    return name.endsWith(QLatin1String(".EMF"), Qt::CaseInsensitive) ? imTaverno(name.chopped(4) + ".svg")
                                                                     : imTaverno(name);
}

bool dark(const QImage& img, int x, int y) {
    const QColor c = img.pixelColor(x, y);
    return c.red() + c.green() + c.blue() < 3 * 200;
}

} // namespace

TEST(CourseBook, EveryPageAndExercisePictureIsThere) {
    QStringList names = {QStringLiteral("CouvKDT4-T10.JPG"), QStringLiteral("CoMaKDT3txt.JPG"),
                         QStringLiteral("VignetteCours.JPG")};
    for (int p = 1; p <= course::kPages; ++p)
        if (!course::page(p).picture.isEmpty()) names << course::page(p).picture;
    for (int k = 1; k <= course::kExercises; ++k) {
        const course::Exercise& e = course::exercise(k);
        names << e.picture << (e.wrongPicture.isEmpty() ? e.solutionPicture : e.wrongPicture);
    }
    EXPECT_EQ(names.size(), 3 + 81 + 16);
    for (const QString& n : names) {
        const QString file = fileOf(n);
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        if (!n.endsWith(QLatin1String(".EMF"))) {
            const QImage img(file);
            EXPECT_FALSE(img.isNull()) << file.toStdString();
        }
    }
    // A page fits beside the right-hand column of the window (its title starts 617 pixels in).
    const QImage page(imTaverno(QStringLiteral("KDT M110.JPG")));
    EXPECT_LE(page.width(), 610);
    EXPECT_LE(page.height(), 560);
}

// The exercise pictures leave room where the window lays its statements over them.
TEST(CourseBook, StatementsLieOnPlainPaper) {
    struct Case {
        const char* picture;
        int left, top, width, height; // pixels, where the statements go
    };
    // At 15 twips a pixel, then at 12, where the labels stand lower and take more pixels.
    const Case cases[] = {{"KDT M124ex1-34.JPG", 356, 136, 180, 260},
                          {"KDT M129ex1-35.JPG", 196, 216, 390, 100},
                          {"KDT M124ex1-34.JPG", 356, 167, 224, 215},
                          {"KDT M129ex1-35.JPG", 196, 267, 390, 125}};
    for (const Case& c : cases) {
        const QImage img(imTaverno(QString::fromUtf8(c.picture)));
        ASSERT_FALSE(img.isNull());
        for (int y = c.top; y < c.top + c.height; y += 4)
            for (int x = c.left; x < c.left + c.width && x < img.width() - 4; x += 4)
                ASSERT_FALSE(dark(img, x, y)) << c.picture << " at " << x << "," << y;
    }
}

// The cylinder of the gauge exercise wears the shoulder EN 1089-3 gives an HFC, bright green, as the
// booklet teaches and every other cylinder of the suite shows; light blue would be an oxidising gas.
TEST(CourseBook, TheExercisesCylinderWearsAnHfcsShoulder) {
    const QImage img =
        QImage(imTaverno(QStringLiteral("KDT M124ex1-34.JPG"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    int green = 0, lightBlue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            green += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            lightBlue += std::abs(c.red() - 0x7f) < 20 && std::abs(c.green() - 0xb7) < 20 &&
                         std::abs(c.blue() - 0xe3) < 20;
        }
    EXPECT_GT(green, 1000) << "no green shoulder";
    EXPECT_LT(lightBlue, 200) << "a light blue cylinder";
}

// The pressure-enthalpy dome stands on saturation at the lowest pressure drawn: its feet stop short
// of the h axis, on the page that introduces the diagram and on the one that reads a cycle.
TEST(CourseBook, TheDomeStopsShortOfTheHAxis) {
    for (const char* name : {"KDT M134.JPG", "KDT M135.JPG"}) {
        SCOPED_TRACE(name);
        const QImage img = QImage(imTaverno(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull());
        const auto ink = [](QColor c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; };
        // The h axis: the longest dark row.
        int axis = -1, from = 0, to = 0, best = 0;
        for (int y = 0; y < img.height(); ++y) {
            int run = 0;
            for (int x = 0; x < img.width(); ++x) {
                run = ink(img.pixelColor(x, y)) ? run + 1 : 0;
                if (run > best) best = run, axis = y, to = x, from = x - run + 1;
            }
        }
        ASSERT_GT(best, 150) << "no h axis";
        const auto navy = [](QColor c) { return c.blue() > c.red() + 40 && c.red() < 120 && c.blue() < 200; };
        for (int y = axis - 6; y < axis - 1; ++y)
            for (int x = from; x <= to; ++x)
                ASSERT_FALSE(navy(img.pixelColor(x, y))) << "the dome reaches the axis at " << x << "," << y;
    }
}

// The course's gauges read as the trade's dials do, the figures round 270 degrees from the lowest at
// the bottom left: a low-pressure gauge from -1 bar (its vacuum part) to 10, a high-pressure one
// from 0 to 30. The needle stands at the pressure the page states, and the low-pressure dial shows
// its -1.
TEST(CourseBook, TheGaugesDialsReadFromTheirTradesLowestFigure) {
    struct Gauge {
        const char* page;
        double value, lowest, highest;
    };
    const Gauge gauges[] = {
        {"KDT M116.svg", 1.0, -1, 10}, {"KDT M116ex1-33.svg", 1.0, -1, 10}, {"KDT M136ex1-36.svg", 8, 0, 30}};
    for (const Gauge& g : gauges) {
        SCOPED_TRACE(g.page);
        QFile f(QStringLiteral(DRAWN_DIR "/course/") + QString::fromLatin1(g.page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QLineF needle;
        QStringList figures;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == u"line" && a.value(QLatin1String("id")) == u"aiguille")
                needle =
                    QLineF(a.value(QLatin1String("x1")).toDouble(), a.value(QLatin1String("y1")).toDouble(),
                           a.value(QLatin1String("x2")).toDouble(), a.value(QLatin1String("y2")).toDouble());
            else if (xml.name() == u"text")
                figures << xml.readElementText().trimmed();
        }
        ASSERT_FALSE(needle.isNull()) << "no needle";
        // Angles counterclockwise from the right, as QLineF gives them: the lowest figure at 225
        // degrees, the highest at -45.
        const double expected = 225 - 270 * (g.value - g.lowest) / (g.highest - g.lowest);
        double angle = needle.angle();
        if (angle > 225) angle -= 360;
        EXPECT_NEAR(angle, expected, 2) << "the needle at " << angle << " degrees";
        EXPECT_TRUE(figures.contains(QString::number(g.lowest)))
            << "no figure " << g.lowest << " on the dial";
    }
}

// Every numbered mark of the labelling stands beside a drawn component, at both screen scales.
TEST(PracticalDrawings, EachMarkPointsAtAComponent) {
    for (auto [name, twipsPerPixel] :
         {std::pair{"VestramoCF.jpg", 15}, std::pair{"VestramoCF_125.jpg", 12}}) {
        const QImage img(imTaverno(QString::fromLatin1(name)));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.width(), qRound(551 * 15.0 / twipsPerPixel));
        for (int m = 1; m <= practical::kMarks; ++m) {
            const practical::Mark& mk = practical::mark(m);
            // The number's centre, and the drawing within 40 pixels (at 96 dpi) around it.
            const int cx = (mk.left + 120) / twipsPerPixel, cy = (mk.top + 100) / twipsPerPixel;
            const int r = 40 * 15 / twipsPerPixel;
            int drawn = 0;
            for (int y = std::max(0, cy - r); y < std::min(img.height(), cy + r); ++y)
                for (int x = std::max(0, cx - r); x < std::min(img.width(), cx + r); ++x)
                    if (dark(img, x, y)) ++drawn;
            EXPECT_GT(drawn, 40) << name << " mark " << m;
        }
    }
}

// The commissioning window prints over the cold room: the situation, the room temperature, the
// data sheet and the name; those places are plain.
TEST(PracticalDrawings, TheColdRoomLeavesRoomForTheWindowsTexts) {
    const QImage img(imTaverno(QStringLiteral("Instal_Positive.jpg")));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(550, 544));
    struct Area {
        int left, top, width, height; // twips
    };
    for (const Area& a : {Area{4900, 3980, 3010, 2310}, Area{6120, 3240, 900, 350}, Area{0, 0, 2500, 2300}}) {
        for (int y = a.top / 15 + 3; y < (a.top + a.height) / 15 - 3; y += 3)
            for (int x = a.left / 15 + 3; x < (a.left + a.width) / 15 - 3; x += 3)
                ASSERT_FALSE(dark(img, x, y)) << x << "," << y;
    }
    EXPECT_EQ(QImage(imTaverno(QStringLiteral("Instal_Positive_5.BMP"))).size(), QSize(688, 680));
}

namespace {

// The colour classes of the practical drawings' pipes and fittings, as a JPEG keeps them.
bool copper(QColor c) {
    return c.red() > 140 && c.red() > c.green() + 40 && c.red() > c.blue() + 70;
}
bool suctionBlue(QColor c) {
    return c.blue() > c.red() + 60 && c.blue() > 110;
}
bool brass(QColor c) {
    return c.red() > 170 && c.green() > 120 && c.blue() < 120;
}
bool plain(QColor c) {
    return c.red() + c.green() + c.blue() > 3 * 225;
}

// Samples every 50 twips along a polyline given in twips; `ok` must hold at each.
template <typename Pred>
void alongPath(const QImage& img, double twipsPerPixel, std::initializer_list<QPoint> path, Pred ok,
               const char* what) {
    const QPoint* prev = nullptr;
    for (const QPoint& p : path) {
        if (prev) {
            const double len = std::hypot(p.x() - prev->x(), p.y() - prev->y());
            for (double d = 0; d <= len; d += 50) {
                const double x = prev->x() + (p.x() - prev->x()) * d / len;
                const double y = prev->y() + (p.y() - prev->y()) * d / len;
                const QColor c = img.pixelColor(int(x / twipsPerPixel), int(y / twipsPerPixel));
                ASSERT_TRUE(ok(c)) << what << " at " << x << "," << y << " twips: " << c.name().toStdString();
            }
        }
        prev = &p;
    }
}

} // namespace

// The installation is a circuit a technician can follow: the suction line from the vibration
// eliminator enters the compressor through its suction valve (mark 10); the liquid line from the
// condenser runs to the receiver clear of the compressor's body; the expansion valve has its bulb on
// the evaporator's outlet, with its capillary up to the valve's head.
TEST(PracticalDrawings, TheInstallationsLinesGoWhereTheCircuitGoes) {
    for (auto [name, tpp] : {std::pair{"VestramoCF.jpg", 15.0}, std::pair{"VestramoCF_125.jpg", 12.0}}) {
        SCOPED_TRACE(name);
        const QImage img(imTaverno(QString::fromLatin1(name)));
        ASSERT_FALSE(img.isNull());
        auto at = [&](int x, int y) { return img.pixelColor(int(x / tpp), int(y / tpp)); };
        alongPath(img, tpp, {{2300, 6560}, {3250, 6560}, {3250, 7220}, {3200, 7220}}, suctionBlue, "suction");
        alongPath(img, tpp, {{2880, 7220}, {2830, 7220}}, suctionBlue, "suction into the compressor");
        EXPECT_TRUE(brass(at(2975, 7220))) << "the suction valve on that line";
        // It passes behind the compressor's two mounts (x 2000 to 2120 and 2580 to 2700).
        for (auto [from, to] : {std::pair{1340, 1980}, std::pair{2140, 2560}, std::pair{2720, 3380}})
            alongPath(img, tpp, {{from, 7610}, {to, 7610}}, copper, "liquid line to the receiver");
        for (int x = 2180; x <= 2520; x += 60)
            EXPECT_TRUE(plain(at(x, 7495))) << "a gap between the compressor and the liquid line at " << x;
        EXPECT_TRUE(brass(at(5950, 2560))) << "the bulb";
        alongPath(
            img, tpp, {{8100, 3600}, {8100, 700}}, [](QColor c) { return !plain(c); }, "the capillary");
    }
}

// The cold room's liquid line rises whole from the condensing unit to the evaporator.
TEST(PracticalDrawings, TheColdRoomsLiquidLineIsWhole) {
    for (auto [name, tpp] :
         {std::pair{"Instal_Positive.jpg", 15.0}, std::pair{"Instal_Positive_5.BMP", 12.0}}) {
        SCOPED_TRACE(name);
        const QImage img(imTaverno(QString::fromLatin1(name)));
        ASSERT_FALSE(img.isNull());
        alongPath(img, tpp, {{2420, 5500}, {2545, 5500}, {2545, 2100}, {4280, 2100}}, copper, "liquid line");
    }
}

namespace {

// The installation's SVG as the drawing tool writes it beside the pictures: every pipe (a path,
// with its width), and the named ones and the named fittings' boxes, in twips.
using Installation = svgpipes::Drawing;
using svgpipes::distance;
using svgpipes::onEdge;
using svgpipes::Pipe;

// How far along the polyline `line` the point of it nearest to `p` lies.
double along(const QPolygonF& line, QPointF p) {
    double best = 1e9, at = 0, walked = 0;
    for (int i = 1; i < line.size(); ++i) {
        const QLineF s(line[i - 1], line[i]);
        for (double t = 0; t <= s.length(); t += 5) {
            const double d = QLineF(p, s.pointAt(s.length() > 0 ? t / s.length() : 0)).length();
            if (d < best) best = d, at = walked + t;
        }
        walked += s.length();
    }
    return at;
}

} // namespace

// The installation works as drawn: the liquid line enters the expansion valve's side, only the
// valve's outlet goes down to the distributor, the equaliser comes in at another height; the
// high-pressure switch cannot be shut off by the discharge valve; the hot gas reaches the condenser
// only at its inlet on top.
TEST(PracticalDrawings, TheInstallationsPipesJoinWhereTheCircuitDoes) {
    for (const char* name : {"VestramoCF.svg", "VestramoCF_125.svg"}) {
        SCOPED_TRACE(name);
        const Installation d =
            Installation::read(QStringLiteral(DRAWN_DIR "/practical/") + QLatin1String(name));
        const QRectF valve = d.box("expansion-valve");
        const Pipe& liquid = d.pipe("liquid");
        const Pipe& outlet = d.pipe("valve-outlet");
        const Pipe& equaliser = d.pipe("equaliser");

        const QPointF in = liquid.points.back(), before = liquid.points[liquid.points.size() - 2];
        EXPECT_DOUBLE_EQ(in.x(), valve.left()) << "the liquid line ends on the valve's side";
        EXPECT_LT(before.x(), in.x());
        EXPECT_GT(in.y() - liquid.width / 2, valve.top());
        EXPECT_LT(in.y() + liquid.width / 2, valve.bottom());

        EXPECT_EQ(outlet.points.front(), QPointF(valve.center().x(), valve.bottom()))
            << "out of the valve's bottom";
        EXPECT_GT(outlet.points.back().y(), valve.bottom());
        for (const Pipe& p : d.pipes) {
            if (&p == &outlet) continue;
            EXPECT_GT(distance(p.points, outlet.points), (p.width + outlet.width) / 2)
                << (p.name.isEmpty() ? "a pipe" : p.name.toStdString()) << " joins the valve's outlet";
        }

        EXPECT_TRUE(onEdge(equaliser.points.back(), valve)) << "the equaliser ends on the valve";
        EXPECT_GT(std::abs(equaliser.points.back().y() - in.y()), liquid.width + equaliser.width);
        EXPECT_GT(distance(equaliser.points, liquid.points), (liquid.width + equaliser.width) / 2)
            << "the equaliser touches the liquid line";

        // The tap ends on the discharge line, between the compressor and its discharge valve.
        const Pipe& discharge = d.pipe("discharge");
        const QPointF tap = d.pipe("hp-tap").points.back();
        const QRectF compressor = d.box("compressor"), dischargeValve = d.box("discharge-valve");
        EXPECT_LT(distance(QPolygonF{tap, tap}, discharge.points), 1.0) << "the tap is on the discharge line";
        EXPECT_GT(tap.x(), dischargeValve.right());
        EXPECT_LT(tap.x(), compressor.left());
        EXPECT_GT(tap.y(), compressor.top());
        EXPECT_LT(tap.y(), compressor.bottom());

        // Every leg but the last keeps clear of the condenser; the last ends on its top.
        const QRectF condenser = d.box("condenser");
        const QPolygonF legs = discharge.points.mid(0, discharge.points.size() - 1);
        const QPolygonF box{condenser.topLeft(), condenser.topRight(), condenser.bottomRight(),
                            condenser.bottomLeft(), condenser.topLeft()};
        EXPECT_GT(distance(legs, box), discharge.width / 2) << "the hot gas touches the condenser's side";
        EXPECT_DOUBLE_EQ(discharge.points.back().y(), condenser.top());

        // The charging valve's branch tees into the liquid line after the king valve and before the
        // drier, so that a charge is dried. The liquid goes down through the upright drier, in at its
        // top and out at its bottom, as the drier's notes and its arrow say.
        const Pipe& charging = d.pipe("charging");
        const QRectF drier = d.box("drier");
        EXPECT_TRUE(onEdge(charging.points.front(), d.box("charging-valve")))
            << "the branch leaves the valve";
        const QPointF tee = charging.points.back();
        EXPECT_LT(distance(QPolygonF{tee, tee}, liquid.points), 1.0) << "the branch ends on the liquid line";
        const QPointF drierInlet(drier.center().x(), drier.top()),
            drierOutlet(drier.center().x(), drier.bottom());
        for (const QPointF& end : {drierInlet, drierOutlet})
            EXPECT_LT(distance(QPolygonF{end, end}, liquid.points), 30.0) << "the drier is on the line";
        EXPECT_LT(along(liquid.points, drierInlet), along(liquid.points, drierOutlet))
            << "the liquid rises through the drier";
        EXPECT_GT(drier.height(), 1.5 * drier.width()) << "the drier lies down";
        EXPECT_GT(along(liquid.points, tee), along(liquid.points, d.box("king-valve").center()))
            << "the charge enters before the king valve";
        EXPECT_LT(along(liquid.points, tee), along(liquid.points, drierInlet))
            << "the charge bypasses the drier";

        // The suction line leaves the evaporator's outlet past the bulb and the equaliser's tap, drops
        // a little into the oil trap, whose U is the line's low point, below the outlet and inside the
        // room; rises once; and from the riser's top falls all the way to the compressor.
        const QPolygonF& suction = d.pipe("suction").points;
        ASSERT_GE(suction.size(), 4);
        const QPointF out = suction[0];
        EXPECT_DOUBLE_EQ(out.x(), d.box("evaporator").left()) << "the suction starts at the evaporator";
        std::vector<int> moves; // +1 down, -1 up, runs merged
        for (int i = 1; i < suction.size(); ++i) {
            const int m = suction[i].y() > suction[i - 1].y()   ? 1
                          : suction[i].y() < suction[i - 1].y() ? -1
                                                                : 0;
            if (m != 0 && (moves.empty() || moves.back() != m)) moves.push_back(m);
        }
        EXPECT_EQ(moves, (std::vector<int>{1, -1, 1}))
            << "down into the trap, one riser, down to the compressor";
        int bottom = 0, top = 0;
        for (int i = 0; i < suction.size(); ++i) {
            if (suction[i].y() > suction[bottom].y() && top == 0) bottom = i;
            if (suction[i].y() < suction[top].y()) top = i;
        }
        EXPECT_GT(suction[bottom].y(), out.y() + 2 * d.pipe("suction").width)
            << "the trap is below the outlet";
        EXPECT_LT(suction[bottom].y() - out.y(), 600) << "the drop into the trap is short";
        const QRectF room = d.box("cold-room");
        for (int i = 0; i <= bottom + 1 && i < suction.size(); ++i)
            EXPECT_GT(suction[i].x(), room.left() + 100)
                << "the trap stands inside the room, clear of its wall";
        const QRectF bulb = d.box("bulb");
        const QPointF equaliserTap = equaliser.points.front();
        EXPECT_LT(distance(QPolygonF{equaliserTap, equaliserTap}, QPolygonF{suction[0], suction[1]}), 1.0)
            << "the equaliser taps the outlet's leg";
        EXPECT_LT(suction[1].x(), equaliserTap.x()) << "the tap comes before the drop";
        EXPECT_LT(equaliserTap.x(), bulb.left()) << "the tap comes after the bulb";
        EXPECT_LT(bulb.right(), out.x() + 1);
        const practical::Mark& two = practical::mark(2);
        const QPointF number(two.left + 120, two.top + 100);
        EXPECT_LT(distance(QPolygonF{number, number}, suction.mid(1, top)), 300.0) << "mark 2 names the trap";
    }
}

namespace {

const QStringList kPracticalDrawings = {
    QStringLiteral("VestramoCF.svg"), QStringLiteral("VestramoCF_125.svg"),
    QStringLiteral("Instal_Positive.svg"), QStringLiteral("Instal_Positive_5.svg")};

Installation practicalDrawing(const QString& name) {
    return Installation::read(QStringLiteral(DRAWN_DIR "/practical/") + name);
}

constexpr double kPixel = 15; // twips, one pixel at 96 dpi

void expectNone(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

double distance(QPointF p, const QPolygonF& line) {
    double best = line.isEmpty() ? 1e9 : QLineF(p, line.front()).length();
    for (int i = 1; i < line.size(); ++i)
        best = std::min(best, svgpipes::distance(p, QLineF(line[i - 1], line[i])));
    return best;
}

std::string at(QPointF p) {
    return "(" + std::to_string(qRound(p.x())) + ", " + std::to_string(qRound(p.y())) + ")";
}
std::string nameOf(const Pipe& p) {
    return p.name.isEmpty() ? std::string("a pipe") : p.name.toStdString();
}

// A fitting's box, or the pipe's end lies in it. The cold room is no fitting: it holds them.
bool inFitting(const Installation& d, QPointF p) {
    for (const auto& [name, box] : d.boxes)
        if (name != u"cold-room" && box.adjusted(-1, -1, 1, 1).contains(p)) return true;
    return false;
}

bool onOtherPipe(const Installation& d, const Pipe& self, QPointF p) {
    for (const Pipe& other : d.pipes)
        if (&other != &self)
            for (const QPolygonF& piece : other.pieces)
                if (distance(p, piece) <= other.width / 2 + 1) return true;
    return false;
}

// Each way a pipe's end can go wrong: it joins neither a fitting nor another pipe; or, at a break,
// the gap crosses no pipe, or its ends touch the pipe it passes behind.
std::vector<std::string> looseEnds(const Installation& d) {
    std::vector<std::string> faults;
    for (const Pipe& p : d.pipes)
        for (std::size_t k = 0; k < p.pieces.size(); ++k) {
            const QPolygonF& piece = p.pieces[k];
            if (k + 1 < p.pieces.size()) {
                const QLineF gap(piece.back(), p.pieces[k + 1].front());
                bool behind = false;
                for (const Pipe& other : d.pipes)
                    for (const QPolygonF& front : other.pieces)
                        for (int i = 1; &other != &p && i < front.size(); ++i) {
                            if (gap.intersects(QLineF(front[i - 1], front[i])) != QLineF::BoundedIntersection)
                                continue;
                            behind = true;
                            for (QPointF end : {gap.p1(), gap.p2()})
                                if (distance(end, front) < other.width / 2 + kPixel)
                                    faults.push_back(nameOf(p) + " breaks at " + at(end) + " too near " +
                                                     nameOf(other));
                        }
                if (!behind) faults.push_back(nameOf(p) + " breaks at " + at(gap.p1()) + " behind no pipe");
            }
            const bool startsAtBreak = k > 0, endsAtBreak = k + 1 < p.pieces.size();
            for (QPointF end : {startsAtBreak ? QPointF(-1, -1) : piece.front(),
                                endsAtBreak ? QPointF(-1, -1) : piece.back()})
                if (end != QPointF(-1, -1) && !inFitting(d, end) && !onOtherPipe(d, p, end))
                    faults.push_back(nameOf(p) + " ends at " + at(end) + " on nothing");
        }
    return faults;
}

// Each place where two pipes' centre lines cross, or a pipe crosses itself, and neither ends there.
std::vector<std::string> crossings(const Installation& d) {
    struct Segment {
        const Pipe* pipe;
        const QPolygonF* piece;
        int index;
    };
    std::vector<Segment> segments;
    for (const Pipe& p : d.pipes)
        for (const QPolygonF& piece : p.pieces)
            for (int i = 1; i < piece.size(); ++i)
                segments.push_back({&p, &piece, i});
    auto line = [](const Segment& s) { return QLineF((*s.piece)[s.index - 1], (*s.piece)[s.index]); };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const Segment &a = segments[i], &b = segments[j];
            if (a.piece == b.piece && std::abs(a.index - b.index) <= 1) continue;
            QPointF x;
            if (line(a).intersects(line(b), &x) != QLineF::BoundedIntersection) continue;
            const double reach = std::max(a.pipe->width, b.pipe->width) / 2 + 1;
            bool joint = false;
            for (const QPolygonF* piece : {a.piece, b.piece})
                for (QPointF end : {piece->front(), piece->back()})
                    joint = joint || QLineF(x, end).length() <= reach;
            if (!joint) faults.push_back(nameOf(*a.pipe) + " crosses " + nameOf(*b.pipe) + " at " + at(x));
        }
    return faults;
}

} // namespace

// Every pipe of the practical exercise's drawings, as drawn: each of its ends joins a fitting or the
// pipe it tees into, and no two pipes cross where neither ends, which a technician would read as a
// joint. Where a pipe must pass behind another, its stroke stops short either side of it.
TEST(PracticalDrawings, EveryPipeEndsOnWhatItJoinsAndCrossesNoOther) {
    for (const QString& name : kPracticalDrawings) {
        SCOPED_TRACE(name.toStdString());
        const Installation d = practicalDrawing(name);
        ASSERT_GE(d.pipes.size(), 2u);
        expectNone(looseEnds(d));
        expectNone(crossings(d));
    }
}

// Every pipe run of the practical exercise's drawings is level or upright, as a drafter draws a
// circuit: a run that leans a twip reads as a pipe laid askew, and its bend no longer meets the next
// run square.
TEST(PracticalDrawings, EveryPipeRunIsLevelOrUpright) {
    for (const QString& name : kPracticalDrawings) {
        SCOPED_TRACE(name.toStdString());
        const Installation d = practicalDrawing(name);
        for (const Pipe& p : d.pipes)
            for (const QPolygonF& piece : p.pieces)
                for (int i = 1; i < piece.size(); ++i)
                    EXPECT_TRUE(piece[i - 1].x() == piece[i].x() || piece[i - 1].y() == piece[i].y())
                        << nameOf(p) << " leans from " << at(piece[i - 1]) << " to " << at(piece[i]);
    }
}

namespace {

// The fittings of the circuit in the order the refrigerant goes through them, from the compressor
// round to it again.
const QStringList kCircuit = {
    QStringLiteral("compressor"),   QStringLiteral("discharge-valve"), QStringLiteral("condenser"),
    QStringLiteral("receiver"),     QStringLiteral("king-valve"),      QStringLiteral("drier"),
    QStringLiteral("sight-glass"),  QStringLiteral("expansion-valve"), QStringLiteral("distributor"),
    QStringLiteral("evaporator"),   QStringLiteral("oil-trap"),        QStringLiteral("vibration-eliminator"),
    QStringLiteral("suction-valve")};

// The circuit's fittings a pipe goes through or ends in, by their place in kCircuit, in the order met
// along the pipe as its points run.
std::vector<int> fittingsAlong(const Installation& d, const Pipe& p) {
    std::vector<std::pair<double, int>> met;
    for (int f = 0; f < kCircuit.size(); ++f) {
        const auto it = d.boxes.find(kCircuit[f]);
        if (it == d.boxes.end()) continue;
        const QRectF box = it->second.adjusted(-1, -1, 1, 1);
        double walked = 0;
        bool found = false;
        for (int i = 1; i < p.points.size() && !found; ++i) {
            const QLineF s(p.points[i - 1], p.points[i]);
            for (double t = 0; !found; t = std::min(t + 5, s.length())) {
                found = box.contains(s.pointAt(s.length() > 0 ? t / s.length() : 0));
                if (found) met.emplace_back(walked + t, f);
                if (t >= s.length()) break;
            }
            walked += s.length();
        }
    }
    std::sort(met.begin(), met.end());
    std::vector<int> order;
    for (auto [where, f] : met)
        order.push_back(f);
    return order;
}

// +1 where the refrigerant flows the way the pipe's points run, -1 against them, 0 where the pipe
// meets fewer than two of the circuit's fittings.
int flowSense(const Installation& d, const Pipe& p, std::vector<std::string>& faults) {
    const std::vector<int> met = fittingsAlong(d, p);
    const int n = static_cast<int>(kCircuit.size());
    int sense = 0;
    for (std::size_t i = 1; i < met.size(); ++i) {
        const int step = (met[i] - met[i - 1] + n) % n == 1 ? 1 : (met[i - 1] - met[i] + n) % n == 1 ? -1 : 0;
        if (step == 0 || (sense != 0 && step != sense)) {
            faults.push_back(nameOf(p) + " goes from the " + kCircuit[met[i - 1]].toStdString() + " to the " +
                             kCircuit[met[i]].toStdString() + " against the circuit");
            return 0;
        }
        sense = step;
    }
    return sense;
}

// Each line that goes wrong against the circuit, and each arrow that points upstream.
std::vector<std::string> againstTheFlow(const Installation& d) {
    std::vector<std::string> faults;
    std::map<const Pipe*, int> sense;
    for (const Pipe& p : d.pipes)
        sense[&p] = flowSense(d, p, faults);
    for (const svgpipes::Arrow& arrow : d.arrows) {
        const QPointF middle = (arrow.tip + arrow.base) / 2;
        const Pipe* on = nullptr;
        for (const Pipe& p : d.pipes)
            if (!on || distance(middle, p.points) < distance(middle, on->points)) on = &p;
        if (!on || distance(middle, on->points) > 10 * kPixel) {
            faults.push_back("the arrow at " + at(arrow.tip) + " lies on no pipe");
            continue;
        }
        if (sense[on] == 0) {
            faults.push_back("the arrow at " + at(arrow.tip) + " lies on " + nameOf(*on) +
                             ", which does not run from one fitting of the circuit to the next");
            continue;
        }
        // The pipe's way where the arrow lies: the segment nearest to it.
        int nearest = 1;
        for (int i = 1; i < on->points.size(); ++i)
            if (svgpipes::distance(middle, QLineF(on->points[i - 1], on->points[i])) <
                svgpipes::distance(middle, QLineF(on->points[nearest - 1], on->points[nearest])))
                nearest = i;
        const QPointF downstream = sense[on] * (on->points[nearest] - on->points[nearest - 1]);
        if (QPointF::dotProduct(arrow.tip - arrow.base, downstream) <= 0)
            faults.push_back("the arrow at " + at(arrow.tip) + " points against the flow in " + nameOf(*on));
    }
    return faults;
}

} // namespace

// The installation's lines run as a refrigerating circuit does (compressor, condenser, receiver,
// drier, sight glass, expansion valve, evaporator, back to the compressor): each line meets the
// fittings in that order, one way or the other, and each flow arrow points the way the refrigerant
// goes along its line. The drier bears its arrow, as a drier's body does.
TEST(PracticalDrawings, EachLineRunsRoundTheCircuitAndEachArrowPointsDownstream) {
    for (const QString& name : kPracticalDrawings) {
        SCOPED_TRACE(name.toStdString());
        const Installation d = practicalDrawing(name);
        expectNone(againstTheFlow(d));
        if (!name.startsWith(u"VestramoCF")) continue;
        const QRectF drier = d.box("drier");
        EXPECT_TRUE(std::any_of(d.arrows.begin(), d.arrows.end(), [&](const svgpipes::Arrow& a) {
            return drier.contains(a.tip);
        })) << "the drier bears no arrow";
        // The main lines each run from one fitting to the next: none is left out of the check above.
        for (const char* line : {"discharge", "liquid", "suction", "valve-outlet"}) {
            std::vector<std::string> ignored;
            EXPECT_NE(flowSense(d, d.pipe(line), ignored), 0) << line;
        }
    }
}
