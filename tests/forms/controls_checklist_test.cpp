// A list box of the check-box style: ticks by a click anywhere on the item, by the space bar and
// by code, each change told once by ItemCheck; a disabled box ticks nothing.
#include "forms/form.h"
#include "forms/listbox.h"
#include "forms/testing.h"

#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
struct Mesures : Form {
    ListBox List1{this};
    QStringList events;
    Mesures() {
        setClientSize(4000, 3000);
        List1.Move(100, 100, 2500, 1800);
        List1.setStyle(ListStyle::Checkbox);
        for (const QString& s :
             {u"Pression aspiration"_s, u"Pression refoulement"_s, u"Température liquide"_s})
            List1.AddItem(s);
        List1.ItemCheck = [this](int i) {
            events << QString::number(i) + (List1.Selected(i) ? u" coché"_s : u" décoché"_s);
        };
    }
};
} // namespace

TEST(CheckListBox, ClicksSpaceAndCodeTickItemsEachChangeToldOnce) {
    forms::testing::Session session;
    Mesures f;
    f.Show();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.List1.Selected(i)) << i;
    forms::testing::clickItem(f.List1, 1);
    forms::testing::clickItem(f.List1, 2);
    forms::testing::clickItem(f.List1, 1); // a second click unticks
    EXPECT_EQ(f.events, (QStringList{u"1 coché"_s, u"2 coché"_s, u"1 décoché"_s}));
    EXPECT_FALSE(f.List1.Selected(1));
    EXPECT_TRUE(f.List1.Selected(2));
    EXPECT_EQ(f.List1.ListIndex(), 1) << "the clicked item is the current one";

    f.events.clear();
    forms::testing::key(f.List1, 32); // space on the current item
    EXPECT_EQ(f.events, QStringList{u"1 coché"_s});

    f.events.clear();
    f.List1.setSelected(0, true);
    f.List1.setSelected(0, true); // no change, no event
    f.List1.setSelected(2, false);
    EXPECT_EQ(f.events, (QStringList{u"0 coché"_s, u"2 décoché"_s}));
    EXPECT_TRUE(f.List1.Selected(0));
    EXPECT_FALSE(f.List1.Selected(5)); // no such item

    f.events.clear();
    f.List1.setEnabled(false);
    forms::testing::clickItem(f.List1, 2);
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_FALSE(f.List1.Selected(2));
}

// In the standard style Selected is the selected item, and a click selects without ticking.
TEST(CheckListBox, StandardStyleSelectsOnly) {
    forms::testing::Session session;
    Form f;
    ListBox l{&f};
    l.Move(0, 0, 2000, 1500);
    int checks = 0;
    l.ItemCheck = [&](int) { ++checks; };
    f.Show();
    l.AddItem(u"R22"_s);
    l.AddItem(u"R404A"_s);
    forms::testing::clickItem(l, 1);
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_TRUE(l.Selected(1));
    EXPECT_FALSE(l.Selected(0));
    l.setSelected(0, true);
    EXPECT_EQ(l.ListIndex(), 0);
    EXPECT_EQ(checks, 0);
}
