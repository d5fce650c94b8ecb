/*
 * A printer that opens its document on first use. The first measurement or drawing creates the
 * Doc, which either opens a printer or PDF through the services module or, when recording without
 * a PDF or failing on purpose, measures on an image set to 600 dpi over an A4 printable area.
 * Drawing calls convert the current scale (twips, or a user Scale rectangle) into device dots,
 * record items page by page while test hooks exist, and move the current position. EndDoc files
 * the recorded pages, ends the painter and closes the device.
 */
#include "forms/printer.h"

#include "forms/app.h"
#include "forms/detail/services.h"
#include "forms/form.h"
#include "forms/screen.h"

#include "forms/detail/widgets.h"
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QWidget>

namespace forms {

namespace {
// Set by testing::failPrinting. Each document opened while it is on is marked failed and draws
// nothing.
bool failNextDocuments = false;
// The pages of the session, dropped when a new session has cleared the "printed" channel.
std::vector<PrintedPage>& sessionPages() {
    static std::vector<PrintedPage> pages;
    const auto* test = detail::testHooks();
    // Each filed page records one entry on the channel. Fewer entries than pages kept means the
    // channel was cleared, so those pages belong to an earlier session.
    if (test && pages.size() > std::size_t(test->recorded(QStringLiteral("printed")).size())) pages.clear();
    return pages;
}
} // namespace

struct Printer::Doc {
    bool recording = false, failed = false;
    QString pdf; // the PDF file the document goes into, when it goes into one
    double dpi = 600, widthDots = 0, heightDots = 0; // the printable area
    // The printer comes from the services module (the print libraries load with the first document).
    struct Close {
        void operator()(QPagedPaintDevice* p) const { detail::closePrinter(p); }
    };
    std::unique_ptr<QPagedPaintDevice, Close> device;
    QPainter painter;                           // after device: ends before the printer is closed
    QImage metrics{1, 1, QImage::Format_RGB32}; // measures text at the printer's resolution in tests
    std::vector<PrintedPage> pages;

    // Without a device, fonts and metrics come from the 1x1 image, which is set to the document's
    // resolution.
    QPaintDevice* paintDevice() { return device ? static_cast<QPaintDevice*>(device.get()) : &metrics; }
    QFont font(const forms::Font& f) {
        QFont q(mappedFamily(f.name));
        q.setPointSizeF(f.size);
        q.setBold(f.bold);
        q.setItalic(f.italic);
        // Binding the font to the paint device gives metrics at the printer's resolution rather
        // than the screen's.
        return QFont(q, paintDevice());
    }
};

Printer::Printer() = default;
Printer::~Printer() {
    if (doc_) EndDoc();
}

Printer::Doc& Printer::doc() {
    if (doc_) return *doc_;
    doc_ = std::make_unique<Doc>();
    Doc& d = *doc_;
    d.recording = detail::testHooks() != nullptr;
    // The environment variable sends every document into that PDF. Otherwise a recording session,
    // or a system with no printer, uses pdfFile_, which may be empty.
    const QByteArray forced = qgetenv("KORMILAN_PRINT_PDF");
    if (!forced.isEmpty())
        d.pdf = QString::fromLocal8Bit(forced);
    else if (d.recording || !detail::hasPrinter())
        d.pdf = pdfFile_;
    // Such a document never opens a device. It keeps A4 sizes at 600 dpi, so the width is 190 /
    // 25.4 * 600 ≈ 4488 dots.
    if (failNextDocuments || (d.recording && d.pdf.isEmpty())) {
        d.failed = failNextDocuments;
        d.widthDots = 190 / 25.4 * d.dpi; // an A4 sheet less its margins
        d.heightDots = 277 / 25.4 * d.dpi;
        d.metrics.setDotsPerMeterX(qRound(d.dpi / 0.0254));
        d.metrics.setDotsPerMeterY(qRound(d.dpi / 0.0254));
        d.pages.emplace_back();
        return d;
    }
    bool noPrinter = false;
    d.device.reset(detail::openPrinter(app().Title(), d.pdf, &noPrinter));
    // If no device opens, the document fails, but a recording one still gets a page so that its
    // count stays consistent.
    if (!d.device) {
        d.failed = true;
        if (d.recording) d.pages.emplace_back();
        return d;
    }
    d.failed = !d.painter.begin(d.device.get());
    d.dpi = d.device->logicalDpiY();
    d.widthDots = d.device->width();
    d.heightDots = d.device->height();
    if (d.recording) d.pages.emplace_back();
    return d;
}

bool Printer::failed() const {
    return doc_ && doc_->failed;
}

void Printer::setScaleTwips() {
    mode_ = Mode::Twips;
}
void Printer::Scale(double x1, double y1, double x2, double y2) {
    mode_ = Mode::User;
    left_ = x1, top_ = y1, right_ = x2, bottom_ = y2;
    cx_ = x1, cy_ = y1;
}

double Printer::unitX() const {
    auto& d = const_cast<Printer*>(this)->doc();
    // Dots per unit. In twips at 600 dpi this is 600/1440 ≈ 0.417 dots a twip; in user mode it is
    // the printable width spread over right_ - left_ units. Calling it opens the document.
    return mode_ == Mode::User ? d.widthDots / (right_ - left_) : d.dpi / 1440;
}
double Printer::unitY() const {
    auto& d = const_cast<Printer*>(this)->doc();
    return mode_ == Mode::User ? d.heightDots / (bottom_ - top_) : d.dpi / 1440;
}
double Printer::ScaleWidth() const {
    return const_cast<Printer*>(this)->doc().widthDots / unitX();
}
double Printer::ScaleHeight() const {
    return const_cast<Printer*>(this)->doc().heightDots / unitY();
}

double Printer::TextWidth(const QString& text) const {
    const QFontMetricsF m(const_cast<Printer*>(this)->doc().font(font_));
    double widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, m.horizontalAdvance(line));
    return widest / unitX();
}
double Printer::TextHeight(const QString& text) const {
    const QFontMetricsF m(const_cast<Printer*>(this)->doc().font(font_));
    return (text.count(u'\n') + 1) * m.height() / unitY();
}

