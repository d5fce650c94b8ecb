#include "forms/surface.h"
#include "forms/dot.h"

#include "forms/columns.h"
#include "forms/container.h"
#include "forms/control.h"
#include "forms/detail/widgets.h"
#include "forms/screen.h"
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>
#include <vector>

namespace forms {

// --- Picture ---------------------------------------------------------------------------------

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;
Picture Picture::fromImage(const QImage& image) {
    Picture p;
    if (image.isNull()) return p;
    // Kept in the pixel formats the screen's raster engine blits as they are, so that no drawing
    // converts the picture again (an indexed GIF, a 24-bit or unpremultiplied picture would be
    // converted, line by line, at every repaint of the place where it stands).
    const QImage::Format native =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    p.image_ =
        std::make_shared<const QImage>(image.format() == native ? image : image.convertToFormat(native));
    return p;
}
bool Picture::isNull() const {
    return !image_;
}
int Picture::widthPixels() const {
    return detail::imageOf(*this).width();
}
int Picture::heightPixels() const {
    return detail::imageOf(*this).height();
}
const QImage& detail::Access::image(const Picture& p) {
    static const QImage empty;
    return p.image_ ? *static_cast<const QImage*>(p.image_.get()) : empty;
}

// --- Surface ---------------------------------------------------------------------------------

namespace {
constexpr size_t maxItems = 100000;

QStringList splitLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

class SurfaceWidget : public QWidget {
  public:
    SurfaceWidget(QWidget* parent, Surface& s) : QWidget(parent), surface_(s) {
        // Its back colour covers it all: what lies behind it (the window's frame, the MDI area)
        // is not painted again under a control that moves over it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        // Only what must be painted again, one rectangle at a time under a clip of its own: under
        // a single rectangle Qt's raster engine blits the picture directly, while under a clip of
        // several (a moving control's old and new places, a blinking picture elsewhere) it takes
        // its general span path and wakes its thread pool for every tall picture, at every tick
        // of an animation.
        const QRegion& region = e->region();
        const bool several = region.rectCount() > 1;
        for (const QRect& r : region) {
            if (several) p.setClipRect(r);
            detail::paintSurface(surface_, p, r & rect());
        }
    }
    // A window's or picture box's drawing shows no focus: QWidget's own handlers would paint it
    // again whole each time the focus comes to it or leaves it (a quiz's client area taking the
    // focus from its disabled answer box at each question).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    Surface& surface_;
};
} // namespace

namespace {
// The drawings of surfaces gone or erased, kept for the next surface of the same size: a window
// released at each close (a results view) takes its drawing back, neither allocated nor faulted in
// again. A few of a screen's size at most; the small ones (a lamp, a picture box) are not kept.
std::vector<QImage>& spares() {
    static std::vector<QImage> kept;
    return kept;
}

void keepSpare(QImage&& image) {
    if (image.isNull() || !image.isDetached() || qint64(image.width()) * image.height() < 65536) return;
    std::vector<QImage>& kept = spares();
    if (kept.size() >= 4) kept.erase(kept.begin());
    kept.push_back(std::move(image));
}

QImage takeSpare(QSize size, QImage::Format format) {
    std::vector<QImage>& kept = spares();
    for (auto i = kept.begin(); i != kept.end(); ++i)
        if (i->size() == size && i->format() == format) {
            QImage image = std::move(*i);
            kept.erase(i);
            return image;
        }
    return QImage(size, format);
}
} // namespace

struct Surface::Store {
    QPointer<QWidget> widget;   // what shows the drawing, made by makeSurfaceWidget
    std::vector<QRect> extents; // the pixels each recorded item may touch, beside items_
    // The drawing: transparent where nothing was drawn, or, where the surface has no picture,
    // opaque over its back colour, so that a paint copies it instead of filling the back colour and
    // blending the drawing over it.
    QImage image;
    bool opaque = false;
    Color back = colors::ButtonFace;
    Picture picture;

    ~Store() { keepSpare(std::move(image)); }

    // The drawing is as large as its widget, grown on demand to hold what is drawn beyond the
    // widget's edge (up to the screen's size), so that it shows once the window grows: forty small
    // picture boxes cost forty small drawings, not forty screens.
    QImage& canvas(const QWidget* w, const QRectF& drawn) {
        QSize want = image.size().expandedTo(w ? w->size() : QSize(1, 1));
        const QSize screenSize(screen().widthPixels(), screen().heightPixels());
        const QSize reach(static_cast<int>(std::ceil(drawn.right())) + 1,
                          static_cast<int>(std::ceil(drawn.bottom())) + 1);
        want = want.expandedTo(reach.boundedTo(screenSize.expandedTo(want)));
        if (image.isNull() || image.size() != want) {
            const bool overBack = image.isNull() ? picture.isNull() : opaque;
            QImage grown = takeSpare(want.expandedTo(QSize(1, 1)),
                                     overBack ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            if (overBack)
                grown.fill(detail::toQColor(back));
            else
                grown.fill(Qt::transparent);
            if (!image.isNull()) {
                QPainter p(&grown);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(0, 0, image);
            }
            keepSpare(std::move(image));
            image = std::move(grown);
            opaque = overBack;
        }
        return image;
    }

    // The drawing taken off its back colour, before the surface's background changes: what shows
    // that colour becomes transparent again.
    void takeOffBack() {
        if (!opaque) return;
        opaque = false;
        const QRgb under = detail::toQColor(back).rgb();
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == under) line[x] = 0;
        }
    }
};

