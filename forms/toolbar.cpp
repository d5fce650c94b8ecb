#include "forms/toolbar.h"
#include "forms/container.h"
#include "forms/imagelist.h"
#include <QHBoxLayout>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <stdexcept>

namespace forms {

void ToolbarButton::setCaption(const QString& c) {
    caption_ = c;
    if (button_) {
        // "&" marks an access key on the platform; the toolbar shows it underlined, Qt's way.
        button_->setText(c);
        button_->setToolButtonStyle(c.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
}

void ToolbarButton::setToolTipText(const QString& t) {
    toolTip_ = t;
    if (button_) button_->setToolTip(t);
}

void ToolbarButton::setImage(const QString& keyOrIndex) {
    image_ = keyOrIndex;
    applyImage();
}

void ToolbarButton::applyImage() {
    if (!button_) return;
    Picture p;
    if (const ImageList* list = bar_.images_) {
        bool isNumber = false;
        const int n = image_.toInt(&isNumber);
        p = isNumber ? list->ListImages(n) : list->ListImages(image_);
    }
    button_->setIcon(p.isNull() ? QIcon() : QIcon(QPixmap::fromImage(p.image())));
}

void ToolbarButton::setEnabled(bool on) {
    enabled_ = on;
    if (button_) button_->setEnabled(on);
}

void ToolbarButton::setVisible(bool on) {
    visible_ = on;
    if (button_) button_->setVisible(on);
}

Toolbar::Toolbar(Container* parent) : Control(parent) {
    auto* w = new QWidget(parent->clientWidget());
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addStretch(1);
    w->setAutoFillBackground(true);
    setGeometryTwips(0, 0, parent->clientWidthTwips(), 405);
    attach(w);
    detail::setAlign(*this, forms::Align::Top);
}

Toolbar::~Toolbar() {
    detail::setAlign(*this, forms::Align::None);
}

ToolbarButton& Toolbar::addButton(const QString& caption, const QString& key, const QString& toolTip,
                                  const QString& image) {
    auto* tb = new QToolButton(widget());
    tb->setAutoRaise(true);
    tb->setFocusPolicy(Qt::NoFocus);
    tb->setIconSize(QSize(16, 16));
    auto* layout = static_cast<QHBoxLayout*>(widget()->layout());
    layout->insertWidget(layout->count() - 1, tb);
    buttons_.push_back(std::unique_ptr<ToolbarButton>(new ToolbarButton(*this, ButtonCount() + 1, tb)));
    ToolbarButton& b = *buttons_.back();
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
    return *buttons_[static_cast<size_t>(index - 1)];
}

ToolbarButton& Toolbar::Buttons(const QString& key) const {
    for (const auto& b : buttons_)
        if (b->Key() == key) return *b;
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
    return [this, base = Control::designRestorer(), kept, images = images_] {
        base();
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
    for (const auto& b : buttons_)
        b->applyImage();
}

} // namespace forms
