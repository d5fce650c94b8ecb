#pragma once
// List box and combo box. Items keep their text exactly (blank, duplicate and blank-padded items
// too). A sorted list orders its items as the platform does, ignoring case, accents after their
// letter. Click runs whenever the selected item changes: by the user (mouse or keyboard) or by
// code setting ListIndex; a combo box's also at every pick in its list, of the selected item too.
// A list box of the check-box style draws a check box before each item: a click on the item (or
// the space bar on the current one) ticks or unticks it, and ItemCheck tells which item's tick
// changed, by the user or by code.
//
// Design defaults: the control's (forms/control.h), but BackColor Window. ListBox: no items,
// ListIndex -1, Sorted off, single selection, no horizontal scroll bar (a long item is cut at the edge).
// ComboBox: Style DropDownCombo (editable), no items, empty text, Sorted off. A drop-down combo box
// (every style but Simple) is as high as its font makes it, whatever Height is set to, as on the
// platform: so a list placed above another control never covers it by a design height.
#include "forms/control.h"

namespace forms {

enum class ListStyle { Standard = 0, Checkbox = 1 };

class ListBox : public Control {
  public:
    explicit ListBox(Container* parent);
    std::function<void()> designRestorer() override;
    // Adds at `index`, or at the end (at the sorted place when Sorted).
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const;
    // -1 when nothing is selected.
    int ListIndex() const;
    void setListIndex(int index);
    // The selected item's text ("" when none).
    QString Text() const;
    bool Sorted() const { return sorted_; }
    void setSorted(bool on) { sorted_ = on; }
    // Set before the items are added.
    ListStyle Style() const { return style_; }
    void setStyle(ListStyle s) { style_ = s; }
    // The item's tick in the check-box style; in the standard style, whether it is the selected one.
    bool Selected(int index) const;
    void setSelected(int index, bool on);

    Event<int> ItemCheck; // the index of the item whose tick changed

    // Layer use: whether a click on the entry already selected runs Click too.
    bool clicksOnEveryPick() const { return clicksOnEveryPick_; }

  protected:
    void setClicksOnEveryPick(bool on) { clicksOnEveryPick_ = on; }

  private:
    bool sorted_ = false, clicksOnEveryPick_ = false;
    ListStyle style_ = ListStyle::Standard;
};

enum class ComboStyle { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

class ComboBox : public Control {
  public:
    explicit ComboBox(Container* parent);
    std::function<void()> designRestorer() override;
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index);
    // The edited text, or the selected item's in a drop-down list.
    QString Text() const;
    void setText(const QString& t);
    bool Sorted() const { return sorted_; }
    void setSorted(bool on) { sorted_ = on; }
    ComboStyle Style() const { return style_; }
    void setStyle(ComboStyle s);

    Event<> Change; // the edited text changed

  protected:
    void applyGeometry() override;
    void applyFont() override;

  private:
    bool sorted_ = false, changedJustNow_ = false, fitting_ = false;
    quint64 changes_ = 0; // the selection's changes, so that a late reset leaves a newer mark
    ComboStyle style_ = ComboStyle::DropDownCombo;
};

namespace detail {
// Where `item` goes in `items` sorted the platform's way (after equal items).
int sortedPosition(const QStringList& items, const QString& item);
// The platform's order of names: case and accents ignored first.
bool namesBefore(const QString& a, const QString& b);
} // namespace detail

} // namespace forms
