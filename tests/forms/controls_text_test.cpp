/*
 * Tests how text boxes, list boxes, file list boxes and combo boxes behave on one shared Login
 * form. Each test opens a testing Session, builds the form, shows it, and then drives the controls
 * by code or by simulated mouse and keys. It checks the control's properties, the widget behind
 * it, or the strings that the form's handlers append to `events`. Tests that replace a handler or
 * add a ComboBox do so on that one form before or after showing it, and then compare the whole
 * log.
 */
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/listbox.h"
#include "forms/msgbox.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "support/pixels.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// Each logged entry carries a prefix naming its control and event, plus the text at the moment the
// handler runs, so one log can show the order of events across controls.
struct Login : Form {
    TextBox txtName{this}, txtPassword{this};
    ListBox List1{this};
    FileListBox File1{this};
    QStringList events;
    Login() {
        setClientSize(6000, 5000);
        txtName.Move(100, 100, 2000, 300);
        txtPassword.Move(100, 500, 2000, 300);
        List1.Move(100, 900, 3000, 1500);
        File1.Move(3200, 900, 2500, 1500);
        // A limit of 15 characters is what cuts the 20 typed characters of the first test down to
        // "Dupont-Durand-M".
        txtName.setMaxLength(15);
        txtPassword.setPasswordChar(u"#"_s);
        txtPassword.GotFocus = [this] { events << u"GotFocus"_s; };
        txtName.Change = [this] { events << u"Change:"_s + txtName.Text(); };
        List1.Click = [this] { events << u"List:"_s + List1.Text(); };
        File1.Click = [this] { events << u"File:"_s + File1.FileName(); };
    }
};
} // namespace

TEST(TextBox, MaxLengthPasswordSelectionAndEvents) {
    forms::testing::Session session;
    Login f;
    f.Show();
    // Typing goes through the widget as a user would, so MaxLength stops the input at the 15th
    // character.
    forms::testing::type(f.txtName, u"Dupont-Durand-Martin"_s);
    EXPECT_EQ(f.txtName.Text(), u"Dupont-Durand-M"_s);
    // Setting the text by code raises Change too, so the log's last entry shows the new text.
    f.txtName.setText(u"Léa"_s);
    EXPECT_EQ(f.events.last(), u"Change:Léa"_s);
    f.txtName.setSelStart(0);
    f.txtName.setSelLength(f.txtName.Text().size());
    EXPECT_EQ(f.txtName.SelText(), u"Léa"_s);
    // A password box is a QLineEdit underneath, and giving it a PasswordChar puts it in Password
    // echo mode.
    auto* pw = qobject_cast<QLineEdit*>(forms::testing::widget(f.txtPassword));
    ASSERT_TRUE(pw);
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    f.txtPassword.SetFocus();
    EXPECT_EQ(forms::testing::widget(f.txtPassword)->window()->focusWidget(),
              forms::testing::widget(f.txtPassword));
}

TEST(TextBox, AlignmentGivenAgainLeavesTheBoxAsTheUserLeftIt) {
    forms::testing::Session session;
    Login f;
    f.Show();
    // The alignment is set once before typing and given again with the same value at 435. The box
    // must stay the same widget, keep the focus and keep its selection.
    f.txtName.setAlignment(Alignment::Center);
    f.txtName.SetFocus();
    forms::testing::type(f.txtName, u"12,5"_s);
    // On "12,5", SelStart 1 and SelLength 2 select the characters at 1 and 2, which are "2,".
    f.txtName.setSelStart(1);
    f.txtName.setSelLength(2);
    QWidget* box = forms::testing::widget(f.txtName);
    ASSERT_EQ(box->window()->focusWidget(), box);
    f.txtName.setAlignment(Alignment::Center);
    EXPECT_EQ(forms::testing::widget(f.txtName), box);
    EXPECT_EQ(box->window()->focusWidget(), box);
    EXPECT_EQ(f.txtName.SelText(), u"2,"_s);
    // A change still takes effect.
    f.txtName.setAlignment(Alignment::Right);
    // After a real change to Right, the widget's horizontal alignment bits must read AlignRight
    // and the typed text must survive.
    auto* e = qobject_cast<QLineEdit*>(forms::testing::widget(f.txtName));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(f.txtName.Text(), u"12,5"_s);
}