double Printer::TextAscent() const {
    return QFontMetricsF(const_cast<Printer*>(this)->doc().font(font_)).ascent() / unitY();
}

void Printer::draw(PrintedItem item) {
    Doc& d = doc();
    if (d.failed) return;
    // Items are recorded before the painter check, so a document without a device still records
    // what it would draw.
    if (d.recording) d.pages.back().push_back(item);
    if (!d.painter.isActive()) return;
    const double ox = mode_ == Mode::User ? left_ : 0, oy = mode_ == Mode::User ? top_ : 0;
    const QPointF a((item.x - ox) * unitX(), (item.y - oy) * unitY());
    const QPointF b((item.x2 - ox) * unitX(), (item.y2 - oy) * unitY());
    QPainter& p = d.painter;
    if (item.kind == PrintedItem::Text) {
        p.setFont(d.font(item.font));
        p.setPen(detail::toQColor(item.color));
        // The item's y is the top of the text; adding the ascent puts the baseline below it.
        p.drawText(a + QPointF(0, QFontMetricsF(p.font()).ascent()), item.text);
        return;
    }
    QPen pen(detail::toQColor(item.color), item.width, item.dotted ? Qt::DotLine : Qt::SolidLine,
             Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (item.kind == PrintedItem::Line)
        p.drawLine(a, b);
    else if (item.filled)
        p.fillRect(QRectF(a, b).normalized(), detail::toQColor(item.color));
    else
        p.drawRect(QRectF(a, b).normalized());
}

void Printer::Print(const QString& text) {
    QString all = text;
    all.remove(u'\r');
    const double left = mode_ == Mode::User ? left_ : 0;
    const double lineHeight = TextHeight();
    for (const QString& line : all.split(u'\n')) {
        // Empty lines draw nothing but still advance. Each line sends x back to the left edge and
        // moves y down one line height.
        if (!line.isEmpty()) draw({PrintedItem::Text, cx_, cy_, 0, 0, line, font_, fore_});
        cx_ = left;
        cy_ += lineHeight;
    }
}

double Printer::ColumnX(int n) const {
    const QFontMetricsF m(const_cast<Printer*>(this)->doc().font(font_));
    // Column n starts n-1 average character widths from the left edge, so columns 0 and 1 both
    // give the edge.
    return (mode_ == Mode::User ? left_ : 0) + std::max(0, n - 1) * detail::averageCharWidth(m) / unitX();
}

void Printer::PrintColumn(int n, const QString& text) {
    cx_ = ColumnX(n);
    Print(text);
}

void Printer::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, fore_);
}
void Printer::Line(double x1, double y1, double x2, double y2, Color color) {
    draw({PrintedItem::Line, x1, y1, x2, y2, {}, font_, color, drawWidth_, style_ == Style::Dot});
    cx_ = x2, cy_ = y2;
}
void Printer::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    draw({PrintedItem::Box, x1, y1, x2, y2, {}, font_, color, drawWidth_, style_ == Style::Dot, filled});
    cx_ = x2, cy_ = y2;
}

void Printer::NewPage() {
    Doc& d = doc();
    if (d.recording) d.pages.emplace_back();
    // If the device fails to start a page, the document fails and later drawing is skipped.
    if (!d.failed && d.painter.isActive() && !d.device->newPage()) d.failed = true;
    cx_ = mode_ == Mode::User ? left_ : 0;
    cy_ = mode_ == Mode::User ? top_ : 0;
}

bool Printer::EndDoc() {
    if (!doc_) return true;
    // Moving the Doc out means the next drawing opens a new document.
    const std::unique_ptr<Doc> d = std::move(doc_);
    // Only a recording document that did not fail is filed. Each page records its texts, one per
    // line, on the printed channel.
    if (d->recording && !d->failed)
        for (auto& page : d->pages) {
            QStringList texts;
            for (const auto& item : page)
                if (item.kind == PrintedItem::Text) texts << item.text;
            sessionPages().push_back(std::move(page));
            if (auto* test = detail::testHooks()) test->record(QStringLiteral("printed"), texts.join(u'\n'));
        }
    if (d->painter.isActive() && !d->painter.end()) d->failed = true;
    // lastPdf_ names the PDF only when the document succeeded; for a real printer it is empty.
    lastPdf_ = d->failed ? QString() : d->pdf;
    cx_ = mode_ == Mode::User ? left_ : 0;
    cy_ = mode_ == Mode::User ? top_ : 0;
    return !d->failed;
}

Printer& printer() {
    static Printer p;
    return p;
}

namespace testing {
const std::vector<PrintedPage>& printedPages() {
    return sessionPages();
}
void failPrinting(bool on) {
    failNextDocuments = on;
}
} // namespace testing

} // namespace forms
