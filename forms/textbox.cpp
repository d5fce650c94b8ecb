/*
 * Backs a text box with a QLineEdit for one line or a QPlainTextEdit for several. build() makes
 * the editor anew from the stored settings and carries the current text over, so settings that
 * only a new editor can take call it. Text goes out with CRLF line ends while the multi-line
 * editor holds LF. The selection properties read and move the editor's cursor, and designRestorer
 * puts the captured settings back, rebuilding only on a change.
 */
#include "forms/textbox.h"
#include "forms/detail/widgets.h"

#include "forms/container.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace forms {

TextBox::TextBox(Container* parent) : Control(parent) {
    // Boxes the user types into stand out on the platform's window colour, not the button face.
    setBackColor(systemColor(SystemColor::Window));
    // No editor exists yet, so build starts from empty text.
    build();
}

// The old editor's text is read before it is replaced. The new editor is parented to the
// container's client area and attached, and only then is the old one deleted. The text is set
// before Change is connected, so carrying it over raises no Change, and the editor is the
// connection's context, so the connection goes with it.
void TextBox::build() {
    const QString text = detail::widgetOf(*this) ? Text() : QString();
    QWidget* old = detail::widgetOf(*this);
    QWidget* w;
    if (multiLine_) {
        auto* e = new QPlainTextEdit;
        e->setPlainText(text);
        e->setReadOnly(locked_);
        e->setTabChangesFocus(true);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] { raise(Change); });
        w = e;
    } else {
        auto* e = new QLineEdit;
        e->setText(text);
        e->setReadOnly(locked_);
        e->setFrame(true);
        // MaxLength 0 means no limit, passed to the editor as 32767.
        e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
        e->setAlignment(align_ == Alignment::Center  ? Qt::AlignHCenter
                        : align_ == Alignment::Right ? Qt::AlignRight
                                                     : Qt::AlignLeft);
        if (!password_.isEmpty()) {
            e->setEchoMode(QLineEdit::Password);
            e->setStyleSheet(
                QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(password_[0].unicode()));
        }
        QObject::connect(e, &QLineEdit::textChanged, e, [this] { raise(Change); });
        w = e;
    }
    w->setParent(detail::clientWidget(container()));
    detail::attach(*this, w);
    delete old;
}

QString TextBox::Text() const {
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this))) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this)))
        return e->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return {};
}

// Unchanged text returns early, so Change is not raised. The multi-line editor drops CRs: "a\r\nb"
// is stored as "a\nb".
void TextBox::setText(const QString& t) {
    if (t == Text()) return;
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this)))
        e->setText(t);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this)))
        e->setPlainText(QString(t).remove(u'\r'));
}

// A negative length is stored as 0, which means no limit.
void TextBox::setMaxLength(int n) {
    maxLength_ = std::max(0, n);
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this)))
        e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

// Only the first character is kept. A multi-line box only stores it, and a one-line box is
// rebuilt.
void TextBox::setPasswordChar(const QString& c) {
    password_ = c.left(1);
    if (!multiLine_) build();
}

void TextBox::setMultiLine(bool on) {
    if (on == multiLine_) return;
    multiLine_ = on;
    build();
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this)))
        e->setReadOnly(on);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this)))
        e->setReadOnly(on);
}

void TextBox::setAlignment(forms::Alignment a) {
    // Given again (a window that sets it at each step), the box stays the one the user types in:
    // made anew, it would lose its focus, caret and selection, and be painted whole again.
    if (a == align_) return;
    align_ = a;
    if (!multiLine_) build();
}

// A QLineEdit with no selection has no selection start, so the caret position is used instead.
int TextBox::SelStart() const {
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this)))
        return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this)))
        return e->textCursor().selectionStart();
    return 0;
}

int TextBox::SelLength() const {
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this))) return e->selectionLength();
    if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this)))
        return e->textCursor().selectionEnd() - e->textCursor().selectionStart();
    return 0;
}

QString TextBox::SelText() const {
    return Text().mid(SelStart(), SelLength());
}

void TextBox::setSelStart(int i) {
    // The start is clamped to the text; moving the caret this way leaves nothing selected.
    i = std::clamp(i, 0, int(Text().size()));
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this)))
        e->setCursorPosition(i);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this))) {
        QTextCursor c = e->textCursor();
        c.setPosition(i);
        e->setTextCursor(c);
    }
}

// The length is clamped to the text after the start: with 10 characters and a start of 7, a length
// of 5 becomes 3.
void TextBox::setSelLength(int n) {
    const int start = SelStart();
    n = std::clamp(n, 0, int(Text().size()) - start);
    if (auto* e = qobject_cast<QLineEdit*>(detail::widgetOf(*this)))
        e->setSelection(start, n);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(detail::widgetOf(*this))) {
        QTextCursor c = e->textCursor();
        c.setPosition(start);
        c.setPosition(start + n, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
}

// Captures the current text and settings; the returned function sets them back, then runs the
// control's own restorer.
std::function<void()> TextBox::designRestorer() {
    return [this, base = Control::designRestorer(), text = Text(), multi = multiLine_, locked = locked_,
            max = maxLength_, password = password_, align = align_] {
        // The setters that make the widget anew are called only for a change: the widget, its
        // place in the tab order and its focus stay.
        setMultiLine(multi);
        if (password != password_) setPasswordChar(password);
        if (align != align_) setAlignment(align);
        // Locked and MaxLength change the editor in place, so they are always set.
        setLocked(locked);
        setMaxLength(max);
        setText(text);
        base();
    };
}

} // namespace forms
