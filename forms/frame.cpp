/*
 * Frame is a control and a container. Its FrameWidget sits in the container's client widget, reads
 * caption_ and border_ directly, and paints an etched border with a caption that breaks it.
 * Setters store the value and repaint when a widget is attached. scale() keeps the container's
 * units with the frame's corner as origin.
 */
#include "forms/frame.h"
#include "forms/detail/widgets.h"

#include <QPainter>
#include <QWidget>

namespace forms {

class FrameWidget : public QWidget {
  public:
    explicit FrameWidget(Frame& f) : frame_(f) { setAutoFillBackground(true); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (frame_.border_ == 0 && frame_.caption_.isEmpty()) return;
        QPainter p(this);
        const QFontMetrics m(font());
        // A caption sits across the border's top edge: a 16-pixel text line moves the border down
        // by 8.
        const int top = frame_.caption_.isEmpty() ? 0 : m.height() / 2;
        if (frame_.border_) {
            // The platform's etched edge, drawn here so that no style shades the back colour.
            const QRect r = rect().adjusted(0, top, -1, -1);
            p.setPen(detail::toQColor(systemColor(SystemColor::ButtonShadow)));
            // Shadow and highlight outlines, offset by one pixel, form the etched edge.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(detail::toQColor(systemColor(SystemColor::ButtonHighlight)));
            p.drawRect(r.adjusted(1, 1, 0, 0));
        }
        if (frame_.caption_.isEmpty()) return;
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
        const QRect text = p.boundingRect(QRect(8, 0, width() - 8, m.height()), flags, frame_.caption_);
        // Blanks the border under the caption, two pixels wider on each side.
        p.fillRect(text.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(text, flags, frame_.caption_);
    }

  private:
    Frame& frame_;
};

Frame::Frame(Container* parent) : Control(parent) {
    setClickOnRelease(true);
    auto* w = new FrameWidget(*this);
    w->setParent(detail::clientWidget(*parent));
    detail::attach(*this, w);
}

void Frame::setCaption(const QString& c) {
    caption_ = c;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

void Frame::setBorderStyle(int b) {
    border_ = b;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

ScaleUnits Frame::scale() const {
    ScaleUnits s = container().scale();
    s.left = s.top = 0;
    return s;
}

std::function<void()> Frame::designRestorer() {
    // Captures the current caption and border, and restores them before the base control's state.
    return [this, base = Control::designRestorer(), caption = caption_, border = border_] {
        setCaption(caption);
        setBorderStyle(border);
        base();
    };
}

QChar Frame::accessKey() const {
    return detail::accessKeyOf(caption_);
}

} // namespace forms
