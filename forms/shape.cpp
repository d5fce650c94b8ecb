/*
 * Draws a shape control as a picture that takes no mouse input. Each setter of Shape stores its
 * value and calls changed(), which drops the widget's cached drawings and asks for a repaint. The
 * next paintEvent then rasterises the shape once into an image of the widget's device-pixel size
 * and blits it. designRestorer captures the current values and replays them through the same
 * setters.
 */
#include "forms/shape.h"
#include "forms/detail/widgets.h"

#include "forms/container.h"
#include "forms/screen.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <utility>

namespace forms {

namespace detail {
// Solid, InsideSolid and any other value fall to the default and draw a solid line; Transparent
// draws no border at all.
Qt::PenStyle penStyle(LineStyle s) {
    switch (s) {
    case LineStyle::Transparent:
        return Qt::NoPen;
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}
} // namespace detail
using detail::penStyle;

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(const Shape& s) : s_(s) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // Both images are dropped: a kept drawing of the other size would otherwise be swapped back in
    // with stale colours or styles.
    void forget() { drawn_ = previous_ = QImage(); }

  protected:
    // The shape is drawn once into a picture of its own and kept until it changes or is resized:
    // a shape moved at every tick of an animation is then one blit, not its outlines rasterised
    // again with antialiasing at every repaint.
    void paintEvent(QPaintEvent*) override {
        // Example: a widget of 100x50 at ratio 1.5 needs an image of 150x75 pixels, and an image
        // kept at another ratio is not reused.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        auto fits = [&](const QImage& i) { return i.size() == pixels && i.devicePixelRatio() == ratio; };
        // A shape moved by fractions of a pixel is one pixel wider or narrower by turns, as its
        // edges round: the drawing of its other size is kept too.
        if (!fits(drawn_) && fits(previous_)) std::swap(drawn_, previous_);
        if (!fits(drawn_)) {
            // The drawing that no longer fits becomes the other size kept for the next half-pixel
            // step.
            previous_ = std::move(drawn_);
            drawn_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            drawn_.setDevicePixelRatio(ratio);
            // A new QImage's pixels are uninitialised, so the parts outside the outline must be
            // cleared.
            drawn_.fill(Qt::transparent);
            QPainter p(&drawn_);
            draw(p);
        }
        QPainter p(this);
        p.drawImage(0, 0, drawn_);
    }

  private:
    void draw(QPainter& p) const {
        // Only Oval, Circle and the two rounded kinds (values 2 to 5) are antialiased;
        // straight-edged rectangles and squares stay crisp.
        p.setRenderHint(QPainter::Antialiasing, s_.kind_ >= ShapeKind::Oval);
        // The border lies inside the control's rectangle, as on the platform.
        const double w = s_.borderStyle_ == LineStyle::Transparent ? 0 : s_.borderWidth_;
        // A pen is stroked centred on the path, so the rectangle is inset by half the width: a
        // 4-pixel border moves each edge in by 2.
        QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
        const bool square = s_.kind_ == ShapeKind::Square || s_.kind_ == ShapeKind::Circle ||
                            s_.kind_ == ShapeKind::RoundedSquare;
        // Example: r of 100x60 becomes a 60x60 square, its left edge moved 20 to the right.
        if (square) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        // The corner radius is a sixth of the smaller side: 60 gives 10.
        const double radius = std::min(r.width(), r.height()) / 6;
        auto outline = [&] {
            switch (s_.kind_) {
            case ShapeKind::Oval:
            case ShapeKind::Circle:
                p.drawEllipse(r);
                break;
            case ShapeKind::RoundedRectangle:
            case ShapeKind::RoundedSquare:
                p.drawRoundedRect(r, radius, radius);
                break;
            default:
                p.drawRect(r);
            }
        };
        // The back pass has no pen. The pen stays NoPen for the second pass too when the border is
        // transparent, because w is then 0.
        p.setPen(Qt::NoPen);
        if (s_.backStyle_) {
            p.setBrush(detail::toQColor(s_.BackColor()));
            outline();
        }
        // The fill is painted over the back colour, and the border is stroked over both in the
        // same outline call.
        p.setBrush(s_.fillStyle_ == FillStyle::Solid ? QBrush(detail::toQColor(s_.fill_))
                                                     : QBrush(Qt::NoBrush));
        if (w > 0)
            p.setPen(QPen(detail::toQColor(s_.border_), w, penStyle(s_.borderStyle_), Qt::SquareCap,
                          Qt::MiterJoin));
        outline();
    }

    // Read through friendship at each draw, so every setter must call changed() for its value to
    // appear.
    const Shape& s_;
    QImage drawn_, previous_;
};

Shape::Shape(Container* parent) : Control(parent) {
    auto* w = new ShapeWidget(*this);
    w->setParent(detail::clientWidget(*parent));
    detail::attach(*this, w);
}

void Shape::changed() {
    // No widget means nothing is shown, so there is nothing to forget.
    if (auto* w = static_cast<ShapeWidget*>(detail::widgetOf(*this))) {
        w->forget();
        w->update();
    }
}
void Shape::setShape(ShapeKind k) {
    kind_ = k, changed();
}
void Shape::setFillStyle(forms::FillStyle f) {
    fillStyle_ = f, changed();
}
void Shape::setFillColor(Color c) {
    fill_ = c, changed();
}
void Shape::setBorderColor(Color c) {
    border_ = c, changed();
}
void Shape::setBorderWidth(int px) {
    // Zero or a negative width becomes 1.
    borderWidth_ = std::max(1, px), changed();
}
void Shape::setBorderStyle(LineStyle s) {
    borderStyle_ = s, changed();
}
void Shape::setBackStyle(int s) {
    // Any non-zero value is stored as 1.
    backStyle_ = s ? 1 : 0, changed();
}
void Shape::setBackColor(Color c) {
    // BackColor is painted under the fill, so the cached drawing must be redrawn too.
    Control::setBackColor(c);
    changed();
}

// Values are captured when this is called. Restoring goes through the setters, each of which
// redraws, and the control's own design is restored last.
std::function<void()> Shape::designRestorer() {
    return [this, base = Control::designRestorer(), kind = kind_, fillStyle = fillStyle_, fill = fill_,
            border = border_, width = borderWidth_, back = backStyle_, style = borderStyle_] {
        setShape(kind);
        setFillStyle(fillStyle);
        setFillColor(fill);
        setBorderColor(border);
        setBorderWidth(width);
        setBackStyle(back);
        setBorderStyle(style);
        base();
    };
}

} // namespace forms
