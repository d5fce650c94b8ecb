// What the texts-fit check finds cut on the windows shown: the measure of every caption, list
// entry, status bar panel and printed line against the room its window gives it.
#include "fit/program.h"

#include "forms/app.h"
#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/listbox.h"
#include "forms/optionbutton.h"
#include "forms/picturebox.h"
#include "forms/screen.h"
#include "forms/scrollbar.h"
#include "forms/shape.h"
#include "forms/slider.h"
#include "forms/statusbar.h"
#include "forms/surface.h"
#include "forms/testing.h"
#include "forms/textbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace ft = forms::testing;

namespace fit {

namespace {

// What a user sees cut, one line per text: "window.control: text (reason)".
class Misfits {
  public:
    void form(forms::Form& f) {
        if (!f.Loaded() || !f.Visible()) return;
        window_ = f.Name();
        container(f, QStringLiteral(""));
    }
    QStringList found;

  private:
    static QString nameOf(const forms::Control& c, int i) {
        QString n = c.Name().isEmpty() ? QStringLiteral("#%1").arg(i) : c.Name();
        if (c.Index() >= 0) n += QStringLiteral("(%1)").arg(c.Index());
        return n;
    }
    void report(const QString& control, const QString& text, const QString& why) {
        const QString line = QStringLiteral("%1.%2: \"%3\" %4").arg(window_, control, text, why);
        if (!found.contains(line)) found << line;
    }

    // The windows whose texts stand on a drawing of ours that leaves them a plain ground (the
    // diagrams' readouts cross a chart's grid on purpose).
    inline static const QStringList kOnDrawings{QStringLiteral("RéglPresHP"), QStringLiteral("PrHuil2"),
                                                QStringLiteral("CF_VEM2")};
    // A text on a picture is read against the plain ground it stands on: the picture under its
    // letters is one colour, give or take the shading of a drawn edge. A text that stands on a
    // frame's edge or over a drawn pipe is half hidden by it.
    void onPicture(const QImage* back, const QRect& box, const QString& name, const QString& text) {
        if (!back || !kOnDrawings.contains(window_)) return;
        const QRect under = box.intersected(back->rect());
        if (under.isEmpty()) return;
        QMap<QRgb, int> counts;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                ++counts[back->pixel(x, y)];
        QRgb ground = counts.firstKey();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts[ground]) ground = it.key();
        const QColor g(ground);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const QColor p(it.key());
            if (std::max({std::abs(p.red() - g.red()), std::abs(p.green() - g.green()),
                          std::abs(p.blue() - g.blue())}) > 48) {
                report(name, text, QStringLiteral("stands on the picture's drawing at ") + boxText(under));
                return;
            }
        }
    }
    // The picture a window or a picture box shows behind its controls, one pixel a pixel.
    static const QImage* pictureOf(forms::Container& c) {
        const forms::Picture* p = nullptr;
        if (auto* f = dynamic_cast<forms::Form*>(&c)) p = &f->Picture();
        if (auto* b = dynamic_cast<forms::PictureBox*>(&c)) p = &b->Picture();
        return p && !p->isNull() ? &ft::image(*p) : nullptr;
    }
    // What the window printed on its picture, line by line, and the filled boxes it printed them on
    // (a box hides the drawing under it as a text does).
    void printed(forms::Container& c, const QImage* back, const QString& prefix) {
        auto* s = dynamic_cast<forms::Surface*>(&c);
        if (!s || !back) return;
        const double tppX = forms::screen().TwipsPerPixelX(), tppY = forms::screen().TwipsPerPixelY();
        auto pixel = [&](double x, double y) {
            return QPoint(static_cast<int>(std::lround(c.scale().toTwipsX(x) / tppX)),
                          static_cast<int>(std::lround(c.scale().toTwipsY(y) / tppY)));
        };
        for (const forms::SurfaceItem& item : s->items()) {
            if (item.kind == forms::SurfaceItem::Box && item.filled)
                onPicture(back, QRect(pixel(item.x, item.y), pixel(item.x2, item.y2)).normalized(),
                          prefix + QStringLiteral("(box)"), QString());
            if (item.kind != forms::SurfaceItem::Text || item.text.trimmed().isEmpty()) continue;
            QFont font(forms::mappedFamily(item.font.name));
            font.setPixelSize(forms::pixelSize(item.font.size));
            font.setBold(item.font.bold);
            font.setItalic(item.font.italic);
            font.setKerning(false);
            const QFontMetrics fm(font);
            const QRect box(pixel(item.x, item.y), QSize(fm.horizontalAdvance(item.text), fm.height()));
            onPicture(back, box, prefix + QStringLiteral("(printed)"), item.text);
        }
    }

