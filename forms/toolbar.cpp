/*
 * Builds a toolbar as a widget whose horizontal layout ends in a stretch, so each added button
 * goes just before the stretch and the buttons line up from the left. Each ToolbarButton keeps its
 * properties in fields and passes them on to its QToolButton once it has one. Its picture is
 * looked up again in the toolbar's image list whenever the image or the list changes. Buttons are
 * numbered from 1 in the order they are added. designRestorer records the current buttons and
 * image list so they can be put back later.
 */
#include "forms/toolbar.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/imagelist.h"
#include <QHBoxLayout>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <stdexcept>

namespace forms {

struct ToolbarButton::Widgets {
    QToolButton* button = nullptr;
};

ToolbarButton::ToolbarButton(Toolbar& bar, int index)
    : bar_(bar), index_(index), qt_(std::make_unique<Widgets>()) {}
ToolbarButton::~ToolbarButton() = default;

QToolButton* detail::Access::button(const ToolbarButton& b) {
    return b.qt_->button;
}

void ToolbarButton::setCaption(const QString& c) {
    caption_ = c;
    if (qt_->button) {
        // "&" marks an access key on the platform; the toolbar shows it underlined, Qt's way.
        qt_->button->setText(c);
        // An empty caption shows the icon only; any text sits beside the icon.
        qt_->button->setToolButtonStyle(c.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
}

void ToolbarButton::setToolTipText(const QString& t) {
    toolTip_ = t;
    if (qt_->button) qt_->button->setToolTip(t);
}

void ToolbarButton::setImage(const QString& keyOrIndex) {
    image_ = keyOrIndex;
    applyImage();
}

void ToolbarButton::applyImage() {
    if (!qt_->button) return;
    Picture p;
    if (const ImageList* list = bar_.images_) {
        bool isNumber = false;
        // Example: "3" parses as a number and takes the list's image 3, while "save" or "3a" are
        // looked up as keys.
        const int n = image_.toInt(&isNumber);
        p = isNumber ? list->ListImages(n) : list->ListImages(image_);
    }
    // With no image list, or a null picture, the icon is cleared.
    qt_->button->setIcon(p.isNull() ? QIcon() : QIcon(QPixmap::fromImage(detail::imageOf(p))));
}

void ToolbarButton::setEnabled(bool on) {
    enabled_ = on;
    if (qt_->button) qt_->button->setEnabled(on);
}

void ToolbarButton::setVisible(bool on) {
    visible_ = on;
    if (qt_->button) qt_->button->setVisible(on);
}

Toolbar::Toolbar(Container* parent) : Control(parent) {
    auto* w = new QWidget(detail::clientWidget(*parent));
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addStretch(1);
    w->setAutoFillBackground(true);
    // 405 twips high and as wide as the parent's client area at the time of creation.
    setGeometryTwips(0, 0, parent->clientWidthTwips(), 405);
    detail::attach(*this, w);
    detail::setAlign(*this, forms::Align::Top);
}

Toolbar::~Toolbar() {
    detail::setAlign(*this, forms::Align::None);
}

ToolbarButton& Toolbar::addButton(const QString& caption, const QString& key, const QString& toolTip,
                                  const QString& image) {
    auto* tb = new QToolButton(detail::widgetOf(*this));
    tb->setAutoRaise(true);
    tb->setFocusPolicy(Qt::NoFocus);
    tb->setIconSize(QSize(16, 16));
    auto* layout = static_cast<QHBoxLayout*>(detail::widgetOf(*this)->layout());
    // count() - 1 is the slot of the trailing stretch. With two buttons, count is 3 and the new
    // button lands at position 2, before the stretch.
    layout->insertWidget(layout->count() - 1, tb);
    // The index is the count before the push plus one, so the first button gets 1.
    buttons_.push_back(std::unique_ptr<ToolbarButton>(new ToolbarButton(*this, ButtonCount() + 1)));
    ToolbarButton& b = *buttons_.back();
    // Set before the setters below so that they reach the widget.
    b.qt_->button = tb;
    // The connection's context is tb, so it ends with the button. buttons_ holds pointers, so
    // growing the vector never moves b.
    QObject::connect(tb, &QToolButton::clicked, tb, [this, &b] { raise(ButtonClick, b); });
    b.setCaption(caption);
    b.setKey(key);
    b.setToolTipText(toolTip);
    b.setImage(image);
    return b;
}

ToolbarButton& Toolbar::Buttons(int index) const {
    if (index < 1 || index > ButtonCount())
        throw std::out_of_range("toolbar button " + std::to_string(index) + " does not exist");
    // Index 1 maps to element 0.
    return *buttons_[static_cast<size_t>(index - 1)];
}

ToolbarButton& Toolbar::Buttons(const QString& key) const {
    for (const auto& b : buttons_)
        if (b->Key() == key) return *b;
    // With duplicate keys, the first button in order is returned.
    throw std::out_of_range("toolbar button \"" + key.toStdString() + "\" does not exist");
}

std::function<void()> Toolbar::designRestorer() {
    struct Kept {
        QString caption, key, toolTip, image, tag;
        bool enabled, visible;
    };
    std::vector<Kept> kept;
    for (const auto& b : buttons_)
        kept.push_back({b->caption_, b->key_, b->toolTip_, b->image_, b->tag_, b->enabled_, b->visible_});
    // The lambda holds copies of the recorded values and of the image-list pointer; base restores
    // the Control part first.
    return [this, base = Control::designRestorer(), kept, images = images_] {
        base();
        // Set before the buttons' setImage calls, so their pictures come from the recorded list.
        images_ = images;
        // Buttons added at run time stay; those of the design get their design back.
        for (size_t i = 0; i < kept.size() && i < buttons_.size(); ++i) {
            ToolbarButton& b = *buttons_[i];
            b.setCaption(kept[i].caption);
            b.setKey(kept[i].key);
            b.setToolTipText(kept[i].toolTip);
            b.setImage(kept[i].image);
            b.setTag(kept[i].tag);
            b.setEnabled(kept[i].enabled);
            b.setVisible(kept[i].visible);
        }
    };
}

void Toolbar::setImageList(ImageList* list) {
    images_ = list;
    // Every button looks up its picture again in the new list; a null list clears all icons.
    for (const auto& b : buttons_)
        b->applyImage();
}

} // namespace forms
