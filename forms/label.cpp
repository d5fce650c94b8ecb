#include "forms/label.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/screen.h"
#include <QFontMetrics>
#include <QFontMetricsF>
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

// One paragraph broken into lines at most `avail` pixels wide, as the platform breaks a label: only
// at blanks, a line's trailing blanks not counted, a word wider than the line kept whole on a line
// of its own (and clipped). The platform's text output does not kern, so a line is as wide as the
// sum of its words' and blanks' advances: each word is measured once, whatever the lines it is
// tried on. A tab's advance depends on where it stands, so a paragraph holding one is measured
// line by line.
QStringList wrapped(const QString& para, const QFontMetricsF& fm, int avail, bool mnemonic) {
    auto advance = [&](const QString& s) { return fm.horizontalAdvance(mnemonic ? stripMnemonics(s) : s); };
    const bool additive = !para.contains(u'\t');
    static const QRegularExpression tokens(QStringLiteral("\\S+\\s*|\\s+"));
    QStringList out;
    QString line;
    qreal lineWidth = 0, inkWidth = 0; // the line's advance, with and without its trailing blanks
    auto it = tokens.globalMatch(para);
    while (it.hasNext()) {
        const QString tok = it.next().captured();
        const QString word = rtrim(tok);
        const qreal wordWidth = additive ? advance(word) : 0;
        const qreal tokWidth = additive ? wordWidth + advance(tok.mid(word.size())) : 0;
        const qreal ink = !additive        ? advance(rtrim(line + tok))
                          : word.isEmpty() ? inkWidth
                                           : lineWidth + wordWidth;
        if (!line.trimmed().isEmpty() && qRound(ink) > avail) {
            out << rtrim(line);
            line = tok;
            lineWidth = tokWidth;
            inkWidth = wordWidth;
        } else {
            line += tok;
            lineWidth += tokWidth;
            inkWidth = ink;
        }
    }
    out << line;
    return out;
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
// label sizes itself to one line per paragraph, word wrapping at the inner width. The cut is kept
// until the caption, the font, the width or the markers change: a label is cut at each paint and
// each resize, and a question's label is resized and painted several times for one caption.
QStringList Label::rawLines() const {
    const bool wraps = !(autoSize_ && !wordWrap_);
    const int b = borderStyle_ ? borderPixels : 0;
    const int avail = wraps ? static_cast<int>(std::lround(screen().toPixelsX(widthTwips()))) - 2 * b : 0;
    const forms::Font font = Font();
    const int pixels = pixelSize(font.size);
    if (cut_.pixels == pixels && cut_.avail == avail && cut_.wraps == wraps && cut_.mnemonic == mnemonic_ &&
        cut_.font == font && cut_.caption == caption_)
        return cut_.lines;
    cut_ = {caption_, font, pixels, avail, mnemonic_, wraps, {}};
    const QStringList paras = paragraphs(caption_);
    if (!wraps) return cut_.lines = paras;
    const QFontMetricsF fm(detail::toQFont(font));
    for (const QString& para : paras)
        cut_.lines << wrapped(para, fm, avail, mnemonic_);
    return cut_.lines;
}

void Label::setCaption(const QString& c) {
    if (c == caption_) return; // nothing to measure or paint again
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