Surface::Surface() : store_(std::make_unique<Store>()) {}
Surface::~Surface() = default;

void Surface::setSurfaceBackground(Color back, const Picture& picture) {
    if (back != store_->back || !picture.isNull()) store_->takeOffBack();
    store_->back = back;
    store_->picture = picture;
    updateWidget();
}

std::pair<int, int> Surface::drawingSizePixels() const {
    return {store_->image.width(), store_->image.height()};
}

void detail::Access::paintSurface(const Surface& s, QPainter& p, const QRect& r) {
    if (r.isEmpty()) return;
    const Surface::Store* store_ = s.store_.get();
    if (store_->opaque) {
        // The drawing holds its back colour: copied where it covers, the back colour beyond it.
        const QRect underDrawing = store_->image.rect() & r;
        if (underDrawing != r)
            for (const QRect& beyond : QRegion(r) - underDrawing)
                p.fillRect(beyond, detail::toQColor(store_->back));
        if (!underDrawing.isEmpty()) p.drawImage(underDrawing.topLeft(), store_->image, underDrawing);
        return;
    }
    const QImage& picture = detail::imageOf(store_->picture);
    const QRect underPicture = picture.rect() & r;
    // The back colour shows around the picture and through its transparent parts.
    if (underPicture != r || picture.hasAlphaChannel()) p.fillRect(r, detail::toQColor(store_->back));
    if (!underPicture.isEmpty()) p.drawImage(underPicture.topLeft(), picture, underPicture);
    const QRect underDrawing = store_->image.rect() & r;
    if (!underDrawing.isEmpty()) p.drawImage(underDrawing.topLeft(), store_->image, underDrawing);
}

QWidget* detail::Access::makeSurfaceWidget(Surface& s, QWidget* parent) {
    auto* w = new SurfaceWidget(parent, s);
    s.store_->widget = w;
    return w;
}

QWidget* detail::Access::surfaceWidget(const Surface& s) {
    return s.store_ ? s.store_->widget.data() : nullptr;
}

// A window and a picture box show their controls on their drawing; a frame, on itself.
QWidget* detail::clientWidget(const Container& c) {
    if (const auto* s = dynamic_cast<const Surface*>(&c)) return surfaceWidgetOf(*s);
    if (const auto* control = dynamic_cast<const Control*>(&c)) return widgetOf(*control);
    return nullptr;
}

void Surface::updateWidget() {
    if (QWidget* w = detail::surfaceWidgetOf(*this)) w->update();
}

void Surface::record(SurfaceItem item, const QRect& extent) {
    std::vector<QRect>& extents = store_->extents;
    ++drawings_;
    if (item.kind == SurfaceItem::Box && item.filled) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (extent.contains(extents[i])) continue;
            if (kept != i) {
                items_[kept] = std::move(items_[i]);
                extents[kept] = extents[i];
            }
            ++kept;
        }
        items_.resize(kept);
        extents.resize(kept);
    }
    if (items_.size() >= maxItems) {
        items_.erase(items_.begin(), items_.begin() + maxItems / 10);
        extents.erase(extents.begin(), extents.begin() + maxItems / 10);
    }
    items_.push_back(std::move(item));
    extents.push_back(extent);
    // What is drawn has only its own pixels painted again, not the window with its picture and
    // every control over it (a line printed on a question window). A pixel's margin takes what
    // smoothing may add.
    if (QWidget* w = detail::surfaceWidgetOf(*this)) w->update(extent.adjusted(-1, -1, 1, 1));
}

QStringList Surface::printedTexts() const {
    QStringList out;
    for (const SurfaceItem& i : items_)
        if (i.kind == SurfaceItem::Text) out << i.text;
    return out;
}

double Surface::TextHeight(const QString& text) const {
    const QFontMetrics fm(detail::toQFont(surfaceStyle().Font()));
    const auto n = splitLines(text).size();
    return surfaceContainer().ScaleY(fm.height() * n * screen().TwipsPerPixelY());
}

