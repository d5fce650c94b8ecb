#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/listbox.h"
#include "forms/testing.h"
#include "forms/textbox.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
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
    forms::testing::type(f.txtName, u"Dupont-Durand-Martin"_s);
    EXPECT_EQ(f.txtName.Text(), u"Dupont-Durand-M"_s);
    f.txtName.setText(u"Léa"_s);
    EXPECT_EQ(f.events.last(), u"Change:Léa"_s);
    f.txtName.setSelStart(0);
    f.txtName.setSelLength(f.txtName.Text().size());
    EXPECT_EQ(f.txtName.SelText(), u"Léa"_s);
    auto* pw = qobject_cast<QLineEdit*>(f.txtPassword.widget());
    ASSERT_TRUE(pw);
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    f.txtPassword.SetFocus();
    EXPECT_EQ(f.txtPassword.widget()->window()->focusWidget(), f.txtPassword.widget());
}

TEST(ListBox, KeepsItemsAsGivenAndSortsIgnoringCase) {
    forms::testing::Session session;
    Login f;
    f.Show();
    f.List1.setSorted(true);
    for (const QString& s :
         {u"martin"_s, u"Émile"_s, u"Bernard  "_s, u""_s, u"MARTIN"_s, u"dupont"_s, u"Eric"_s})
        f.List1.AddItem(s);
    QStringList items;
    for (int i = 0; i < f.List1.ListCount(); ++i)
        items << f.List1.List(i);
    EXPECT_EQ(items, (QStringList{u""_s, u"Bernard  "_s, u"dupont"_s, u"Émile"_s, u"Eric"_s, u"martin"_s,
                                  u"MARTIN"_s}));
    f.List1.setListIndex(2);
    EXPECT_EQ(f.events.last(), u"List:dupont"_s);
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
    f.List1.SetFocus();
    EXPECT_EQ(f.List1.widget()->window()->focusWidget(), f.List1.widget());
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_TRUE(f.events.isEmpty());
}

TEST(ListBox, ListAndComboBoxesRaiseClickAlikeWhenSelectedOrCleared) {
    forms::testing::Session session;
    Login f;
    ComboBox combo{&f};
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
    f.List1.Clear();
    combo.Clear();
    EXPECT_TRUE(f.events.isEmpty()) << f.events.join(u", ").toStdString();
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(FileListBox, PatternIgnoresCaseAndSelectionByCodeClicks) {
    QTemporaryDir dir;
    for (const char* name : {"Élodie.KM4", "albert.km4", "Zoé.Km4", "notes.txt", "QCM1.kor"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    forms::testing::Session session;
    Login f;
    f.Show();
    f.File1.setPattern(u"*.KM4"_s);
    f.File1.setPath(dir.path());
    ASSERT_EQ(f.File1.ListCount(), 3);
    EXPECT_EQ(f.File1.List(0), u"albert.km4"_s);
    EXPECT_EQ(f.File1.List(1), u"Élodie.KM4"_s);
    EXPECT_EQ(f.File1.List(2), u"Zoé.Km4"_s);
    f.File1.setListIndex(1);
    EXPECT_EQ(f.events.last(), u"File:Élodie.KM4"_s);
    f.File1.setPattern(u"*.kor;*.TXT"_s);
    EXPECT_EQ(f.File1.ListCount(), 2);
}
