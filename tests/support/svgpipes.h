// A drawing's circuit as its SVG holds it, for the tests that follow a drawn installation's pipes:
// every path as a polyline (with its stroke width) and the named pipes and fittings' boxes, in the
// drawing's own units; the paths of class "flow" are its flow arrows, not pipes. Paths may use any of the
// straight and curved commands, absolute or relative; a curve is followed through points taken along it.
#pragma once

#include <QFile>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace svgpipes {

struct Pipe {
    QString name;
    QPolygonF points;
    double width = 0;
    std::vector<QPolygonF> pieces; // where the pipe passes behind another, a break parts it
};

// A flow arrow, a path of class "flow": its last subpath is the head, a chevron whose middle point is
// the tip.
struct Arrow {
    QPointF tip, base; // the tip, and the middle of the head's open side
};

// The subpaths of an SVG path's data (commands M, L, H, V, Q, C, Z and their relative forms): each
// move starts a new one.
inline std::vector<QPolygonF> subpaths(const QString& d) {
    std::vector<QPolygonF> pieces;
    static const QRegularExpression token(
        QStringLiteral("[MLHVQCZmlhvqcz]|-?[0-9]*\\.?[0-9]+(?:e-?[0-9]+)?"));
    std::vector<QString> tokens;
    for (auto it = token.globalMatch(d); it.hasNext();)
        tokens.push_back(it.next().captured());
    QPointF at, start;
    QChar command;
    std::size_t i = 0;
    auto piece = [&]() -> QPolygonF& {
        if (pieces.empty()) pieces.emplace_back();
        return pieces.back();
    };
    auto number = [&] { return i < tokens.size() ? tokens[i++].toDouble() : 0.0; };
    auto point = [&](bool relative) {
        const double x = number(), y = number();
        return relative ? at + QPointF(x, y) : QPointF(x, y);
    };
    while (i < tokens.size()) {
        if (tokens[i].front().isLetter()) command = tokens[i++].front();
        const bool relative = command.isLower();
        switch (command.toUpper().unicode()) {
        case 'M':
            at = start = point(relative);
            pieces.emplace_back();
            pieces.back() << at;
            command = relative ? u'l' : u'L'; // further pairs are lines
            break;
        case 'L':
            at = point(relative);
            piece() << at;
            break;
        case 'H':
            at.setX(number() + (relative ? at.x() : 0));
            piece() << at;
            break;
        case 'V':
            at.setY(number() + (relative ? at.y() : 0));
            piece() << at;
            break;
        case 'Q': {
            const QPointF from = at, c = point(relative), to = point(relative);
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0;
                piece() << (1 - t) * (1 - t) * from + 2 * (1 - t) * t * c + t * t * to;
            }
            at = to;
            break;
        }
        case 'C': {
            const QPointF from = at, c1 = point(relative), c2 = point(relative), to = point(relative);
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0, u = 1 - t;
                piece() << u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
            }
            at = to;
            break;
        }
        case 'Z':
            at = start;
            piece() << at;
            break;
        default:
            ADD_FAILURE() << "path command " << QString(command).toStdString()
                          << " not followed: " << d.toStdString();
            return pieces;
        }
    }
    return pieces;
}

// The whole path as one polyline, its subpaths joined end to start.
inline QPolygonF polyline(const QString& d) {
    QPolygonF out;
    for (const QPolygonF& piece : subpaths(d))
        out << piece;
    return out;
}

struct Drawing {
    std::vector<Pipe> pipes;
    std::vector<Arrow> arrows;
    std::map<QString, QRectF> boxes;

    static Drawing read(const QString& file) {
        Drawing d;
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes attrs = xml.attributes();
            auto a = [&](const char* key) { return attrs.value(QLatin1String(key)); };
            const QString id = a("id").toString();
            if (xml.name() == u"path" && a("class") == u"flow") {
                const std::vector<QPolygonF> strokes = subpaths(a("d").toString());
                if (strokes.empty() || strokes.back().size() != 3)
                    ADD_FAILURE() << "an arrow's head is no chevron: " << a("d").toString().toStdString();
                else
                    d.arrows.push_back({strokes.back()[1], (strokes.back()[0] + strokes.back()[2]) / 2});
            } else if (xml.name() == u"path") {
                const QString data = a("d").toString();
                d.pipes.push_back({id, polyline(data), a("stroke-width").toDouble(), subpaths(data)});
            } else if (xml.name() == u"rect" && !id.isEmpty()) {
                d.boxes[id] = QRectF(a("x").toDouble(), a("y").toDouble(), a("width").toDouble(),
                                     a("height").toDouble());
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return d;
    }
    const Pipe& pipe(const char* name) const {
        for (const Pipe& p : pipes)
            if (p.name == QLatin1String(name)) return p;
        ADD_FAILURE() << "no pipe " << name;
        static const Pipe none{{}, QPolygonF{QPointF{}}, 0, {QPolygonF{QPointF{}}}};
        return none;
    }
    QRectF box(const char* name) const {
        const auto it = boxes.find(QLatin1String(name));
        EXPECT_NE(it, boxes.end()) << "no fitting " << name;
        return it == boxes.end() ? QRectF() : it->second;
    }
};

inline double distance(QPointF p, QLineF s) {
    const QPointF d = s.p2() - s.p1();
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + t * d).length();
}

// The least distance between two polylines, sampled every `step` units along the first.
inline double distance(const QPolygonF& a, const QPolygonF& b, double step = 10) {
    double best = 1e9;
    for (int i = 1; i < a.size(); ++i) {
        const QLineF s(a[i - 1], a[i]);
        for (double t = 0; t <= s.length(); t += step)
            for (int j = 1; j < b.size(); ++j)
                best = std::min(
                    best, distance(s.pointAt(s.length() > 0 ? t / s.length() : 0), QLineF(b[j - 1], b[j])));
    }
    return best;
}

inline bool onEdge(QPointF p, const QRectF& r) {
    return r.adjusted(-1, -1, 1, 1).contains(p) && !r.adjusted(1, 1, -1, -1).contains(p);
}

} // namespace svgpipes
