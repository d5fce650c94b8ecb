#include "forms/label.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/screen.h"
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

namespace forms {

namespace {
QString stripMnemonics(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size())
            ++i;
        else if (s[i] == u'&')
            continue;
        out += s[i];
    }
    return out;
}

QString rtrim(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QStringList paragraphs(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}
} // namespace

class LabelWidget : public QWidget {
  public:
    LabelWidget(QWidget* parent, Label& l) : QWidget(parent), label_(l) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int b = label_.borderStyle_ ? Label::borderPixels : 0;
        if (label_.backStyle_ == BackStyle::Opaque) p.fillRect(rect(), detail::toQColor(label_.BackColor()));
        if (b) {
            // A sunken edge: shadow and dark shadow above and left, highlight and light below and right.
            const QRect r = rect().adjusted(0, 0, -1, -1);
            p.setPen(detail::toQColor(systemColor(SystemColor::ButtonShadow)));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(detail::toQColor(systemColor(SystemColor::ButtonHighlight)));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            const QRect in = r.adjusted(1, 1, -1, -1);
            p.setPen(detail::toQColor(systemColor(SystemColor::DarkShadow3D)));
            p.drawLine(in.topLeft(), in.topRight());
            p.drawLine(in.topLeft(), in.bottomLeft());
            p.setPen(detail::toQColor(systemColor(SystemColor::Light3D)));
            p.drawLine(in.bottomLeft(), in.bottomRight());
            p.drawLine(in.topRight(), in.bottomRight());
        }
        const QFont f = detail::toQFont(label_.Font());
        const QFontMetrics fm(f);
        p.setFont(f);
        p.setClipRect(rect().adjusted(b, b, -b, -b));
        int flags = Qt::TextSingleLine | Qt::AlignTop;
        flags |= label_.mnemonic_ ? Qt::TextShowMnemonic : 0;
        switch (label_.align_) {
        case Alignment::Left:
            flags |= Qt::AlignLeft;
            break;
        case Alignment::Right:
            flags |= Qt::AlignRight;
            break;
        case Alignment::Center:
            flags |= Qt::AlignHCenter;
            break;
        }
        const QStringList lines = label_.rawLines();
        int y = b;
        for (const QString& line : lines) {
            const QRect r(b, y, width() - 2 * b, fm.height());
            if (label_.Enabled()) {
                p.setPen(detail::toQColor(label_.ForeColor()));
                p.drawText(r, flags, line);
            } else {
                // Disabled text is embossed, as on the platform.
                p.setPen(detail::toQColor(systemColor(SystemColor::ButtonHighlight)));
                p.drawText(r.translated(1, 1), flags, line);
                p.setPen(detail::toQColor(systemColor(SystemColor::GrayText)));
                p.drawText(r, flags, line);
            }
            y += fm.height();
        }
    }

  private:
    Label& label_;
};

Label::Label(Container* parent) : Control(parent) {
    setClickOnRelease(true);
    auto* w = new LabelWidget(detail::clientWidget(*parent), *this);
    w->setMouseTracking(true);
    detail::attach(*this, w);
}

QString Label::shownText() const {
    return mnemonic_ ? stripMnemonics(caption_) : caption_;
}

QStringList Label::lines() const {
    QStringList out;
    for (const QString& l : rawLines())
        out << (mnemonic_ ? stripMnemonics(l) : l);
    return out;
}

// The caption cut into the lines shown, "&" markers kept: explicit line breaks, and unless the
// label sizes itself to one line per paragraph, word wrapping at the inner width (a word wider
// than the line stays whole and is clipped).
QStringList Label::rawLines() const {
    const QStringList paras = paragraphs(caption_);
    if (autoSize_ && !wordWrap_) return paras;
    const QFontMetrics fm(detail::toQFont(Font()));
    const int b = borderStyle_ ? borderPixels : 0;
    const int avail = static_cast<int>(std::lround(screen().toPixelsX(widthTwips()))) - 2 * b;
    auto width = [&](const QString& s) { return fm.horizontalAdvance(mnemonic_ ? stripMnemonics(s) : s); };
    static const QRegularExpression tokens(QStringLiteral("\\S+\\s*|\\s+"));
    QStringList out;
    for (const QString& para : paras) {
        QString line;
        auto it = tokens.globalMatch(para);
        while (it.hasNext()) {
            const QString tok = it.next().captured();
            const QString candidate = line + tok;
            if (!line.trimmed().isEmpty() && width(rtrim(candidate)) > avail) {
                out << rtrim(line);
                line = tok;
            } else {
                line = candidate;
            }
        }
        out << line;
    }
    return out;
}

void Label::setCaption(const QString& c) {
    caption_ = c;
    resize();
}
void Label::setAutoSize(bool on) {
    autoSize_ = on;
    resize();
}
void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    resize();
}
void Label::setAlignment(forms::Alignment a) {
    align_ = a;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}
void Label::setBorderStyle(int s) {
    borderStyle_ = s ? 1 : 0;
    resize();
}
void Label::setBackStyle(forms::BackStyle s) {
    backStyle_ = s;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}
void Label::setUseMnemonic(bool on) {
    mnemonic_ = on;
    resize();
}

void Label::applyFont() {
    Control::applyFont();
    resize();
}

void Label::applyGeometry() {
    Control::applyGeometry();
    if (!sizing_) resize();
}

void Label::resize() {
    if (sizing_) return;
    sizing_ = true;
    if (autoSize_) {
        const QFontMetrics fm(detail::toQFont(Font()));
        const int b = borderStyle_ ? borderPixels : 0;
        const QStringList ls = lines();
        const double tppX = screen().TwipsPerPixelX(), tppY = screen().TwipsPerPixelY();
        double w = widthTwips();
        if (!wordWrap_) {
            int widest = 0;
            // A slanted last letter reaches past its advance: the label takes that overhang too,
            // so that the letter is not cut.
            const bool italic = Font().italic;
            for (const QString& l : ls)
                widest = std::max(widest,
                                  fm.horizontalAdvance(l) +
                                      (italic && !l.isEmpty() ? std::max(0, -fm.rightBearing(l.back())) : 0));
            w = (widest + 2 * b) * tppX;
        }
        const double h = (static_cast<int>(ls.size()) * fm.height() + 2 * b) * tppY;
        double x = leftTwips();
        if (!wordWrap_ && align_ == forms::Alignment::Right) x = leftTwips() + widthTwips() - w;
        if (!wordWrap_ && align_ == forms::Alignment::Center) x = leftTwips() + (widthTwips() - w) / 2;
        setGeometryTwips(x, topTwips(), w, h);
    }
    sizing_ = false;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

std::function<void()> Label::designRestorer() {
    return
        [this, base = Control::designRestorer(), caption = caption_, autoSize = autoSize_, wrap = wordWrap_,
         mnemonic = mnemonic_, align = align_, border = borderStyle_, back = backStyle_] {
            setUseMnemonic(mnemonic);
            setWordWrap(wrap);
            setAlignment(align);
            setBorderStyle(border);
            setBackStyle(back);
            setAutoSize(autoSize);
            setCaption(caption);
            base();
        };
}

QChar Label::accessKey() const {
    return UseMnemonic() ? detail::accessKeyOf(caption_) : QChar();
}

} // namespace forms
