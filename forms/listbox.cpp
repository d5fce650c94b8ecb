#include "forms/listbox.h"
#include "forms/detail/widgets.h"
#include "forms/screen.h"

#include "forms/container.h"

#include <QCollator>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <utility>

namespace forms {

namespace detail {
bool namesBefore(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b) < 0;
}
int sortedPosition(const QStringList& items, const QString& item) {
    int i = 0;
    while (i < items.size() && !namesBefore(item, items[i]))
        ++i;
    return i;
}
} // namespace detail

namespace {
// Taking the focus selects nothing, as on the platform (Qt's views make their first row current,
// which would raise Click).
class ListWidget : public QListWidget {
  public:
    ListWidget(QWidget* parent, ListBox& box) : QListWidget(parent), box_(box) {}

  protected:
    void focusInEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
    // A click on the entry already selected changes nothing for Qt; for a file list box it is a
    // Click all the same (the entry is read again).
    void mousePressEvent(QMouseEvent* e) override {
        const int before = currentRow();
        const QListWidgetItem* hit = itemAt(e->position().toPoint());
        QPointer<QListWidget> alive = this;
        QListWidget::mousePressEvent(e);
        if (alive && hit && e->button() == Qt::LeftButton && box_.clicksOnEveryPick() && before >= 0 &&
            row(hit) == before && currentRow() == before)
            box_.raise(box_.Click);
    }
    // The space bar ticks the current item of a check-box list, as a click on it does.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space && box_.Style() == ListStyle::Checkbox && currentItem()) {
            emit itemClicked(currentItem());
            return;
        }
        QListWidget::keyPressEvent(e);
    }

  private:
    ListBox& box_;
};

QStringList itemsOf(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}
} // namespace

ListBox::ListBox(Container* parent) : Control(parent) {
    // The items stand on the platform's window colour; an item wider than the box is cut at its
    // edge, as on the platform, rather than shortened with an ellipsis (which makes names that
    // differ at their end alike) or given a scroll bar that would hide the last row.
    setBackColor(systemColor(SystemColor::Window));
    auto* l = new ListWidget(detail::clientWidget(*parent), *this);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideNone);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    QObject::connect(l, &QListWidget::currentRowChanged, l, [this] { raise(Click); });
    // A click anywhere on an item ticks it, not only on its box: the items are not checkable for
    // Qt (whose own toggling on the box would tick twice); their check state is drawn all the same.
    QObject::connect(l, &QListWidget::itemClicked, l, [this, l](QListWidgetItem* item) {
        if (style_ == ListStyle::Checkbox) setSelected(l->row(item), !Selected(l->row(item)));
    });
    detail::attach(*this, l);
}

bool ListBox::Selected(int index) const {
    const QListWidgetItem* item = detail::listOf(*this)->item(index);
    if (!item) return false;
    if (style_ == ListStyle::Checkbox) return item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return index == ListIndex();
}

void ListBox::setSelected(int index, bool on) {
    QListWidgetItem* item = detail::listOf(*this)->item(index);
    if (!item) return;
    if (style_ != ListStyle::Checkbox) {
        if (on)
            setListIndex(index);
        else if (index == ListIndex())
            setListIndex(-1);
        return;
    }
    if (Selected(index) == on) return;
    item->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
    raise(ItemCheck, index);
}

QListWidget* detail::listOf(const ListBox& l) {
    return static_cast<QListWidget*>(widgetOf(l));
}

void ListBox::AddItem(const QString& item, int index) {
    if (sorted_) index = detail::sortedPosition(itemsOf(detail::listOf(*this)), item);
    if (index < 0 || index > detail::listOf(*this)->count()) index = detail::listOf(*this)->count();
    detail::listOf(*this)->insertItem(index, item);
    if (style_ == ListStyle::Checkbox) {
        QListWidgetItem* added = detail::listOf(*this)->item(index);
        added->setFlags(added->flags() & ~Qt::ItemIsUserCheckable);
        added->setData(Qt::CheckStateRole, Qt::Unchecked);
    }
}

void ListBox::RemoveItem(int index) {
    if (index >= 0 && index < detail::listOf(*this)->count()) delete detail::listOf(*this)->takeItem(index);
}

void ListBox::Clear() {
    const QSignalBlocker quiet(detail::listOf(*this)); // emptying the list is no Click
    detail::listOf(*this)->clear();
}

QString ListBox::List(int index) const {
    const auto* item = detail::listOf(*this)->item(index);
    return item ? item->text() : QString();
}

