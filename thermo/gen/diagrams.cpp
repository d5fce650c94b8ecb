// The pressure-enthalpy diagrams of ImTaverno: the three exercise pictures on the exercises' own
// scales (the picture fills the box the exercise reads), and the seven charts of the fluid grid.
#include "fluids/melanges410a.h"
#include "fluids/mesures134a.h"
#include "fluids/questions410a.h"
#include "fluids/scale.h"
#include "thermo/error.h"
#include "thermo/gen/chart.h"
#include "thermo/gen/gap.h"
#include "thermo/gen/labels.h"
#include "thermo/gen/outputs.h"
#include "thermo/gen/picture.h"
#include "thermo/gen/readings.h"
#include "thermo/refrigerant.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace thermogen {

namespace {

// The exercise's scale over the box's client extent (a fractional number of pixels).
Mapping onScale(const fluids::DiagramScale& s, double clientW, double clientH) {
    return {[s, clientW](double h) { return (s.xFor(h) - s.x0) / s.wx * clientW; },
            [s, clientH](double p) {
                const double y = s.heightFor(p);
                return y < 0 ? std::nan("") : (s.hy - y) / s.hy * clientH;
            }};
}

Mapping onLog(const Range& r, const PlainFrame& f) {
    return {[r, f](double h) { return f.left + (h - r.hMin) / (r.hMax - r.hMin) * (f.right - f.left); },
            [r, f](double p) {
                return f.bottom - std::log(p / r.pMin) / std::log(r.pMax / r.pMin) * (f.bottom - f.top);
            }};
}

// A line that leaves the scale is cut at its edge and starts again where it comes back.
void drawPolyline(QPainter& g, const Mapping& m, const Polyline& line) {
    QPainterPath path;
    bool pen = false;
    for (const Point& pt : onScale(m, line)) {
        if (std::isnan(pt.h)) { // between two pieces
            pen = false;
            continue;
        }
        const QPointF at(m.x(pt.h), m.y(pt.p));
        pen ? path.lineTo(at) : path.moveTo(at);
        pen = true;
    }
    g.drawPath(path);
}

// An exercise picture's title, reference and axes, one line each, in their fonts.
std::vector<std::pair<QString, QFont>> titleLines(const Look& look, const QFont& small, const QFont& bold) {
    return {{qs(look.title), bold},
            {qs(look.note), small},
            {"p : Pression absolue (bar)   h : Enthalpie massique h (kJ/kg)", small}};
}

// Where an exercise picture's title block stands: the first of its top right corner (clear of the
// readout the exercises place at the top left), its bottom left and bottom right corners (above
// the enthalpy values, right of the pressure values) where it hides no line of the chart; the top
// right corner where every place would hide one.
QRectF placeTitleBlock(const Picture& pic, const Curves& c, const Look& look, const QFont& small,
                       const QFont& bold, const std::vector<QPolygonF>& edges) {
    const double k = pic.scale;
    double w = 0, h = 0;
    for (const auto& [text, font] : titleLines(look, small, bold)) {
        const QFontMetricsF m(font);
        w = std::max(w, m.horizontalAdvance(text) + 6 * k);
        h += m.height() + 1;
    }
    std::vector<std::vector<QPointF>> lines;
    for (const auto* family : {&c.isotherms, &c.isentropes, &c.qualities, &c.volumes})
        for (const auto& l : *family)
            lines.push_back(onPicture(pic.map, l.second));
    lines.push_back(onPicture(pic.map, c.bubble));
    lines.push_back(onPicture(pic.map, c.dew));
    const double left = edges[0].boundingRect().right() + 4 * k,
                 bottom = edges[1].boundingRect().top() - 4 * k;
    const QRectF places[] = {QRectF(pic.width - w - 4 * k, 4 * k, w, h), QRectF(left, bottom - h, w, h),
                             QRectF(pic.width - w - 4 * k, bottom - h, w, h)};
    for (const QRectF& place : places)
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const std::vector<QPointF>& l) { return meets(QPolygonF(place), l); }))
            return place;
    return places[0];
}

