// The course book's drawing tool asks this program how wide Qt's SVG renderer sets a text, and has
// it render the pages that ship as pictures: the pages are measured and drawn by the very renderer
// that the course window shows its metafile pages with, so what the tool lays out is what is seen.
//
//   svgtext measure FAMILY    reads lines "SIZE BOLD TEXT" (BOLD 0 or 1) from standard input and
//                             answers each with the width in pixels that the renderer gives the
//                             text in the font-family attribute FAMILY, on a line of its own
//   svgtext render IN OUT...  renders each SVG file IN at its own size to the picture OUT (JPG or
//                             PNG by its suffix), on white
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

double width(QSvgRenderer& renderer, const QByteArray& family, double size, bool bold, const QString& text) {
    if (text.isEmpty()) return 0;
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4000' height='200'>"
                           "<text id='t' x='0' y='100' font-family='" +
                           family + "' font-size='" + QByteArray::number(size) + "'" +
                           (bold ? " font-weight='bold'" : "") + ">" + escaped(text) + "</text></svg>";
    if (!renderer.load(svg)) return -1;
    return renderer.boundsOnElement(QStringLiteral("t")).width();
}

int measure(const QByteArray& family) {
    QSvgRenderer renderer;
    std::string raw;
    while (std::getline(std::cin, raw)) {
        const QString line = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
        const qsizetype a = line.indexOf(u' '), b = line.indexOf(u' ', a + 1);
        bool ok = a > 0 && b > a;
        const double size = ok ? line.left(a).toDouble(&ok) : 0;
        if (!ok) {
            std::fprintf(stderr, "svgtext: not a measure request: %s\n", raw.c_str());
            return 2;
        }
        const bool bold = line.mid(a + 1, b - a - 1) == u"1";
        std::printf("%.2f\n", width(renderer, family, size, bold, line.mid(b + 1)));
        std::fflush(stdout);
    }
    return 0;
}

int render(int argc, char** argv) {
    for (int i = 2; i + 1 < argc; i += 2) {
        QSvgRenderer svg(QString::fromLocal8Bit(argv[i]));
        if (!svg.isValid()) {
            std::fprintf(stderr, "svgtext: cannot read %s\n", argv[i]);
            return 1;
        }
        QImage image(svg.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        if (!image.save(QString::fromLocal8Bit(argv[i + 1]), nullptr, 88)) {
            std::fprintf(stderr, "svgtext: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "measure" && argc == 3) return measure(escaped(QString::fromLocal8Bit(argv[2])));
    if (mode == "render" && argc >= 4 && argc % 2 == 0) return render(argc, argv);
    std::fprintf(stderr, "usage: svgtext measure FAMILY | svgtext render IN OUT [IN OUT...]\n");
    return 2;
}
