#pragma once
// Animated picture: plays an animated GIF (a banner) in a loop, frame by frame on the program's
// clock, so that a test sees it advance with virtual time. It plays only while it is on screen:
// on a hidden or unloaded window it stops where it is (back to its first frame at the Unload). It takes the
// size of its frames and clips them to its own size when it is smaller (a banner in a frame). A still picture
// or a file that cannot be read shows as it is (or empty) without failing.
//
// Design defaults: the control's (forms/control.h); no file; AutoSize on; plays as soon as it
// has a file. Click on a plain press and release.
#include "forms/control.h"
#include "forms/surface.h"
#include <vector>

namespace forms {

class AnimatedPicture : public Control {
  public:
    explicit AnimatedPicture(Container* parent);
    ~AnimatedPicture() override;

    // Loads the file by name (resolved as LoadPicture does) and starts playing it; false when it
    // could not be read (the control is then empty). An empty name stops and empties it.
    bool setFile(const QString& name);
    QString File() const { return file_; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setPlaying(bool on);

    std::function<void()> designRestorer() override;

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // The frame shown now (an empty picture when there is none).
    Picture frame() const;

  private:
    friend class AnimationWidget;
    struct Frame {
        Picture picture;
        int delayMs;
    };
    void fit();
    void schedule();
    void next();
    std::vector<Frame> frames_;
    QString file_;
    int current_ = 0, scheduled_ = 0;
    bool autoSize_ = true, playing_ = true;
};

} // namespace forms