// Enthalpy every hTick, the multiples of hLabel darker; pressure at the round values. On an
// exercise picture each pressure line fills the one row just above its height, whose centre the
// readout reads at the line's value or a little more: smoothed over the two rows about its height,
// half of it would read the step below (the R134a picture's 2 bar line, "1,9 bar").
void drawGrid(QPainter& g, const Picture& pic, const Look& look, const QRectF& inside, bool plain) {
    const Range& r = look.range;
    for (double h = std::ceil(r.hMin / look.hTick) * look.hTick; h <= r.hMax; h += look.hTick) {
        const bool major = std::fmod(std::abs(h) + 1e-6, look.hLabel) < 1e-3;
        g.setPen(QPen(major ? kGrid.darker(115) : kGrid, major ? 1.0 : 0.6));
        g.drawLine(QPointF(pic.map.x(h), inside.top()), QPointF(pic.map.x(h), inside.bottom()));
    }
    for (double p : look.pressureTicks) {
        const double y = pic.map.y(p);
        if (std::isnan(y)) continue;
        if (plain) {
            g.setPen(QPen(kGrid.darker(115), 1.0));
            g.drawLine(QPointF(inside.left(), y), QPointF(inside.right(), y));
        } else {
            g.fillRect(QRectF(inside.left(), std::floor(y - 0.5), inside.width(), 1), kGrid.darker(115));
        }
    }
}

// The curves, thinnest first, the dome on top.
void drawCurves(QPainter& g, const Picture& pic, const Curves& c) {
    const double k = pic.scale;
    g.setPen(QPen(kQuality, 0.8 * k, Qt::DashLine));
    for (const auto& q : c.qualities)
        drawPolyline(g, pic.map, q.second);
    g.setPen(QPen(kVolume, 0.9 * k, Qt::DotLine));
    for (const auto& v : c.volumes)
        drawPolyline(g, pic.map, v.second);
    g.setPen(QPen(kIsentrope, 0.9 * k));
    for (const auto& s : c.isentropes)
        drawPolyline(g, pic.map, s.second);
    g.setPen(QPen(kIsotherm, 0.9 * k));
    for (const auto& t : c.isotherms)
        drawPolyline(g, pic.map, t.second);
    g.setPen(QPen(kDome, 2.0 * k));
    drawPolyline(g, pic.map, c.bubble);
    drawPolyline(g, pic.map, c.dew);
}

// A plain chart's frame, axis names, title and reference, in its margins.
void drawPlainTitles(QPainter& g, const Look& look, const QRectF& inside, const PlainFrame& frame,
                     const Fonts& fonts, double k) {
    g.setPen(QPen(kText, 1.0));
    g.drawRect(inside);
    g.save();
    g.translate(12 * k, (frame.top + frame.bottom) / 2);
    g.rotate(-90);
    g.drawText(QRectF(-150 * k, -8 * k, 300 * k, 16 * k), Qt::AlignCenter, "Pression absolue (bar)");
    g.restore();
    g.drawText(QRectF(frame.left, frame.bottom + 14 * k, frame.right - frame.left, 16 * k), Qt::AlignCenter,
               "Enthalpie massique h (kJ/kg)");
    g.setFont(fonts.bold);
    g.drawText(QRectF(frame.left, 4 * k, frame.right - frame.left, frame.top - 6 * k),
               Qt::AlignLeft | Qt::AlignVCenter, qs(look.title));
    g.setFont(fonts.small);
    g.drawText(QRectF(frame.left, 4 * k, frame.right - frame.left, frame.top - 6 * k),
               Qt::AlignRight | Qt::AlignVCenter, qs(look.note));
}