double Surface::TextAscent() const {
    const QFontMetrics fm(detail::toQFont(surfaceStyle().Font()));
    return surfaceContainer().ScaleY(fm.ascent() * screen().TwipsPerPixelY());
}

double Surface::TextWidth(const QString& text) const {
    const QFontMetrics fm(detail::toQFont(surfaceStyle().Font()));
    int widest = 0;
    for (const QString& line : splitLines(text))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return surfaceContainer().ScaleX(widest * screen().TwipsPerPixelX());
}

void Surface::Print(const QString& text) {
    printLines(text, true);
}
void Surface::PrintInline(const QString& text) {
    printLines(text, false);
}

double ColumnX(const Container& owner, const TextStyle& style, int n) {
    const QFontMetrics fm(detail::toQFont(style.Font()));
    const ScaleUnits s = owner.scale();
    return s.left +
           s.lengthFromTwipsX(std::max(0, n - 1) * fm.averageCharWidth() * screen().TwipsPerPixelX());
}

void Surface::PrintColumn(int n, const QString& text) {
    cx_ = ColumnX(surfaceContainer(), surfaceStyle(), n);
    printLines(text, true);
}

void Surface::printLines(const QString& text, bool newline) {
    const QFont qf = detail::toQFont(surfaceStyle().Font());
    const QFontMetrics fm(qf);
    const ScaleUnits s = surfaceContainer().scale();
    const double lineHeight = s.lengthFromTwipsY(fm.height() * screen().TwipsPerPixelY());
    const QStringList lines = splitLines(text);
    // Each line is measured once: where it lands, so that the drawing is large enough to hold it, then
    // where it is drawn and where the print position moves.
    std::vector<int> advances;
    advances.reserve(static_cast<std::size_t>(lines.size()));
    QRectF drawn;
    {
        double x = cx_, y = cy_;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) x = s.left, y += lineHeight;
            advances.push_back(lines[i].isEmpty() ? 0 : fm.horizontalAdvance(lines[i]));
            const double px = screen().toPixelsX(s.toTwipsX(x)), py = screen().toPixelsY(s.toTwipsY(y));
            drawn |= QRectF(px, py, advances.back(), fm.height());
        }
    }
    QImage& img = store_->canvas(detail::surfaceWidgetOf(*this), drawn);
    QPainter p(&img);
    p.setFont(qf);
    p.setPen(detail::toQColor(surfaceStyle().ForeColor()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int advance = advances[static_cast<std::size_t>(i)];
        if (i > 0) {
            cx_ = s.left;
            cy_ += lineHeight;
        }
        if (!line.isEmpty()) {
            const double px = std::round(screen().toPixelsX(s.toTwipsX(cx_)));
            const double py = std::round(screen().toPixelsY(s.toTwipsY(cy_)));
            p.drawText(QPointF(px, py + fm.ascent()), line);
            // Its glyphs may reach past its advance (an italic's slant, a descender).
            const QRect extent = fm.boundingRect(line).translated(int(px), int(py) + fm.ascent()) |
                                 QRect(int(px), int(py), advance, fm.height());
            record({SurfaceItem::Text, cx_, cy_, cx_, cy_, line, surfaceStyle().Font(),
                    surfaceStyle().ForeColor(), false, 1},
                   extent);
        }
        if (i + 1 == lines.size() && !newline) cx_ += s.lengthFromTwipsX(advance * screen().TwipsPerPixelX());
    }
    if (newline) {
        cx_ = s.left;
        cy_ += lineHeight;
    }
}

void Surface::Cls() {
    items_.clear();
    store_->extents.clear();
    drawings_ = 0;
    keepSpare(std::move(store_->image)); // made again, at the widget's size, by the next drawing
    store_->image = QImage();
    store_->opaque = false;
    cx_ = cy_ = 0;
    updateWidget();
}

void Surface::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, surfaceStyle().ForeColor());
}
void Surface::Line(double x1, double y1, double x2, double y2, Color color) {
    drawLine(x1, y1, x2, y2, color, false, false);
}
void Surface::LineTo(double x, double y) {
    LineTo(x, y, surfaceStyle().ForeColor());
}
void Surface::LineTo(double x, double y, Color color) {
    drawLine(cx_, cy_, x, y, color, false, false);
}
void Surface::LineStep(double dx, double dy) {
    LineStep(dx, dy, surfaceStyle().ForeColor());
}
void Surface::LineStep(double dx, double dy, Color color) {
    drawLine(cx_, cy_, cx_ + dx, cy_ + dy, color, false, false);
}
void Surface::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    drawLine(x1, y1, x2, y2, color, true, filled);
}

