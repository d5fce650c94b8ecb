/*
 * A picture box built from two widgets: an outer one that paints the sunken border, and an inner
 * drawing surface inset inside it by the border's pixels. The client size, mouse positions,
 * drawing positions and AutoSize all take off or add that border, 2 pixels a side when BorderStyle
 * is 1. Positions in the box's scale therefore count from inside the border.
 */
#include "forms/picturebox.h"
#include "forms/detail/widgets.h"

#include "forms/pictures.h"
#include "forms/screen.h"

#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

namespace forms {

namespace {
class BorderWidget : public QWidget {
  public:
    explicit BorderWidget(const PictureBox& box) : box_(box) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        // With BorderStyle 0 nothing is painted, and the inner surface covers the whole widget.
        if (!box_.BorderStyle()) return;
        QPainter p(this);
        qDrawShadePanel(&p, rect(), palette(), true, 2);
    }

  private:
    const PictureBox& box_;
};
} // namespace

PictureBox::PictureBox(Container* parent) : Control(parent) {
    setClickOnRelease(true);
    auto* outer = new BorderWidget(*this);
    outer->setParent(detail::clientWidget(*parent));
    detail::makeSurfaceWidget(*this, outer);
    setSurfaceBackground(BackColor(), picture_);
    detail::attach(*this, outer);
}

double PictureBox::clientWidthTwips() const {
    // Example: a box 1500 twips wide at 15 twips per pixel with the border gives 1500 - 2*2*15 =
    // 1440. The result is clamped at 0 for a box narrower than its border.
    return std::max(0.0, widthTwips() - 2 * borderPixels() * screen().TwipsPerPixelX());
}
double PictureBox::clientHeightTwips() const {
    return std::max(0.0, heightTwips() - 2 * borderPixels() * screen().TwipsPerPixelY());
}

// Pixels counted from the outer corner are shifted by the border, turned into twips, then into the
// box's scale; pixelsAt goes the other way.
QPointF PictureBox::mouseUnits(QPointF pixels) const {
    const double b = borderPixels();
    const ScaleUnits s = scale();
    return {s.fromTwipsX((pixels.x() - b) * screen().TwipsPerPixelX()),
            s.fromTwipsY((pixels.y() - b) * screen().TwipsPerPixelY())};
}
QPointF PictureBox::pixelsAt(double x, double y) const {
    const double b = borderPixels();
    const ScaleUnits s = scale();
    return {s.toTwipsX(x) / screen().TwipsPerPixelX() + b, s.toTwipsY(y) / screen().TwipsPerPixelY() + b};
}

void PictureBox::applyGeometry() {
    Control::applyGeometry();
    QWidget* outer = detail::widgetOf(*this);
    QWidget* client = detail::surfaceWidgetOf(*this);
    if (!outer || !client) return;
    const int b = borderPixels();
    client->setGeometry(b, b, std::max(0, outer->width() - 2 * b), std::max(0, outer->height() - 2 * b));
}

void PictureBox::fit() {
    // Without AutoSize, or with no picture, the size stays as set. Otherwise the position is kept
    // and only the width and height follow the picture.
    if (!autoSize_ || picture_.isNull()) return;
    const int b = borderPixels();
    setGeometryTwips(leftTwips(), topTwips(), (picture_.widthPixels() + 2 * b) * screen().TwipsPerPixelX(),
                     (picture_.heightPixels() + 2 * b) * screen().TwipsPerPixelY());
}

void PictureBox::setPicture(const forms::Picture& p) {
    picture_ = p;
    setSurfaceBackground(BackColor(), picture_);
    fit();
}

bool PictureBox::setPictureFile(const QString& name) {
    bool ok = false;
    setPicture(LoadPicture(name, &ok));
    return ok;
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

// Any nonzero style becomes 1. The order matters: fit resizes for the new border, applyGeometry
// insets the surface again, and update repaints the frame.
void PictureBox::setBorderStyle(int b) {
    border_ = b ? 1 : 0;
    fit();
    applyGeometry();
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

void PictureBox::setBackColor(Color c) {
    Control::setBackColor(c);
    setSurfaceBackground(c, picture_);
}

std::function<void()> PictureBox::designRestorer() {
    return [this, base = Control::designRestorer(), surface = surfaceRestorer(), picture = picture_,
            autoSize = autoSize_, border = border_, scale = scale_] {
        surface();
        scale_ = scale;
        // The border is restored before AutoSize and the picture, so the size that fit computes
        // uses the restored border.
        setBorderStyle(border);
        setAutoSize(autoSize);
        setPicture(picture);
        base();
    };
}

} // namespace forms