TEST(TextBox, TextAndListBoxesStandOnTheWindowColourUnlessGivenOne) {
    forms::testing::Session session;
    Login f;
    // The combo box is added on the spot with the form as its parent, so it is shown and checked
    // along with the form's own controls.
    ComboBox combo{&f};
    combo.Move(3200, 100, 2000, 300);
    f.List1.AddItem(u"Camille"_s);
    f.Show();
    // The check expects the window colour to show as white: more than half of each grabbed
    // control's pixels must be exactly white.
    const QColor white(255, 255, 255);
    for (Control* c :
         std::initializer_list<Control*>{&f.txtName, &f.txtPassword, &f.List1, &f.File1, &combo}) {
        EXPECT_EQ(c->BackColor(), systemColor(SystemColor::Window))
            << forms::testing::widget(*c)->metaObject()->className();
        const QImage shown = pixels::grab(*c);
        EXPECT_GT(pixels::count(shown, white), shown.width() * shown.height() / 2)
            << forms::testing::widget(*c)->metaObject()->className();
    }
    // A colour of the program's own still shows.
    f.List1.setBackColor(RGB(220, 240, 241));
    // A custom BackColor must show in more than 100 of the grabbed pixels.
    EXPECT_GT(pixels::count(pixels::grab(f.List1), QColor(220, 240, 241)), 100);
}

TEST(ListBox, AnItemWiderThanTheBoxIsCutWithoutAScrollBarAcross) {
    forms::testing::Session session;
    Login f;
    // Narrowing List1 to 900 twips makes the long item wider than the box.
    f.List1.Move(100, 900, 900, 1500);
    f.Show();
    f.List1.AddItem(u"GROUPE1.KM4 de la session de printemps"_s);
    // The scroll bar's visibility is read only after pending events let the view lay out the new
    // item.
    QApplication::processEvents(); // the view lays its items out
    auto* area = qobject_cast<QAbstractScrollArea*>(forms::testing::widget(f.List1));
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // Its start shows as it is, with no ellipsis put in.
    EXPECT_EQ(static_cast<QAbstractItemView*>(area)->textElideMode(), Qt::ElideNone);
}

TEST(ListBox, KeepsItemsAsGivenAndSortsIgnoringCase) {
    forms::testing::Session session;
    Login f;
    f.Show();
    // Sorted is set before the items are added, so each AddItem places its item in case-blind
    // order. The items are kept exactly as given: trailing spaces, the empty string, and both
    // "martin" and "MARTIN", which stay in the order they were added.
    f.List1.setSorted(true);
    for (const QString& s :
         {u"martin"_s, u"Émile"_s, u"Bernard  "_s, u""_s, u"MARTIN"_s, u"dupont"_s, u"Eric"_s})
        f.List1.AddItem(s);
    QStringList items;
    for (int i = 0; i < f.List1.ListCount(); ++i)
        items << f.List1.List(i);
    EXPECT_EQ(items, (QStringList{u""_s, u"Bernard  "_s, u"dupont"_s, u"Émile"_s, u"Eric"_s, u"martin"_s,
                                  u"MARTIN"_s}));
    // Choosing index 2 by code raises Click, and in the sorted list index 2 is "dupont".
    f.List1.setListIndex(2);
    EXPECT_EQ(f.events.last(), u"List:dupont"_s);
    // Index 0 holds the empty item, so removing it takes the count from 7 to 6.
    f.List1.RemoveItem(0);
    EXPECT_EQ(f.List1.ListCount(), 6);
}

TEST(ListBox, TakingTheFocusSelectsNothing) {
    forms::testing::Session session;
    Login f;
    f.Show();
    f.List1.AddItem(u"Camille"_s);
    f.List1.AddItem(u"Hugo"_s);
    f.events.clear();
    // The list gets the focus, but ListIndex stays -1 and no Click is logged.
    f.List1.SetFocus();
    EXPECT_EQ(forms::testing::widget(f.List1)->window()->focusWidget(), forms::testing::widget(f.List1));
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_TRUE(f.events.isEmpty());
}