// An exercise picture's title, reference and axes, right-aligned in their block, each line on its own
// white band.
void drawTitleBlock(QPainter& g, const Look& look, const QRectF& titleBlock, const Fonts& fonts, double k) {
    double top = titleBlock.top();
    for (const auto& [text, font] : titleLines(look, fonts.small, fonts.bold)) {
        g.setFont(font);
        const QFontMetricsF lm(font);
        const QRectF band(titleBlock.right() - lm.horizontalAdvance(text) - 6 * k, top,
                          lm.horizontalAdvance(text) + 6 * k, lm.height());
        g.fillRect(band, Qt::white);
        g.setPen(kText);
        g.drawText(band, Qt::AlignCenter, text);
        top = band.bottom() + 1;
    }
}

// The picture under its name in ImTaverno, in the format its name gives, written whole or not at all.
void savePicture(const QImage& img, const std::filesystem::path& folder, const char* file) {
    const std::filesystem::path target = folder / file;
    const std::string ext = target.extension().string();
    const char* format = (ext == ".BMP" || ext == ".bmp") ? "BMP" : "JPG";
    const QString temp = qs((folder / (std::string(file) + ".tmp")).string());
    if (!img.save(temp, format, 92)) throw thermo::Error("écriture impossible : " + target.string());
    std::filesystem::rename(temp.toStdString(), target);
}

// One line a label: its kind, its text and its box's corners in pixels.
void writeLabelList(const Paths& paths, const char* file, const std::vector<Placed>& placed) {
    if (paths.labels.empty()) return;
    std::string list;
    for (const Placed& l : placed) {
        list += std::string(l.kind) + "\t" + l.text;
        for (int i = 0; i < 4; ++i)
            for (const double v : {l.box[i].x(), l.box[i].y()}) {
                list += '\t';
                list += std::to_string(v);
            }
        list += "\n";
    }
    std::filesystem::create_directories(paths.labels);
    writeFileAtomically(paths.labels / (std::string(file) + ".labels"), {list.begin(), list.end()});
}

// A readings table, rewritten only where it changed: the exercise that compiles it in is rebuilt
// only then.
void writeReadings(const std::filesystem::path& target, const std::string& table) {
    std::ifstream in(target, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.is_open() && old == table) return;
    in.close();
    writeFileAtomically(target, {table.begin(), table.end()});
}

