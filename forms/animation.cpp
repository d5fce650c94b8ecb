/*
 * Plays an animated picture as a control: setFile reads every frame with its delay, and the widget
 * paints whichever frame current_ names. Playback is one pending callback on the program clock at
 * a time, held in scheduled_. schedule cancels it and books the next only when playing, with at
 * least two frames, on a visible widget; next advances the frame and calls schedule again.
 * Showing, hiding, loading and the play switch all pass through schedule, so the pending callback
 * follows the widget's state.
 */
#include "forms/animation.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace forms {

class AnimationWidget : public QWidget {
  public:
    explicit AnimationWidget(AnimatedPicture& a) : anim_(a) {}

  protected:
    // It plays only while shown: a picture on a hidden or unloaded window takes no clock time.
    void showEvent(QShowEvent*) override { anim_.schedule(); }
    void hideEvent(QHideEvent*) override { anim_.schedule(); }
    void paintEvent(QPaintEvent*) override {
        const Picture f = anim_.frame();
        if (f.isNull()) return;
        QPainter p(this);
        p.drawImage(0, 0, detail::imageOf(f));
    }

  private:
    AnimatedPicture& anim_;
};

AnimatedPicture::AnimatedPicture(Container* parent) : Control(parent) {
    setClickOnRelease(true);
    auto* w = new AnimationWidget(*this);
    w->setParent(detail::clientWidget(*parent));
    detail::attach(*this, w);
}

AnimatedPicture::~AnimatedPicture() {
    // The pending callback holds this object, so it is cancelled before the object goes.
    if (scheduled_) clock().cancel(scheduled_);
}

bool AnimatedPicture::setFile(const QString& name) {
    if (scheduled_) clock().cancel(scheduled_);
    scheduled_ = 0;
    frames_.clear();
    current_ = 0;
    file_ = name;
    bool ok = true;
    if (!name.isEmpty()) {
        QImageReader reader(pictureFile(name));
        for (QImage img = reader.read(); !img.isNull(); img = reader.read()) {
            // A frame without a delay would spin: browsers show such frames for a tenth of a second.
            const int delay = reader.nextImageDelay();
            // A delay of 10 ms or less, 0 included, plays as 100 ms; 40 ms stays 40.
            frames_.push_back({Picture::fromImage(img), delay > 10 ? delay : 100});
            // A format without animation gives one frame, which schedule never plays.
            if (!reader.supportsAnimation()) break;
        }
        // An empty name leaves the control empty and still returns true.
        ok = !frames_.empty();
    }
    fit();
    schedule();
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    return ok;
}

std::function<void()> AnimatedPicture::designRestorer() {
    return [this, base = Control::designRestorer(), file = file_, autoSize = autoSize_, playing = playing_] {
        base();
        autoSize_ = autoSize, playing_ = playing;
        // Reloading only on a change keeps the frames already read; setFile would clear and reread
        // them.
        if (file != file_) setFile(file);
        current_ = 0;
        schedule();
        if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    };
}

Picture AnimatedPicture::frame() const {
    if (frames_.empty()) return {};
    return frames_[static_cast<size_t>(current_)].picture;
}

void AnimatedPicture::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

void AnimatedPicture::setPlaying(bool on) {
    playing_ = on;
    schedule();
}

void AnimatedPicture::fit() {
    if (!autoSize_ || frames_.empty()) return;
    const Picture& p = frames_.front().picture;
    setGeometryTwips(leftTwips(), topTwips(), p.widthPixels() * screen().TwipsPerPixelX(),
                     p.heightPixels() * screen().TwipsPerPixelY());
}

void AnimatedPicture::schedule() {
    if (scheduled_) clock().cancel(scheduled_);
    scheduled_ = 0;
    if (!playing_ || frames_.size() < 2 || !detail::widgetOf(*this) || !detail::widgetOf(*this)->isVisible())
        return;
    // The current frame's delay, in seconds: 100 ms waits 0.1.
    scheduled_ =
        clock().schedule(frames_[static_cast<size_t>(current_)].delayMs / 1000.0, [this] { next(); });
}

void AnimatedPicture::next() {
    scheduled_ = 0;
    // Wraps after the last frame: with three frames, 2 goes to 0.
    current_ = (current_ + 1) % frameCount();
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    schedule();
}

} // namespace forms
