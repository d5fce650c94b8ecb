/*
 * Shows a status bar of panels laid side by side at the bottom of its container. StatusBar owns
 * the panels, and its widget paints them from the same rectangles that hit-testing uses for
 * tooltips. A panel's setters call changed(), which repaints the bar and re-arms a one-shot timer.
 * While a date or time panel is visible on the real clock, that timer wakes the bar as each minute
 * turns. A panel's shown text is either its own text or, for its clock and key styles, the date,
 * the time or a fixed label.
 */
#include "forms/statusbar.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/screen.h"
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>
#include <stdexcept>

namespace forms {

namespace {
constexpr int gap = 2; // pixels between panels
} // namespace

// Always false, so a Caps panel is always drawn dimmed.
bool StatusBar::capsLock() {
    return false;
}

class StatusBarWidget : public QWidget {
  public:
    StatusBarWidget(QWidget* parent, StatusBar& bar) : QWidget(parent), bar_(bar) {
        tick_.setSingleShot(true);
        // A new one-shot delay is computed on each wake instead of a fixed repeating interval, so
        // the wakes do not drift from the minute's turn.
        QObject::connect(&tick_, &QTimer::timeout, this, [this] {
            update();
            arm();
        });
    }

    // Date and time panels show the clock's minute: on the real clock, while the bar is shown,
    // one wake-up as the minute turns. The virtual clock changes only when a test waits, and
    // whatever repaints then reads it; a hidden bar needs no repaint at all.
    void arm() {
        const bool clockShown = std::any_of(bar_.panels_.begin(), bar_.panels_.end(), [](const auto& p) {
            return p->Style() == PanelStyle::Time || p->Style() == PanelStyle::Date;
        });
        if (!clockShown || !isVisible() || clock().isVirtual()) {
            tick_.stop();
            return;
        }
        // An already pending wake stays: restarting it on every panel change would postpone it.
        if (tick_.isActive()) return;
        // Example: at 12:34:15.500, intoMinute is 15500 and the wake comes in 44520 ms. That is 20
        // ms past the turn, so the time read then already shows the new minute.
        const int intoMinute = clock().Time().msecsSinceStartOfDay() % 60000;
        tick_.start(60000 - intoMinute + 20);
    }
    bool ticking() const { return tick_.isActive(); }

    std::vector<QRect> panelRects() const {
        std::vector<QRect> out;
        int x = 0;
        for (const auto& p : bar_.panels_) {
            const int w =
                static_cast<int>(std::lround(forms::screen().toPixelsX(std::max(p->Width(), p->MinWidth()))));
            out.emplace_back(x, 2, w, height() - 3);
            // Example: panels of 60 and 40 pixels start at x 0 and x 62.
            x += w + gap;
        }
        return out;
    }

  protected:
    void showEvent(QShowEvent*) override { arm(); }
    void hideEvent(QHideEvent*) override { tick_.stop(); }