TEST(ListBox, ListAndComboBoxesRaiseClickAlikeWhenSelectedOrCleared) {
    forms::testing::Session session;
    Login f;
    ComboBox combo{&f};
    // These handlers replace Login's own List1 Click handler, so each entry reads just "list" or
    // "combo".
    f.List1.Click = [&] { f.events << u"list"_s; };
    combo.Click = [&] { f.events << u"combo"_s; };
    f.Show();
    for (const QString& s : {u"R22"_s, u"R404A"_s}) {
        f.List1.AddItem(s);
        combo.AddItem(s);
    }
    f.List1.setListIndex(1);
    combo.setListIndex(1);
    EXPECT_EQ(f.events, (QStringList{u"list"_s, u"combo"_s}));
    f.events.clear();
    // Clear empties the list and resets ListIndex to -1 without raising Click.
    f.List1.Clear();
    combo.Clear();
    EXPECT_TRUE(f.events.isEmpty()) << f.events.join(u", ").toStdString();
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(FileListBox, PatternIgnoresCaseAndSelectionByCodeClicks) {
    QTemporaryDir dir;
    // Three of the five names end in KM4 with different letter cases, and all three must match
    // "*.KM4".
    for (const char* name : {"Élodie.KM4", "albert.km4", "Zoé.Km4", "notes.txt", "QCM1.kor"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    forms::testing::Session session;
    Login f;
    f.Show();
    f.File1.setPattern(u"*.KM4"_s);
    f.File1.setPath(dir.path());
    // The listing is sorted without regard to case: albert, Élodie, Zoé.
    ASSERT_EQ(f.File1.ListCount(), 3);
    EXPECT_EQ(f.File1.List(0), u"albert.km4"_s);
    EXPECT_EQ(f.File1.List(1), u"Élodie.KM4"_s);
    EXPECT_EQ(f.File1.List(2), u"Zoé.Km4"_s);
    f.File1.setListIndex(1);
    EXPECT_EQ(f.events.last(), u"File:Élodie.KM4"_s);
    // Patterns separated by a semicolon are each matched without regard to case, which picks
    // QCM1.kor and notes.txt.
    f.File1.setPattern(u"*.kor;*.TXT"_s);
    EXPECT_EQ(f.File1.ListCount(), 2);
}

TEST(FileListBox, EveryClickOnAnEntryClicksTheSelectedOneTooAndEveryComboPickClicks) {
    QTemporaryDir dir;
    for (const char* name : {"groupe1.grp", "groupe2.grp"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    forms::testing::Session session;
    Login f;
    ComboBox combo{&f};
    combo.Move(100, 3000, 2000, 300);
    combo.setStyle(ComboStyle::DropDownList);
    combo.Click = [&] { f.events << u"combo:"_s + combo.Text(); };
    f.Show();
    f.File1.setPath(dir.path());
    f.List1.AddItem(u"R22"_s);
    for (const QString& s : {u"R22"_s, u"R404A"_s})
        combo.AddItem(s);
    // The click lands at the centre of the row's rectangle in the viewport, where a user's click
    // would go.
    auto clickRow = [](QWidget* w, int row) {
        auto* view = static_cast<QAbstractItemView*>(w);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    };
    // Two clicks on the same file row must give two Clicks, while two clicks on List1's row give
    // one.
    clickRow(forms::testing::widget(f.File1), 1);
    clickRow(forms::testing::widget(f.File1), 1);
    clickRow(forms::testing::widget(f.List1), 0);
    clickRow(forms::testing::widget(f.List1), 0); // a plain list box: a change of selection only
    auto* c = static_cast<QComboBox*>(forms::testing::widget(combo));
    // The popup is opened and row 1 picked twice. Each pick raises Click, even though the second
    // does not change the selection.
    for (int pick : {1, 1}) {
        c->showPopup();
        clickRow(c->view(), pick);
    }
    EXPECT_EQ(f.events, (QStringList{u"File:groupe2.grp"_s, u"File:groupe2.grp"_s, u"List:R22"_s,
                                     u"combo:R404A"_s, u"combo:R404A"_s}));
}

// A pick whose Click shows a message box: the box's own event loop runs before Qt tells the pick
// again (its activated signal), and that must not make a second Click. Real key events, on the
// closed list (Home, Down) and in the opened one (Alt+Down, Down, Enter).
TEST(ComboBox, AKeyboardPickWhoseClickShowsAMessageBoxClicksOnce) {
    forms::testing::Session session;
    Login f;
    ComboBox combo{&f};
    combo.Move(100, 3000, 2000, 300);
    combo.setStyle(ComboStyle::DropDownList);
    combo.Click = [&] {
        f.events << u"combo:"_s + combo.Text();
        MsgBox(u"Réponse"_s, vbOKOnly);
    };
    f.Show();
    for (const QString& s : {u"R22"_s, u"R404A"_s, u"R407C"_s})
        combo.AddItem(s);
    // Each box stays up a moment, its loop running what is queued, as a trainee reads it.
    for (int i = 0; i < 4; ++i)
        forms::testing::expectMsgBox(vbOK, 0.5);
    combo.SetFocus();
    // Home selects the first item on the closed list, and each Down moves one item further, so
    // each key raises one Click.
    forms::testing::key(combo, 36); // Home
    forms::testing::key(combo, 40); // Down
    forms::testing::key(combo, 40);
    EXPECT_EQ(f.events, (QStringList{u"combo:R22"_s, u"combo:R404A"_s, u"combo:R407C"_s}));
    f.events.clear();
    auto* c = static_cast<QComboBox*>(forms::testing::widget(combo));
    // Alt+Down opens the list. Then Up from R407C and Return pick R404A, which must make exactly
    // one Click.
    forms::testing::key(combo, 40, vbAltMask); // opens the list
    ASSERT_TRUE(c->view()->isVisible());
    QTest::keyClick(c->view(), Qt::Key_Up);
    QTest::keyClick(c->view(), Qt::Key_Return);
    EXPECT_EQ(f.events, (QStringList{u"combo:R404A"_s}));
    // There are four boxes: three from the picks on the closed list and one from the pick in the
    // open list.
    EXPECT_EQ(forms::testing::msgBoxes().size(), 4u);
}
