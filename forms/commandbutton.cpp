#include "forms/commandbutton.h"
#include "forms/form.h"
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>

namespace forms {

CommandButton::CommandButton(Container* parent) : Control(parent) {
    auto* b = new QPushButton(parent->clientWidget());
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { raise(Click); });
    attach(b);
}

CommandButton::~CommandButton() {
    if (form().defaultButton() == this) form().setDefaultButton(nullptr);
    if (form().cancelButton() == this) form().setCancelButton(nullptr);
}

void CommandButton::setCaption(const QString& c) {
    caption_ = c;
    if (auto* b = static_cast<QPushButton*>(widget())) {
        b->setText(c);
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
    if (auto* b = static_cast<QPushButton*>(widget())) b->setDefault(on);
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
    auto* b = static_cast<QPushButton*>(widget());
    if (!b) return;
    if (style_ == ButtonStyle::Standard) {
        b->setStyleSheet({});
        b->setIcon({});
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
    if (picture_.isNull()) {
        b->setIcon({});
    } else {
        b->setIcon(QIcon(QPixmap::fromImage(picture_.image())));
        b->setIconSize(QSize(picture_.widthPixels(), picture_.heightPixels()));
    }
}

void CommandButton::press() {
    auto* b = static_cast<QPushButton*>(widget());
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

} // namespace forms