    bool event(QEvent* e) override {
        // The panel is found by x alone. A point on no panel, or on a panel without tooltip text,
        // hides any shown tip, and the event is always consumed.
        if (e->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(e);
            const Panel* p = bar_.panelAt(help->pos().x());
            if (p && !p->ToolTipText().isEmpty())
                QToolTip::showText(help->globalPos(), p->ToolTipText(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setFont(font());
        const auto rects = panelRects();
        for (size_t i = 0; i < rects.size(); ++i) {
            // The rectangles come from panels_ in order, so index i names the same panel in both.
            const Panel& panel = *bar_.panels_[i];
            const QRect r = rects[i];
            qDrawShadePanel(&p, r, palette(), true, 1);
            // The text and picture area sits 3 pixels in from the sides and 1 from the top and
            // bottom, and the clip keeps them off the frame.
            QRect inside = r.adjusted(3, 1, -3, -1);
            p.save();
            p.setClipRect(r.adjusted(1, 1, -1, -1));
            if (!panel.Picture().isNull()) {
                const QImage& img = detail::imageOf(panel.Picture());
                // The picture is centred vertically, and the text starts 2 pixels after it.
                p.drawImage(inside.left(), inside.top() + (inside.height() - img.height()) / 2, img);
                inside.setLeft(inside.left() + img.width() + 2);
            }
            int flags = Qt::AlignVCenter | Qt::TextSingleLine;
            flags |= panel.Alignment() == Alignment::Right    ? Qt::AlignRight
                     : panel.Alignment() == Alignment::Center ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
            // A Caps panel is dimmed when the key is off.
            const bool dim = panel.Style() == PanelStyle::Caps && !StatusBar::capsLock();
            p.setPen(palette().color(dim ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
            p.drawText(inside, flags, panel.shownText());
            p.restore();
        }
    }

  private:
    StatusBar& bar_;
    QTimer tick_;
};

void Panel::changed() const {
    if (auto* w = static_cast<StatusBarWidget*>(detail::widgetOf(bar_))) {
        w->update();
        // A change of style may add or remove the last clock panel, so the timer is re-armed or
        // stopped.
        w->arm();
    }
}

bool StatusBar::clockTimerRuns() const {
    auto* w = static_cast<StatusBarWidget*>(detail::widgetOf(*this));
    return w && w->ticking();
}

void Panel::setStyle(PanelStyle s) {
    style_ = s;
    changed();
}
void Panel::setText(const QString& t) {
    text_ = t;
    changed();
}
void Panel::setPicture(const forms::Picture& p) {
    picture_ = p;
    changed();
}
void Panel::setWidth(double twips) {
    // A negative width becomes 0.
    width_ = std::max(0.0, twips);
    changed();
}
void Panel::setMinWidth(double twips) {
    minWidth_ = std::max(0.0, twips);
    changed();
}
void Panel::setAlignment(forms::Alignment a) {
    align_ = a;
    changed();
}

// Date shows dd/MM/yyyy and Time shows HH:mm, both from the program's clock; each key style shows
// its fixed label, and any other style shows the panel's text.
QString Panel::shownText() const {
    switch (style_) {
    case PanelStyle::Date:
        return clock().Date().toString(QStringLiteral("dd/MM/yyyy"));
    case PanelStyle::Time:
        return clock().Time().toString(QStringLiteral("HH:mm"));
    case PanelStyle::Caps:
        return QStringLiteral("MAJ");
    case PanelStyle::Num:
        return QStringLiteral("NUM");
    case PanelStyle::Ins:
        return QStringLiteral("INS");
    case PanelStyle::Scrl:
        return QStringLiteral("DÉFIL");
    default:
        return text_;
    }
}

StatusBar::StatusBar(Container* parent) : Control(parent) {
    auto* w = new StatusBarWidget(detail::clientWidget(*parent), *this);
    // Spans the container's client width, 375 twips high, and is then docked at the bottom.
    setGeometryTwips(0, 0, parent->clientWidthTwips(), 375);
    detail::attach(*this, w);
    detail::setAlign(*this, forms::Align::Bottom);
}

StatusBar::~StatusBar() {
    // The bar is undocked before it goes, so the container stops laying it out.
    detail::setAlign(*this, forms::Align::None);
}

Panel& StatusBar::addPanel(PanelStyle style, const QString& text, double widthTwips) {
    // Indexes are one-based: the first panel added gets 1.
    panels_.push_back(std::unique_ptr<Panel>(new Panel(*this, PanelCount() + 1)));
    Panel& p = *panels_.back();
    p.style_ = style;
    p.text_ = text;
    p.width_ = widthTwips;
    // The fields are set directly, so a single changed() repaints once for all of them.
    p.changed();
    return p;
}

std::function<void()> StatusBar::designRestorer() {
    // Copies of the panels as they are now. On restore, only the first min(kept, current) panels
    // are reset; panels added since are kept as they are.
    std::vector<Panel> kept;
    for (const auto& p : panels_)
        kept.push_back(*p);
    return [this, base = Control::designRestorer(), kept] {
        base();
        for (size_t i = 0; i < kept.size() && i < panels_.size(); ++i) {
            Panel& p = *panels_[i];
            const Panel& k = kept[i];
            p.style_ = k.style_, p.text_ = k.text_, p.toolTip_ = k.toolTip_, p.key_ = k.key_;
            p.picture_ = k.picture_, p.width_ = k.width_, p.minWidth_ = k.minWidth_, p.align_ = k.align_;
        }
        if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    };
}

Panel& StatusBar::Panels(int index) const {
    // Indexes are one-based, and anything outside 1 to PanelCount throws std::out_of_range.
    if (index < 1 || index > PanelCount())
        throw std::out_of_range("status panel " + std::to_string(index) + " does not exist");
    return *panels_[static_cast<size_t>(index - 1)];
}

Panel* StatusBar::panelAt(int x) const {
    auto* w = static_cast<StatusBarWidget*>(detail::widgetOf(*this));
    if (!w) return nullptr;
    const auto rects = w->panelRects();
    for (size_t i = 0; i < rects.size(); ++i)
        if (x >= rects[i].left() && x <= rects[i].right()) return panels_[i].get();
    return nullptr;
}

} // namespace forms
