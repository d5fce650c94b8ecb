// A drawing's circuit as its SVG holds it, for the tests that follow a drawn installation's pipes:
// every path as a polyline (with its stroke width) and the named pipes and fittings' boxes, in the
// drawing's own units. Paths may use any of the straight and curved commands, absolute or relative;
// a curve is followed through points taken along it.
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
};

// The polyline of an SVG path's data (commands M, L, H, V, Q, C, Z and their relative forms).
inline QPolygonF polyline(const QString& d) {
    QPolygonF out;
    static const QRegularExpression token(
        QStringLiteral("[MLHVQCZmlhvqcz]|-?[0-9]*\\.?[0-9]+(?:e-?[0-9]+)?"));
    std::vector<QString> tokens;
    for (auto it = token.globalMatch(d); it.hasNext();)
        tokens.push_back(it.next().captured());
    QPointF at, start;
    QChar command;
    std::size_t i = 0;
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
            out << at;
            command = relative ? u'l' : u'L'; // further pairs are lines
            break;
        case 'L':
            at = point(relative);
            out << at;
            break;
        case 'H':
            at.setX(number() + (relative ? at.x() : 0));
            out << at;
            break;
        case 'V':
            at.setY(number() + (relative ? at.y() : 0));
            out << at;
            break;
        case 'Q': {
            const QPointF from = at, c = point(relative), to = point(relative);
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0;
                out << (1 - t) * (1 - t) * from + 2 * (1 - t) * t * c + t * t * to;
            }
            at = to;
            break;
        }
        case 'C': {
            const QPointF from = at, c1 = point(relative), c2 = point(relative), to = point(relative);
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0, u = 1 - t;
                out << u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
            }
            at = to;
            break;
        }
        case 'Z':
            at = start;
            out << at;
            break;
        default:
            ADD_FAILURE() << "path command " << QString(command).toStdString()
                          << " not followed: " << d.toStdString();
            return out;
        }
    }
    return out;
}

struct Drawing {
    std::vector<Pipe> pipes;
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
            if (xml.name() == u"path") {
                d.pipes.push_back({id, polyline(a("d").toString()), a("stroke-width").toDouble()});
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
        static const Pipe none{{}, QPolygonF{QPointF{}}, 0};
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
