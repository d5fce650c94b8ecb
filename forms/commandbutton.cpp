#include "forms/commandbutton.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <array>

namespace forms {

namespace {

// In the graphical style the button draws its own face as the platform does: the picture centred
// above the caption, the caption centred and wrapped within the button's width; the two together
// stand in the middle of the button. Qt would put the picture beside the caption on one line and
// cut the caption off at the edges.
class ButtonWidget : public QPushButton {
  public:
    using QPushButton::QPushButton;
    bool graphical = false;
    QPixmap picture;
    QColor captionColour, disabledColour;
    // Forgets the faces drawn: its caption, picture or look changed.
    void changeFace() {
        faces_ = {};
        update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        if (!graphical) {
            QPushButton::paintEvent(e);
            return;
        }
        // The face (the style sheet's bevel, the picture and the wrapped caption) is drawn once for
        // each state it shows, up or down, enabled or not: a page button pressed and let go at every
        // page turn paints copies.
        QPixmap& face = faces_[(isDown() ? 1 : 0) + (isEnabled() ? 2 : 0)];
        const qreal ratio = devicePixelRatio();
        if (face.isNull() || face.size() != size() * ratio || face.devicePixelRatio() != ratio) {
            face = QPixmap(size() * ratio);
            face.setDevicePixelRatio(ratio);
            face.fill(Qt::transparent);
            QStylePainter painter(&face, this);
            painter.setFont(font()); // a painter on a picture starts from the application's font
            drawFace(painter);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, face);
        // The face is the button's own: the style's focus mark is not drawn on it.
        if (hasFocus()) detail::drawFocusRing(p, rect().adjusted(4, 4, -5, -5), palette());
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange ||
            e->type() == QEvent::StyleChange)
            faces_ = {};
        QPushButton::changeEvent(e);
    }

  private:
    void drawFace(QStylePainter& p) {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        opt.icon = QIcon();
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        const QRect inside =
            style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(1, 1, -1, -1);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
        const QString caption = text();
        const QRect textBox =
            caption.isEmpty() ? QRect()
                              : p.fontMetrics().boundingRect(QRect(inside.left(), 0, inside.width(), 10000),
                                                             flags, caption);
        const int gap = picture.isNull() || caption.isEmpty() ? 0 : 2;
        const int pictureHeight = picture.isNull() ? 0 : picture.height();
        const int block = pictureHeight + gap + textBox.height();
        // A block taller than the button keeps its top in view.
        int y = inside.top() + std::max(0, (inside.height() - block) / 2);
        const int shift = isDown() ? 1 : 0;           // a pressed face moves its content down and right
        p.setClipRect(rect().adjusted(2, 2, -2, -2)); // within the border
        if (!picture.isNull()) {
            p.drawPixmap(inside.left() + (inside.width() - picture.width()) / 2 + shift, y + shift, picture);
            y += pictureHeight + gap;
        }
        if (!caption.isEmpty()) {
            const QRect r(inside.left() + shift, y + shift, inside.width(), textBox.height());
            p.setPen(isEnabled() ? captionColour : disabledColour);
            p.drawText(r, flags, caption);
        }
    }
    std::array<QPixmap, 4> faces_; // up and down, disabled then enabled
};

} // namespace

CommandButton::CommandButton(Container* parent) : Control(parent) {
    auto* b = new ButtonWidget(detail::clientWidget(*parent));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { raise(Click); });
    detail::attach(*this, b);
}

CommandButton::~CommandButton() {
    if (form().defaultButton() == this) form().setDefaultButton(nullptr);
    if (form().cancelButton() == this) form().setCancelButton(nullptr);
}

void CommandButton::setCaption(const QString& c) {
    caption_ = c;
    if (auto* b = static_cast<QPushButton*>(detail::widgetOf(*this))) {
        b->setText(c);
        static_cast<ButtonWidget*>(b)->changeFace();
        // The window handles the access keys of all its captions (Form's key dispatch), in tab
        // order; Qt's own mnemonic would press this button alone, and later.
        b->setShortcut(QKeySequence());
    }
}

bool CommandButton::Default() const {
    return form().defaultButton() == this;
}
void CommandButton::setDefault(bool on) {
    if (on)
        form().setDefaultButton(this);
    else if (Default())
        form().setDefaultButton(nullptr);
    if (auto* b = static_cast<QPushButton*>(detail::widgetOf(*this))) b->setDefault(on);
}

bool CommandButton::Cancel() const {
    return form().cancelButton() == this;
}
void CommandButton::setCancel(bool on) {
    if (on)
        form().setCancelButton(this);
    else if (Cancel())
        form().setCancelButton(nullptr);
}

void CommandButton::setStyle(ButtonStyle s) {
    style_ = s;
    applyLook();
}

void CommandButton::setPicture(const forms::Picture& p) {
    picture_ = p;
    applyLook();
}

void CommandButton::setBackColor(Color c) {
    Control::setBackColor(c);
}

void CommandButton::applyColors() {
    Control::applyColors();
    applyLook();
}

// The standard style ignores the back colour and the picture, as on the platform.
void CommandButton::applyLook() {
    auto* b = static_cast<ButtonWidget*>(detail::widgetOf(*this));
    if (!b) return;
    b->graphical = style_ == ButtonStyle::Graphical;
    if (style_ == ButtonStyle::Standard) {
        b->setStyleSheet({});
        b->picture = QPixmap();
        b->changeFace();
        return;
    }
    const Color c = BackColor(), fore = ForeColor(), grey = systemColor(SystemColor::GrayText);
    // A disabled button shows its caption in the platform's grey, as the standard style does.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1,%2,%3); color: rgb(%4,%5,%6);"
                                    " border: 2px outset rgb(160,160,160); }"
                                    " QPushButton:pressed { border-style: inset; }"
                                    " QPushButton:disabled { color: rgb(%7,%8,%9); }")
                         .arg(c.r)
                         .arg(c.g)
                         .arg(c.b)
                         .arg(fore.r)
                         .arg(fore.g)
                         .arg(fore.b)
                         .arg(grey.r)
                         .arg(grey.g)
                         .arg(grey.b));
    b->captionColour = detail::toQColor(fore);
    b->disabledColour = detail::toQColor(grey);
    b->picture = picture_.isNull() ? QPixmap() : QPixmap::fromImage(detail::imageOf(picture_));
    b->changeFace();
}

void CommandButton::press() {
    auto* b = static_cast<QPushButton*>(detail::widgetOf(*this));
    if (!b || !Enabled() || !Visible() || !form().acceptsInput()) return;
    b->click();
}

std::function<void()> CommandButton::designRestorer() {
    return [this, base = Control::designRestorer(), caption = caption_, style = style_, picture = picture_] {
        setCaption(caption);
        setStyle(style);
        setPicture(picture);
        base();
    };
}

void CommandButton::cancelPress() {
    if (auto* b = static_cast<QPushButton*>(detail::widgetOf(*this))) b->setDown(false);
}

QChar CommandButton::accessKey() const {
    return detail::accessKeyOf(caption_);
}

bool CommandButton::answerAccessKey() {
    SetFocus();
    press();
    return true;
}

} // namespace forms
