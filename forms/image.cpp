#include "forms/image.h"
#include "forms/detail/widgets.h"

#include "forms/container.h"
#include "forms/pictures.h"
#include "forms/screen.h"

#include <QPainter>
#include <QWidget>

namespace forms {

class ImageWidget : public QWidget {
  public:
    explicit ImageWidget(const Image& image) : image_(image) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!image_.Visible()) return;
        QPainter p(this);
        const int b = image_.border_ ? 1 : 0;
        const QRect inside = rect().adjusted(b, b, -b, -b);
        if (!image_.picture_.isNull()) {
            const QImage& img = detail::imageOf(image_.picture_);
            if (image_.stretch_)
                p.drawImage(inside, img);
            else
                p.drawImage(inside.topLeft(), img);
        }
        if (b) {
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

  private:
    const Image& image_;
};

Image::Image(Container* parent) : Control(parent) {
    setClickOnRelease(true);
    auto* w = new ImageWidget(*this);
    w->setParent(detail::clientWidget(*parent));
    detail::attach(*this, w);
}

void Image::fit() {
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    if (stretch_ || picture_.isNull()) return;
    const int b = border_ ? 2 : 0;
    setGeometryTwips(leftTwips(), topTwips(), (picture_.widthPixels() + b) * screen().TwipsPerPixelX(),
                     (picture_.heightPixels() + b) * screen().TwipsPerPixelY());
}

void Image::setPicture(const forms::Picture& p) {
    picture_ = p;
    fit();
}

bool Image::setPictureFile(const QString& name) {
    bool ok = false;
    setPicture(LoadPicture(name, &ok));
    return ok;
}

void Image::setStretch(bool on) {
    stretch_ = on;
    fit();
}

void Image::setBorderStyle(int b) {
    border_ = b ? 1 : 0;
    fit();
}

void Image::setEnabled(bool on) {
    Control::setEnabled(on);
    if (detail::widgetOf(*this))
        detail::widgetOf(*this)->setAttribute(Qt::WA_TransparentForMouseEvents, !on || !Visible());
}

// An image has no window of its own: hidden, it stays in place for Qt, painting nothing and letting
// the mouse through. Hiding and showing its widget would cost more at every blink of an animated
// picture: Qt then asks the X server where the pointer is (a round trip) whenever the pointer is
// over the window.
void Image::applyVisibility() {
    if (QWidget* w = detail::widgetOf(*this)) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents, !Enabled() || !Visible());
        w->update();
    }
}

std::function<void()> Image::designRestorer() {
    return
        [this, base = Control::designRestorer(), picture = picture_, stretch = stretch_, border = border_] {
            setStretch(stretch);
            setBorderStyle(border);
            setPicture(picture);
            base();
        };
}

} // namespace forms