void Surface::drawLine(double x1, double y1, double x2, double y2, Color c, bool isBox, bool filled) {
    const ScaleUnits s = surfaceContainer().scale();
    const Screen& sc = screen();
    const QPointF a(std::round(sc.toPixelsX(s.toTwipsX(x1))), std::round(sc.toPixelsY(s.toTwipsY(y1))));
    const QPointF b(std::round(sc.toPixelsX(s.toTwipsX(x2))), std::round(sc.toPixelsY(s.toTwipsY(y2))));
    QImage& img = store_->canvas(detail::surfaceWidgetOf(*this),
                                 QRectF(a, b).normalized().adjusted(0, 0, drawWidth_, drawWidth_));
    QPainter p(&img);
    QPen pen(detail::toQColor(c));
    pen.setWidth(drawWidth_);
    // Wide pens are always solid, as on the platform.
    if (drawWidth_ == 1) {
        switch (drawStyle_) {
        case forms::DrawStyle::Dash:
            pen.setStyle(Qt::DashLine);
            break;
        case forms::DrawStyle::Dot:
            pen.setStyle(Qt::DotLine);
            break;
        case forms::DrawStyle::DashDot:
            pen.setStyle(Qt::DashDotLine);
            break;
        case forms::DrawStyle::DashDotDot:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        case forms::DrawStyle::Invisible:
            pen.setStyle(Qt::NoPen);
            break;
        default:
            break;
        }
    }
    pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setPen(pen);
    const QRect ends = QRect(a.toPoint(), b.toPoint()).normalized();
    // A filled box covers its corners' pixels and all between them; a pen reaches its width around
    // what it draws (round caps included).
    const QRect extent =
        isBox && filled ? ends : ends.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_);
    if (isBox) {
        const QRectF r = QRectF(a, b).normalized();
        if (filled)
            p.fillRect(r.adjusted(0, 0, 1, 1), detail::toQColor(c));
        else
            p.drawRect(r);
    } else {
        p.drawLine(a, b);
    }
    record({isBox ? SurfaceItem::Box : SurfaceItem::Line,
            x1,
            y1,
            x2,
            y2,
            {},
            surfaceStyle().Font(),
            c,
            filled,
            drawWidth_},
           extent);
    cx_ = x2, cy_ = y2;
}

namespace {
// Where a point of the owner's scale lands on the surface, in pixels from its top-left corner.
QPointF toPixels(const ScaleUnits& s, double x, double y) {
    return {screen().toPixelsX(s.toTwipsX(x)), screen().toPixelsY(s.toTwipsY(y))};
}

// The one rule of a round dot: drawn round the pixel corner `corner`, it covers the pixels whose
// centres lie within its radius (an aliased ellipse of the painter leaves out a row of them).
bool dotCovers(QPointF corner, int width, QPoint pixel) {
    const double r = width / 2.0, dx = pixel.x() + 0.5 - corner.x(), dy = pixel.y() + 0.5 - corner.y();
    return dx * dx + dy * dy < r * r;
}

QPointF dotCorner(const ScaleUnits& s, double x, double y) {
    const QPointF at = toPixels(s, x, y);
    return {std::round(at.x()), std::round(at.y())};
}
} // namespace

bool DotCovers(const Container& owner, double x, double y, int width, double px, double py) {
    const ScaleUnits s = owner.scale();
    const QPointF under = toPixels(s, px, py);
    const QPoint pixel(int(std::floor(under.x())), int(std::floor(under.y())));
    if (width <= 1) return pixel == dotCorner(s, x, y).toPoint();
    return dotCovers(dotCorner(s, x, y), width, pixel);
}

void Surface::PSet(double x, double y, Color color) {
    const QPointF a = dotCorner(surfaceContainer().scale(), x, y);
    QImage& img = store_->canvas(detail::surfaceWidgetOf(*this), QRectF(a, QSizeF(drawWidth_, drawWidth_)));
    QPainter p(&img);
    if (drawWidth_ <= 1) {
        p.fillRect(QRectF(a, QSizeF(1, 1)), detail::toQColor(color));
    } else {
        const double r = drawWidth_ / 2.0;
        for (int i = int(std::floor(a.x() - r)); i < int(std::ceil(a.x() + r)); ++i)
            for (int j = int(std::floor(a.y() - r)); j < int(std::ceil(a.y() + r)); ++j)
                if (dotCovers(a, drawWidth_, {i, j})) p.fillRect(QRect(i, j, 1, 1), detail::toQColor(color));
    }
    const QRect extent =
        QRect(a.toPoint(), QSize(1, 1)).adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_);
    record({SurfaceItem::Point, x, y, x, y, {}, surfaceStyle().Font(), color, true, drawWidth_}, extent);
    cx_ = x, cy_ = y;
}

std::function<void()> Surface::surfaceRestorer() {
    return [this, width = drawWidth_, style = drawStyle_, fill = fill_] {
        Cls();
        drawWidth_ = width;
        drawStyle_ = style;
        fill_ = fill;
    };
}

} // namespace forms
