#pragma once
// Toolbar (the common controls' one), docked at the top of its window by default.
//
// Buttons are addressed by index (from 1, in the order they were added) and told apart by key;
// each has a caption, a tooltip and a picture taken from the toolbar's image list by key or by
// index. A click on an enabled button of an enabled window raises ButtonClick with the button.
//
// Design defaults: docked at the top of its window, 405 twips high, the window's width; no buttons,
// no image list. A button: enabled, visible, no caption, tooltip, picture or tag.
#include "forms/control.h"
#include "forms/dock.h"
#include <memory>
#include <vector>

namespace forms {

class ImageList;
class Toolbar;

class ToolbarButton {
  public:
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    QString Key() const { return key_; }
    void setKey(const QString& k) { key_ = k; }
    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& t);
    // The picture: a key of the image list, or an index given as its decimal text.
    QString Image() const { return image_; }
    void setImage(const QString& keyOrIndex);
    void setImage(int index) { setImage(QString::number(index)); }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    int Index() const { return index_; }
    QString Tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }

    ~ToolbarButton();
    ToolbarButton(const ToolbarButton&) = delete;
    ToolbarButton& operator=(const ToolbarButton&) = delete;

  private:
    friend class Toolbar;
    friend struct detail::Access;
    ToolbarButton(Toolbar& bar, int index);
    void applyImage();
    Toolbar& bar_;
    int index_;
    struct Widgets; // its button, owned by the toolbar's widget, which outlives the buttons
    std::unique_ptr<Widgets> qt_;
    QString caption_, key_, toolTip_, image_, tag_;
    bool enabled_ = true, visible_ = true;
};

class Toolbar : public Control {
  public:
    explicit Toolbar(Container* parent);
    ~Toolbar() override;

    ToolbarButton& addButton(const QString& caption = {}, const QString& key = {},
                             const QString& toolTip = {}, const QString& image = {});
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    // Index from 1. An index or a key that is not there is a mistake of the program: it throws
    // (the handler guard reports it).
    ToolbarButton& Buttons(int index) const;
    ToolbarButton& Buttons(const QString& key) const;

    void setImageList(ImageList* list);

    forms::Align Align() const { return detail::alignOf(*this); }
    void setAlign(forms::Align a) { detail::setAlign(*this, a); }

    Event<ToolbarButton&> ButtonClick;

    std::function<void()> designRestorer() override;

  private:
    friend class ToolbarButton;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
    ImageList* images_ = nullptr;
};

} // namespace forms
