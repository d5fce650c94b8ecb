#include "forms/listbox.h"

#include "forms/container.h"

#include <QCollator>
#include <QComboBox>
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
    auto* l = new ListWidget(parent->clientWidget(), *this);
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
    attach(l);
}

bool ListBox::Selected(int index) const {
    const QListWidgetItem* item = list()->item(index);
    if (!item) return false;
    if (style_ == ListStyle::Checkbox) return item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return index == ListIndex();
}

void ListBox::setSelected(int index, bool on) {
    QListWidgetItem* item = list()->item(index);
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

QListWidget* ListBox::list() const {
    return static_cast<QListWidget*>(widget());
}

void ListBox::AddItem(const QString& item, int index) {
    if (sorted_) index = detail::sortedPosition(itemsOf(list()), item);
    if (index < 0 || index > list()->count()) index = list()->count();
    list()->insertItem(index, item);
    if (style_ == ListStyle::Checkbox) {
        QListWidgetItem* added = list()->item(index);
        added->setFlags(added->flags() & ~Qt::ItemIsUserCheckable);
        added->setData(Qt::CheckStateRole, Qt::Unchecked);
    }
}

void ListBox::RemoveItem(int index) {
    if (index >= 0 && index < list()->count()) delete list()->takeItem(index);
}

void ListBox::Clear() {
    const QSignalBlocker quiet(list()); // emptying the list is no Click
    list()->clear();
}

QString ListBox::List(int index) const {
    const auto* item = list()->item(index);
    return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
    if (auto* item = list()->item(index)) item->setText(text);
}

int ListBox::ListCount() const {
    return list()->count();
}
int ListBox::ListIndex() const {
    return list()->currentRow();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= list()->count()) return;
    if (index == -1) {
        list()->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    list()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

QString ListBox::Text() const {
    return List(ListIndex());
}

ComboBox::ComboBox(Container* parent) : Control(parent) {
    setBackColor(systemColor(SystemColor::Window));
    auto* c = new QComboBox(parent->clientWidget());
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Click runs when the selection changes, and also when the user picks the item already
    // selected (Qt tells that pick only by its activated signal, just after any change).
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, c] {
        changedJustNow_ = true;
        QMetaObject::invokeMethod(
            c, [this] { changedJustNow_ = false; }, Qt::QueuedConnection);
        raise(Click);
    });
    QObject::connect(c, &QComboBox::activated, c, [this] {
        if (!std::exchange(changedJustNow_, false)) raise(Click);
    });
    QObject::connect(c, &QComboBox::editTextChanged, c, [this] { raise(Change); });
    attach(c);
}

QComboBox* ComboBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBox::setStyle(ComboStyle s) {
    style_ = s;
    combo()->setEditable(s != ComboStyle::DropDownList);
    if (combo()->lineEdit()) combo()->setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::AddItem(const QString& item, int index) {
    QStringList items;
    for (int i = 0; i < combo()->count(); ++i)
        items << combo()->itemText(i);
    if (sorted_) index = detail::sortedPosition(items, item);
    if (index < 0 || index > combo()->count()) index = combo()->count();
    // Adding to an empty combo must not select the item (no Click, no text).
    const QSignalBlocker quiet(combo());
    const QString text = combo()->currentText();
    const int current = combo()->currentIndex();
    combo()->insertItem(index, item);
    combo()->setCurrentIndex(current < 0 ? -1 : current + (index <= current ? 1 : 0));
    if (combo()->isEditable()) combo()->setEditText(text);
}

void ComboBox::RemoveItem(int index) {
    if (index >= 0 && index < combo()->count()) combo()->removeItem(index);
}

void ComboBox::Clear() {
    const QSignalBlocker quiet(combo()); // emptying the list is no Click, as in a list box
    combo()->clear();
}
QString ComboBox::List(int index) const {
    return combo()->itemText(index);
}
int ComboBox::ListCount() const {
    return combo()->count();
}
int ComboBox::ListIndex() const {
    return combo()->currentIndex();
}
void ComboBox::setListIndex(int index) {
    if (index >= -1 && index < combo()->count()) combo()->setCurrentIndex(index);
}
QString ComboBox::Text() const {
    return combo()->currentText();
}
void ComboBox::setText(const QString& t) {
    if (combo()->isEditable())
        combo()->setEditText(t);
    else
        setListIndex(combo()->findText(t, Qt::MatchFixedString));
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