int ListBox::ListCount() const {
    return detail::listOf(*this)->count();
}
int ListBox::ListIndex() const {
    return detail::listOf(*this)->currentRow();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= detail::listOf(*this)->count()) return;
    if (index == -1) {
        detail::listOf(*this)->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    detail::listOf(*this)->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

QString ListBox::Text() const {
    return List(ListIndex());
}

ComboBox::ComboBox(Container* parent) : Control(parent) {
    setBackColor(systemColor(SystemColor::Window));
    auto* c = new QComboBox(detail::clientWidget(*parent));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Click runs when the selection changes, and also when the user picks the item already
    // selected (Qt tells that pick only by its activated signal, just after any change).
    // The mark lasts until control returns to the event loop after Click, and only a reset of the
    // latest change clears it: a Click that shows a message box runs the box's own loop before Qt
    // sends `activated`, and a reset run there would let that pick count twice.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, c] {
        const quint64 change = ++changes_;
        changedJustNow_ = true;
        raise(Click);
        QMetaObject::invokeMethod(
            c, [this, change] { changedJustNow_ = changedJustNow_ && changes_ != change; },
            Qt::QueuedConnection);
    });
    QObject::connect(c, &QComboBox::activated, c, [this] {
        if (!std::exchange(changedJustNow_, false)) raise(Click);
    });
    QObject::connect(c, &QComboBox::editTextChanged, c, [this] { raise(Change); });
    detail::attach(*this, c);
}

QComboBox* detail::comboOf(const ComboBox& c) {
    return static_cast<QComboBox*>(widgetOf(c));
}

void ComboBox::setStyle(ComboStyle s) {
    style_ = s;
    detail::comboOf(*this)->setEditable(s != ComboStyle::DropDownList);
    if (detail::comboOf(*this)->lineEdit()) detail::comboOf(*this)->setInsertPolicy(QComboBox::NoInsert);
    applyGeometry();
}

// The platform's drop-down combo box is its text's height and its edges: 21 pixels in the default
// font at 15 twips per pixel.
void ComboBox::applyGeometry() {
    if (style_ != ComboStyle::Simple && !fitting_) {
        const double h = (QFontMetrics(detail::toQFont(Font())).height() + 8) * screen().TwipsPerPixelY();
        if (heightTwips() != h) {
            fitting_ = true;
            setGeometryTwips(leftTwips(), topTwips(), widthTwips(), h);
            fitting_ = false;
            return;
        }
    }
    Control::applyGeometry();
}

void ComboBox::applyFont() {
    Control::applyFont();
    applyGeometry();
}

void ComboBox::AddItem(const QString& item, int index) {
    QStringList items;
    for (int i = 0; i < detail::comboOf(*this)->count(); ++i)
        items << detail::comboOf(*this)->itemText(i);
    if (sorted_) index = detail::sortedPosition(items, item);
    if (index < 0 || index > detail::comboOf(*this)->count()) index = detail::comboOf(*this)->count();
    // Adding to an empty combo must not select the item (no Click, no text).
    const QSignalBlocker quiet(detail::comboOf(*this));
    const QString text = detail::comboOf(*this)->currentText();
    const int current = detail::comboOf(*this)->currentIndex();
    detail::comboOf(*this)->insertItem(index, item);
    detail::comboOf(*this)->setCurrentIndex(current < 0 ? -1 : current + (index <= current ? 1 : 0));
    if (detail::comboOf(*this)->isEditable()) detail::comboOf(*this)->setEditText(text);
}

void ComboBox::RemoveItem(int index) {
    if (index >= 0 && index < detail::comboOf(*this)->count()) detail::comboOf(*this)->removeItem(index);
}

void ComboBox::Clear() {
    const QSignalBlocker quiet(detail::comboOf(*this)); // emptying the list is no Click, as in a list box
    detail::comboOf(*this)->clear();
}
QString ComboBox::List(int index) const {
    return detail::comboOf(*this)->itemText(index);
}
int ComboBox::ListCount() const {
    return detail::comboOf(*this)->count();
}
int ComboBox::ListIndex() const {
    return detail::comboOf(*this)->currentIndex();
}
void ComboBox::setListIndex(int index) {
    if (index >= -1 && index < detail::comboOf(*this)->count())
        detail::comboOf(*this)->setCurrentIndex(index);
}
QString ComboBox::Text() const {
    return detail::comboOf(*this)->currentText();
}
void ComboBox::setText(const QString& t) {
    if (detail::comboOf(*this)->isEditable())
        detail::comboOf(*this)->setEditText(t);
    else
        setListIndex(detail::comboOf(*this)->findText(t, Qt::MatchFixedString));
}

std::function<void()> ListBox::designRestorer() {
    QStringList items;
    for (int i = 0; i < ListCount(); ++i)
        items << List(i);
    return [this, base = Control::designRestorer(), items, index = ListIndex(), sorted = sorted_,
            style = style_] {
        Clear();
        style_ = style;
        sorted_ = false; // the items are in their order already
        for (const QString& item : items)
            AddItem(item);
        sorted_ = sorted;
        setListIndex(index);
        base();
    };
}

std::function<void()> ComboBox::designRestorer() {
    QStringList items;
    for (int i = 0; i < ListCount(); ++i)
        items << List(i);
    return [this, base = Control::designRestorer(), items, index = ListIndex(), text = Text(),
            sorted = sorted_, style = style_] {
        setStyle(style);
        Clear();
        sorted_ = false;
        for (const QString& item : items)
            AddItem(item);
        sorted_ = sorted;
        setListIndex(index);
        if (index < 0) setText(text);
        base();
    };
}

} // namespace forms