void draw(const Picture& pic, const Curves& c, const Look& look, bool plain, const PlainFrame& frame,
          const Paths& paths) {
    QImage img(pic.width, pic.height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const double k = pic.scale;
    const Fonts fonts = fontsAt(k);
    const QRectF inside = plain ? QRectF(QPointF(frame.left, frame.top), QPointF(frame.right, frame.bottom))
                                : QRectF(0, 0, pic.width, pic.height);
    g.setClipRect(inside);
    g.setFont(fonts.small);
    drawGrid(g, pic, look, inside, plain);
    drawCurves(g, pic, c);
    const QRectF titleBlock =
        plain ? QRectF() : placeTitleBlock(pic, c, look, fonts.small, fonts.bold, scaleEdges(inside, k));
    const TextRoom room = writeTexts(g, {pic, look, c, inside, plain, frame, titleBlock, fonts});
    g.setClipping(false);
    if (plain)
        drawPlainTitles(g, look, inside, frame, fonts, k);
    else
        drawTitleBlock(g, look, titleBlock, fonts, k);
    g.end();
    savePicture(img, paths.program / "ImTaverno", pic.file);
    writeLabelList(paths, pic.file, room.placed());
}

// The exercises' scales are calibrated on these very values.
const std::vector<double> kTicks(std::begin(fluids::gridPressures), std::end(fluids::gridPressures));

// How a chart is drawn: its title, its frame and its coldest temperature (the dome's foot, and its
// lowest isotherm unless the frame starts them warmer), by the catalogue's name.
struct Drawing {
    const char* fluid;
    const char* title;
    Range range;
    double tLowC, hTick = 10, hLabel = 50;
};

std::vector<std::pair<double, double>> quizStates() {
    std::vector<std::pair<double, double>> r;
    for (const fluids::TwoPhaseState& m : fluids::melanges410A)
        r.emplace_back(m.quality, m.temperatureC);
    return r;
}

// The quiz's superheated states and its panels' (questions 7 to 9), each on an isotherm it draws.
std::vector<std::pair<double, double>> quizStatesOnIsotherms() {
    std::vector<std::pair<double, double>> r;
    for (const fluids::SuperheatedState& v : fluids::vapeursQuiz410A)
        r.emplace_back(v.pressure, v.temperatureC);
    for (std::size_t q = 0; q < 3; ++q)
        for (const fluids::PanelStates& v : fluids::panneauxQuiz410A[q])
            for (const auto& [p, t] : {std::pair{v.p1, v.t1}, {v.p2, v.t2}})
                if (std::fmod(t, 10) == 0) r.emplace_back(p + fluids::panelAbsolute410A, t);
    return r;
}

// The R134a exercise's cycle states on an isotherm the chart draws.
std::vector<std::pair<double, double>> cycleStatesOnIsotherms() {
    std::vector<std::pair<double, double>> r;
    for (const fluids::Measures134a& m : fluids::mesures134A) {
        const double low = m.suctionGauge + fluids::gaugeToChart134a,
                     high = m.dischargeGauge + fluids::gaugeToChart134a;
        for (const auto& [p, t] : {std::pair{low, m.suctionC}, {high, m.dischargeC}, {high, m.liquidC}})
            if (std::fmod(t, 10) == 0) r.emplace_back(p, t);
    }
    return r;
}

// The exercise pictures, on their exercises' own scales (which give their pressure ranges).
const Drawing kExerciseDrawings[] = {
    // The exercise's scale squeezes the rows under 0,5 bar into the enthalpy figures' row at the
    // foot, where the -50 and -60 degC plateaus would run 6 to 8 pixels apart with no room for their
    // temperatures: the isotherms start at -40 degC, the dome runs on to the picture's edge.
    {"R134a",
     "R134a - diagramme enthalpique",
     {126, 606, 0, 0, 10, {}, {}, cycleStatesOnIsotherms(), -40},
     -60},
    {"R410A",
     "R410A - diagramme enthalpique",
     {116,
      681,
      0,
      0,
      10,
      {0.01, 0.015, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15},
      // The quiz's enthalpies of a two-phase mixture: 10 % at -30 degC up to 80 % at 40 degC.
      quizStates(),
      quizStatesOnIsotherms()},
     -50},
    {"R427A", "R427A - diagramme enthalpique", {65, 620, 0, 0, 10, {}}, -50},
};

// The fluid grid's charts, 12000 x 9000 twips.
const Drawing kPlainDrawings[] = {
    {"R22", "R22", {100, 500, 0.5, 60, 10, {}}, -60},
    {"R502", "R502 (diagramme approximatif)", {100, 420, 0.5, 50, 10, {}}, -60},
    {"R717", "R717 (ammoniac)", {0, 1900, 0.5, 120, 10, {}}, -50, 50, 200},
    {"R134a", "R134a", {100, 550, 0.5, 60, 10, {}}, -50},
    {"R404A", "R404A", {100, 450, 0.5, 50, 10, {}}, -60},
    {"R407C", "R407C", {100, 500, 0.5, 60, 10, {}}, -60},
    {"R507", "R507", {100, 450, 0.5, 50, 10, {}}, -60},
};

// The scale each exercise reads its cursor through (fluids/scale.h); the picture fills the
// exercise's box (the catalogue's), the scale spanning the box's client extent. What an exercise
// judges a reading by is read off its pictures as written, into a table compiled into the exercise.
struct ExerciseScale {
    const char* fluid;
    fluids::DiagramScale (*scale)();
    std::string (*readings)(const thermo::Refrigerant&, const fluids::DiagramScale&,
                            const std::vector<DrawnChart>&) = nullptr;
    const char* readingsFile = nullptr;
};

const ExerciseScale kExerciseScales[] = {
    {"R134a", fluids::r134aScale, cycles134a, "cycles134a.inc"},
    {"R410A", fluids::r410aScale, quizReadings410A, "lectures410a.inc"},
    {"R427A", fluids::r427aScale},
};

// What a catalogue's chart is drawn with; a chart the generator does not know how to draw stops
// it, lest the build miss a picture that the programs open.
template <class T, std::size_t N> const T& drawingOf(const T (&table)[N], const char* fluid) {
    for (const T& d : table)
        if (std::string_view(d.fluid) == fluid) return d;
    throw thermo::Error(std::string("diagramme de ") + fluid + " : cadre absent");
}

} // namespace