    // The letters of a text as they are drawn: the pixels they ink, in an image whose (0, 0) lies
    // at `origin` of the container, and the smallest box that holds them.
    struct Ink {
        QImage mask;
        QPoint origin;
        QRect box;
        QString text;
    };
    static Ink inkOf(const QFont& font, const QString& text, QPoint topLeft) {
        const QFontMetrics fm(font);
        const int pad = fm.height();
        Ink k{QImage(fm.horizontalAdvance(text) + 2 * pad, 3 * pad, QImage::Format_Alpha8),
              topLeft - QPoint(pad, pad), QRect(), text};
        k.mask.fill(0);
        {
            QPainter p(&k.mask);
            p.setFont(font);
            p.drawText(QPoint(pad, pad + fm.ascent()), text);
        }
        for (int y = 0; y < k.mask.height(); ++y)
            for (int x = 0; x < k.mask.width(); ++x)
                if (qAlpha(k.mask.pixel(x, y)) > 64) k.box |= QRect(k.origin + QPoint(x, y), QSize(1, 1));
        return k;
    }
    static bool overlap(const Ink& a, const Ink& b) {
        const QRect both = a.box.intersected(b.box);
        for (int y = both.top(); y <= both.bottom(); ++y)
            for (int x = both.left(); x <= both.right(); ++x)
                if (qAlpha(a.mask.pixel(QPoint(x, y) - a.origin)) > 64 &&
                    qAlpha(b.mask.pixel(QPoint(x, y) - b.origin)) > 64)
                    return true;
        return false;
    }
    // The ink of each line the window printed, in the container's pixels.
    static std::vector<Ink> printedLines(forms::Container& c) {
        std::vector<Ink> r;
        auto* s = dynamic_cast<forms::Surface*>(&c);
        if (!s) return r;
        const double tppX = forms::screen().TwipsPerPixelX(), tppY = forms::screen().TwipsPerPixelY();
        for (const forms::SurfaceItem& item : s->items()) {
            if (item.kind != forms::SurfaceItem::Text || item.text.trimmed().isEmpty()) continue;
            QFont font(forms::mappedFamily(item.font.name));
            font.setPixelSize(forms::pixelSize(item.font.size));
            font.setBold(item.font.bold);
            font.setItalic(item.font.italic);
            r.push_back(inkOf(font, item.text,
                              QPoint(static_cast<int>(std::round(c.scale().toTwipsX(item.x) / tppX)),
                                     static_cast<int>(std::round(c.scale().toTwipsY(item.y) / tppY)))));
        }
        return r;
    }
    // Whether a caption drawn in `room` with these flags (centred up and down, wrapped) has letters
    // outside it, where the control cuts them.
    static bool inkOutside(const QFont& font, const QSize& room, int flags, const QString& text) {
        const int pad = QFontMetrics(font).height() * 2;
        QImage img(room.width(), room.height() + 2 * pad, QImage::Format_Alpha8);
        img.fill(0);
        {
            QPainter p(&img);
            p.setFont(font);
            p.drawText(QRect(QPoint(0, pad), room), flags | Qt::TextDontClip, text);
        }
        for (int y = 0; y < img.height(); ++y) {
            if (y >= pad && y < pad + room.height()) continue;
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 64) return true;
        }
        return false;
    }

    static QString pastTheEdge(const QRect& box, const QRect& inside) {
        return QStringLiteral("runs past the edge: %1 in %2 x %3 px")
            .arg(boxText(box))
            .arg(inside.width())
            .arg(inside.height());
    }

    void container(forms::Container& c, const QString& prefix) {
        QWidget* area = ft::clientArea(c);
        if (!area) return;
        const QRect inside(QPoint(0, 0), area->size());
        const QImage* back = pictureOf(c);
        printed(c, back, prefix);
        std::vector<std::pair<QRect, QString>> covers; // controls that hide a label under them
        // What stands over a printed text: a control's box, and inside it what lets the drawing show.
        std::vector<std::tuple<QRect, QRect, QString>> hides;
        std::vector<std::tuple<QRect, QString, QString, int>> labels;
        // Labels that fill their box, each with its place in the stacking: one hides the letters of
        // a label under it.
        std::vector<std::tuple<QRect, QString, int>> filled;
        int i = 0;
        for (forms::Control* ctl : c.controls()) {
            ++i;
            QWidget* w = ft::widget(*ctl);
            // (An image has no window of its own: its widget may stay up while it is hidden.)
            if (!w || !w->isVisible() || !ctl->Visible()) continue;
            const QString name = prefix + nameOf(*ctl, i);
            const QRect r = w->geometry();
            const int stack =
                w->parentWidget() ? static_cast<int>(w->parentWidget()->children().indexOf(w)) : 0;
            // Every control stands over the drawing: a transparent label only where its letters are,
            // a hollow shape where its border runs, a line or an empty image nowhere.
            if (auto* l = dynamic_cast<forms::Label*>(ctl);
                l && l->BackStyle() == forms::BackStyle::Transparent) {
            } else if (auto* sh = dynamic_cast<forms::Shape*>(ctl);
                       sh && sh->BackStyle() == 0 && sh->FillStyle() == forms::FillStyle::Transparent) {
                const int bw = std::max(1, sh->BorderWidth());
                hides.emplace_back(r, r.adjusted(bw, bw, -bw, -bw), name);
            } else if (auto* im = dynamic_cast<forms::Image*>(ctl);
                       im && im->Picture().isNull() && im->BorderStyle() == 0) {
            } else if (!dynamic_cast<forms::Line*>(ctl)) {
                hides.emplace_back(r, QRect(), name);
            }
            const QFontMetrics fm(w->font());
            // The text's own box, in the container's pixels, and what the control shows of it.
            QRect textBox;
            QString text;
            if (auto* l = dynamic_cast<forms::Label*>(ctl)) {
                text = l->shownText();
                if (l->BackStyle() == forms::BackStyle::Opaque) filled.emplace_back(r, name, stack);
                if (text.trimmed().isEmpty()) continue;
                const int b = l->BorderStyle() ? forms::Label::borderPixels : 0;
                const QStringList lines = l->lines();
                // A slanted last letter reaches past its advance.
                int widest = 0;
                for (const QString& line : lines)
                    widest = std::max(widest, fm.horizontalAdvance(line) +
                                                  (w->font().italic() && !line.isEmpty()
                                                       ? std::max(0, -fm.rightBearing(line.back()))
                                                       : 0));
                // A line is seen when its letters are: the lower half of the last one's descent, the
                // room below its letters, may be cut or covered.
                const int inner = r.width() - 2 * b,
                          high = static_cast<int>(lines.size()) * fm.height() - fm.descent() / 2;
                if (widest > inner)
                    report(name, text, QStringLiteral("is %1 px wide in %2 px").arg(widest).arg(inner));
                if (high > r.height() - 2 * b)
                    report(name, text,
                           QStringLiteral("takes %1 lines, %2 px high in %3 px")
                               .arg(lines.size())
                               .arg(high)
                               .arg(r.height() - 2 * b));
                int x = r.left() + b;
                if (l->Alignment() == forms::Alignment::Right) x = r.right() - b - widest;
                if (l->Alignment() == forms::Alignment::Center) x = r.left() + (r.width() - widest) / 2;
                textBox = QRect(x, r.top() + b, widest, high).intersected(r);
                if (l->BackStyle() == forms::BackStyle::Transparent) {
                    onPicture(back, textBox, name, text);
                    hides.emplace_back(textBox, QRect(), name);
                }
                // What a list or a button over it would hide: each run of letters of each line, down
                // to the line's baseline (a list just below may touch the descenders); blanks show
                // nothing, and a box may stand in a gap of blanks left for it.
                for (qsizetype k = 0; k < lines.size(); ++k) {
                    const QString& line = lines[k];
                    const int w = fm.horizontalAdvance(line);
                    const int left = l->Alignment() == forms::Alignment::Right ? r.right() - b - w
                                     : l->Alignment() == forms::Alignment::Center
                                         ? r.left() + b + (r.width() - 2 * b - w) / 2
                                         : r.left() + b;
                    const int top = r.top() + b + static_cast<int>(k) * fm.height();
                    for (qsizetype a = 0; a < line.size();) {
                        if (line[a].isSpace()) {
                            ++a;
                            continue;
                        }
                        qsizetype z = a;
                        while (z < line.size() && !line[z].isSpace())
                            ++z;
                        labels.emplace_back(QRect(left + fm.horizontalAdvance(line.left(a)), top,
                                                  fm.horizontalAdvance(line.mid(a, z - a)), fm.ascent())
                                                .intersected(r),
                                            name, text, stack);
                        a = z;
                    }
                }
            } else if (auto* bt = dynamic_cast<forms::CommandButton*>(ctl)) {
                text = bt->Caption().remove(QLatin1Char('&'));
                if (text.isEmpty()) continue;
                const int need = fm.horizontalAdvance(text) + 8;
                if (bt->Style() == forms::ButtonStyle::Standard && need > r.width())
                    report(name, text,
                           QStringLiteral("needs %1 px in a %2 px button").arg(need).arg(r.width()));
                textBox = r;
                covers.emplace_back(r, name);
            } else if (dynamic_cast<forms::CheckBox*>(ctl) || dynamic_cast<forms::OptionButton*>(ctl)) {
                auto* cb = dynamic_cast<forms::CheckBox*>(ctl);
                text = cb ? cb->Caption() : dynamic_cast<forms::OptionButton*>(ctl)->Caption();
                text.remove(QLatin1Char('&'));
                covers.emplace_back(r, name);
                if (text.isEmpty()) continue;
                const QRect room(0, 0, r.width() - 17, 100000);
                const QRect need = fm.boundingRect(room, Qt::TextWordWrap, text);
                // The caption stands centred up and down: it is cut where letters fall outside.
                if (need.width() > room.width() ||
                    inkOutside(w->font(), QSize(room.width(), r.height()),
                               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text))
                    report(name, text,
                           QStringLiteral("needs %1 x %2 px in %3 x %4 px")
                               .arg(need.width())
                               .arg(need.height())
                               .arg(room.width())
                               .arg(r.height()));
                // What is seen of it: the box and its caption, whatever lies right of them.
                textBox = QRect(r.left(), r.top(), std::min(r.width(), 17 + need.width()), r.height());
            } else if (auto* fr = dynamic_cast<forms::Frame*>(ctl)) {
                text = fr->Caption().remove(QLatin1Char('&'));
                if (!text.isEmpty() && fm.horizontalAdvance(text) + 16 > r.width())
                    report(name, text, QStringLiteral("is wider than its frame"));
                textBox = text.isEmpty() ? QRect() : r;
            } else if (auto* lb = dynamic_cast<forms::ListBox*>(ctl)) {
                // An item needs what its view draws: the tick box of a check-box list, margins, text.
                auto* view = qobject_cast<QAbstractItemView*>(w);
                if (view && view->model()) {
                    QStyleOptionViewItem opt;
                    opt.initFrom(view);
                    opt.font = view->font();
                    const int room = view->viewport()->width();
                    for (int k = 0; k < lb->ListCount(); ++k) {
                        const int need =
                            view->itemDelegate()->sizeHint(opt, view->model()->index(k, 0)).width();
                        if (need > room)
                            report(name, lb->List(k),
                                   QStringLiteral("needs %1 px in a %2 px list").arg(need).arg(room));
                    }
                }
                textBox = r;
                covers.emplace_back(r, name);
            } else if (auto* cbx = dynamic_cast<forms::ComboBox*>(ctl)) {
                // Its drop-down list is as wide as its longest entry: what may be cut is the entry
                // shown in its field.
                auto* q = qobject_cast<QComboBox*>(w);
                text = cbx->Text();
                if (q && !text.isEmpty()) {
                    QStyleOptionComboBox opt;
                    opt.initFrom(q);
                    opt.editable = q->isEditable();
                    const int room =
                        q->style()
                            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, q)
                            .width();
                    if (fm.horizontalAdvance(text) > room)
                        report(name, text, QStringLiteral("is cut in a %1 px field").arg(room));
                }
                textBox = r;
                covers.emplace_back(r, name);
            } else if (dynamic_cast<forms::TextBox*>(ctl)) {
                // A one-line box shows what was typed between its margins, its letters centred up
                // and down: a longer text scrolls, and the user reads a part of it.
                if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
                    QStyleOptionFrame opt;
                    opt.initFrom(e);
                    opt.lineWidth =
                        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
                    opt.midLineWidth = 0;
                    opt.state |= QStyle::State_Sunken;
                    const QRect inner = e->style()
                                            ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                                            .marginsRemoved(e->textMargins());
                    // The line edit keeps two pixels each side; its line is centred up and down
                    // in the whole height, which clips it.
                    const QSize room(inner.width() - 4, inner.height());
                    text = e->text();
                    const int need = fm.horizontalAdvance(text) + 1; // and the cursor after it
                    if (need > room.width() ||
                        inkOutside(w->font(), room, Qt::AlignHCenter | Qt::AlignVCenter, text))
                        report(name, text,
                               QStringLiteral("needs %1 x %2 px in a %3 x %4 px box")
                                   .arg(need)
                                   .arg(fm.height())
                                   .arg(room.width())
                                   .arg(room.height()));
                }
                textBox = r;
                covers.emplace_back(r, name);
            } else if (auto* sb = dynamic_cast<forms::StatusBar*>(ctl)) {
                const double tpp = forms::screen().TwipsPerPixelX();
                int x = 0;
                for (int k = 1; k <= sb->PanelCount(); ++k) {
                    const forms::Panel& p = sb->Panels(k);
                    const int width = static_cast<int>(std::lround(std::max(p.Width(), p.MinWidth()) / tpp));
                    int room = width - 6;
                    if (!p.Picture().isNull()) room -= ft::image(p.Picture()).width() + 2;
                    // Blanks that pad a label panel show nothing when they are cut.
                    const QString shown = p.shownText().trimmed();
                    const int need = fm.horizontalAdvance(shown);
                    const QString panel = QStringLiteral("%1.Panels(%2)").arg(name).arg(k);
                    if (!shown.isEmpty() && need > room)
                        report(panel, shown, QStringLiteral("needs %1 px in %2 px").arg(need).arg(room));
                    const int right = p.Alignment() == forms::Alignment::Left ? x + width - 3 - room + need
                                      : p.Alignment() == forms::Alignment::Center
                                          ? x + width - 3 - (room - need) / 2
                                          : x + width - 3;
                    if (!shown.isEmpty() && right > r.width())
                        report(panel, shown, QStringLiteral("lies past the window's edge"));
                    x += width + 2;
                }
                continue;
            } else if (dynamic_cast<forms::ScrollBar*>(ctl) || dynamic_cast<forms::Slider*>(ctl)) {
                covers.emplace_back(r, name);
                continue;
            } else {
                continue;
            }
            // A control wholly outside its window is hidden by design (a strip the window shows by
            // growing); one that straddles the edge is cut.
            if (!textBox.isEmpty() && textBox.intersects(inside) && !inside.contains(textBox))
                report(name, text, pastTheEdge(textBox, inside));
            if (auto* inner = dynamic_cast<forms::Container*>(ctl))
                container(*inner, name + QLatin1Char('.'));
        }
        for (const auto& [box, name, text, stack] : labels) {
            for (const auto& [over, by] : covers)
                if (box.intersects(over)) report(name, text, QStringLiteral("is covered by ") + by);
            for (const auto& [over, by, above] : filled)
                if (above > stack && box.intersects(over))
                    report(name, text, QStringLiteral("is covered by ") + by);
        }
        // What the window printed stands inside it, clear of its controls and of its other texts.
        const auto lines = printedLines(c);
        const QString printedName = prefix + QStringLiteral("(printed)");
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const QRect& box = lines[k].box;
            const QString& text = lines[k].text;
            if (box.isEmpty()) continue;
            if (!inside.contains(box)) report(printedName, text, pastTheEdge(box, inside));
            // Letters need two pixels of their ground round them: one a pixel off a frame seems to
            // touch it, and is read as badly as one under it.
            const QRect near = box.adjusted(-2, -2, 2, 2);
            for (const auto& [over, clear, by] : hides)
                if (near.intersects(over) && !clear.contains(near))
                    report(printedName, text, QStringLiteral("touches or is covered by ") + by);
            for (std::size_t j = 0; j < k; ++j)
                if (lines[j].text != text && overlap(lines[j], lines[k]))
                    report(printedName, text, QStringLiteral("runs into \"%1\"").arg(lines[j].text));
        }
        // Picture boxes hold controls of their own.
        int k = 0;
        for (forms::Control* ctl : c.controls()) {
            ++k;
            QWidget* w = ft::widget(*ctl);
            if (w && w->isVisible() && dynamic_cast<forms::PictureBox*>(ctl))
                container(*dynamic_cast<forms::Container*>(ctl), prefix + nameOf(*ctl, k) + QLatin1Char('.'));
        }
    }
    QString window_;
};

} // namespace

QStringList misfits() {
    Misfits m;
    for (forms::Form* f : forms::allForms())
        m.form(*f);
    return m.found;
}

} // namespace fit