Fonts fontsAt(double k) {
    Fonts f{QFont("Liberation Sans"), {}};
    f.small.setPixelSize(static_cast<int>(std::lround(10 * k)));
    f.bold = f.small;
    f.bold.setBold(true);
    f.bold.setPixelSize(static_cast<int>(std::lround(13 * k)));
    return f;
}

std::vector<QPointF> onPicture(const Mapping& m, const Polyline& line) {
    std::vector<QPointF> out;
    for (const Point& pt : line) {
        const double y = m.y(pt.p);
        if (!std::isnan(y)) out.emplace_back(m.x(pt.h), y);
    }
    return out;
}

void writeDiagrams(const Paths& paths) {
    const std::filesystem::path folder = paths.program / "ImTaverno";
    std::filesystem::create_directories(folder);
    const std::string iir = "Référence IIR : h = 200 kJ/kg, s = 1 kJ/(kg.K) liquide saturé à 0 °C";

    for (const fluids::FluidEntry& fluid : fluids::kFluids) {
        if (!fluid.exercise && !fluid.plain) continue;
        thermo::Refrigerant r = thermo::openRefrigerant(fluid, paths.refprops.string());
        std::string note = iir;
        if (r.approximate) note = "Approximatif (équation de Peng-Robinson) - " + iir;
        if (fluid.model == fluids::Model::Mixture) note = iir + " (bulle)";
        if (fluid.exercise) {
            const Drawing& d = drawingOf(kExerciseDrawings, fluid.name);
            r.tLow = d.tLowC + 273.15;
            const ExerciseScale& exercise = drawingOf(kExerciseScales, fluid.name);
            const fluids::DiagramScale scale = exercise.scale();
            // The lines run from the lowest height the scale draws to its top.
            Range range = d.range;
            range.pMin = scale.pressureAt(scale.drawnFrom), range.pMax = scale.pressureAt(scale.hy);
            const Look look{d.title, note, range, kTicks, d.hTick, d.hLabel};
            const Curves c = computeCurves(r, look.range);
            const fluids::ExerciseBox& box = fluid.box;
            std::vector<DrawnChart> drawn;
            for (auto [file, twips, k] :
                 {std::tuple{fluid.exercise.file, 15.0, 1.0}, {fluid.exercise.file125, 12.0, 1.25}}) {
                const double border = box.bordered ? 4 * twips : 0;
                const double w = (box.width - border) / twips, h = (box.height - border) / twips;
                const Picture p{file, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), k,
                                onScale(scale, w, h)};
                draw(p, c, look, false, {}, paths);
                drawn.push_back({QImage(qs((folder / file).string())), w, h});
            }
            if (exercise.readings && !paths.labels.empty())
                writeReadings(paths.labels / exercise.readingsFile, exercise.readings(r, scale, drawn));
        }
        if (fluid.plain) {
            const Drawing& d = drawingOf(kPlainDrawings, fluid.name);
            r.tLow = d.tLowC + 273.15;
            const Look look{d.title, note, d.range, kTicks, d.hTick, d.hLabel};
            const Curves c = computeCurves(r, look.range);
            for (auto [file, w, h, k] :
                 {std::tuple{fluid.plain.file, 800, 600, 1.0}, {fluid.plain.file125, 1000, 750, 1.25}}) {
                const PlainFrame f{62 * k, 30 * k, w - 12 * k, h - 36 * k};
                draw({file, w, h, k, onLog(d.range, f)}, c, look, true, f, paths);
            }
        }
    }
}

} // namespace thermogen
