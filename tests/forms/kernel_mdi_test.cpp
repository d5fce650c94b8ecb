#include "forms/detail/widgets.h"
#include "forms/mdi.h"
#include "forms/menu.h"
#include "forms/msgbox.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "support/paintcount.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
QStringList journal;

// A frame as the refrigerants module has it: a picture docked at the top, a status bar at the
// bottom, its own menus; children without a border, one with a caption, and a top-level window.
struct Frame : MDIForm {
    PictureBox Picture1{this};
    StatusBar StatusBar1{this};
    Menu Menu_quitter{this, u"Quitter"_s}, Menu_Cours{this, u"Cours"_s};
    Frame() {
        setName(u"Frame"_s);
        setClientSize(12000, 9000);
        Picture1.Move(0, 0, 12000, 900);
        Picture1.setAlign(Align::Top);
        StatusBar1.addPanel();
    }
    void Form_Activate() override { journal << u"Frame activate"_s; }
    void Form_Unload(int&) override { journal << u"Frame unload"_s; }
};

struct Child : Form {
    int cancel = 0;
    explicit Child(const QString& name) {
        setName(name);
        setMDIChild(true);
        setBorderStyle(Border::None);
        setClientSize(4000, 3000);
    }
    void Form_Activate() override { journal << Name() + u" activate"_s; }
    void Form_QueryUnload(int& Cancel, int mode) override {
        journal << u"%1 query %2"_s.arg(Name()).arg(mode);
        Cancel = cancel;
    }
    void Form_Unload(int&) override { journal << Name() + u" unload"_s; }
    void Form_KeyPress(int& KeyAscii) override { journal << u"%1 key %2"_s.arg(Name()).arg(KeyAscii); }
};

struct Exercise : Child {
    Menu Menu_fermer{this, u"Fermer"_s};
    Exercise() : Child(u"Exercise"_s) {
        Menu_fermer.Click = [this] { journal << u"Fermer"_s; };
    }
};

struct Calculator : Form {
    Calculator() { setName(u"Calculator"_s); }
    void Form_Activate() override { journal << u"Calculator activate"_s; }
};

QStringList barEntries(Frame& f) {
    QStringList out;
    for (QAction* a : forms::detail::menuBarOf(f)->actions())
        if (a->isVisible()) out << a->text();
    return out;
}
} // namespace

TEST(Mdi, ChildrenStandInTheFreeAreaOfTheParentWhichLoadsFirst) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Child splash(u"Splash"_s);
    Child about(u"About"_s);
    about.setBorderStyle(Border::FixedDialog);
    about.setCaption(u"A propos"_s);
    splash.Move(600, 300);
    splash.Show();
    EXPECT_TRUE(frame.Loaded());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(journal, (QStringList{u"Frame activate"_s, u"Splash activate"_s}));
    EXPECT_FALSE(forms::testing::window(splash)->isWindow());
    // The free area starts under the docked picture and ends over the status bar; the parent's
    // ScaleHeight measures it.
    EXPECT_EQ(frame.ScaleHeight(), 9000 - 900 - 375);
    EXPECT_EQ(frame.ScaleWidth(), 12000);
    EXPECT_EQ(forms::testing::clientArea(splash)->mapTo(forms::testing::window(frame), QPoint(0, 0)),
              forms::testing::clientArea(frame)->mapTo(forms::testing::window(frame), QPoint(40, 60 + 20)));
    // A child with a border has its frame drawn in the area, the client inside it.
    about.Move(0, 0);
    about.Show();
    EXPECT_EQ(forms::testing::clientArea(about)->mapTo(forms::testing::window(frame), QPoint(0, 0)),
              forms::testing::clientArea(frame)->mapTo(
                  forms::testing::window(frame),
                  QPoint(Form::fixedBorder, 60 + Form::fixedBorder + Form::captionHeight)));
    // A child is clipped by the parent and hidden with it.
    frame.Hide();
    EXPECT_FALSE(forms::testing::window(splash)->isVisible());
}

TEST(Mdi, ChildActivateRunsWhenItBecomesTheActiveChildNotWhenATopLevelWindowCloses) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Child splash(u"Splash"_s);
    Exercise exercise;
    Calculator calc;
    splash.Show();
    exercise.Show();
    journal.clear();
    forms::testing::clickForm(splash, 100, 100);
    forms::testing::clickForm(splash, 200, 100); // already the active child
    EXPECT_EQ(journal, QStringList{u"Splash activate"_s});
    EXPECT_EQ(frame.ActiveForm(), &splash);
    EXPECT_EQ(ActiveForm(), &frame);
    // Keys typed go to the active child.
    journal.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(journal, QStringList{u"Splash key 97"_s});
    // Also when nothing in the child holds the focus (its one box disabled): the keys reach the
    // parent's window, which hands them to its active child.
    journal.clear();
    QTest::keyClick(forms::testing::window(frame), Qt::Key_B);
    EXPECT_EQ(journal, QStringList{u"Splash key 98"_s});
    journal.clear();
    calc.Show();
    forms::testing::closeBox(calc);
    forms::testing::expectMsgBox(vbOK);
    MsgBox(u"Cliquez sur SUITE"_s);
    EXPECT_EQ(journal, (QStringList{u"Calculator activate"_s, u"Frame activate"_s}));
    EXPECT_EQ(frame.ActiveForm(), &splash);
    // The active child closes: the most recent other child becomes active.
    forms::testing::clickForm(exercise, 100, 100);
    journal.clear();
    exercise.Unload();
    EXPECT_EQ(journal, (QStringList{u"Exercise query 1"_s, u"Exercise unload"_s, u"Splash activate"_s}));
}

// Three children shown in turn: closing the active one activates the one shown last before it, not
// the oldest.
TEST(Mdi, ClosingTheActiveChildActivatesTheLatestOtherOne) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Child first(u"First"_s), second(u"Second"_s), third(u"Third"_s);
    first.Show();
    second.Show();
    third.Show();
    ASSERT_EQ(frame.ActiveForm(), &third);
    journal.clear();
    third.Unload();
    EXPECT_EQ(frame.ActiveForm(), &second);
    EXPECT_EQ(journal.value(journal.size() - 1), u"Second activate"_s);
}

TEST(Mdi, ClosingTheParentUnloadsEveryChildFirstUnlessOneRefuses) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    setMainForm(&frame);
    Child splash(u"Splash"_s);
    Exercise exercise;
    splash.Show();
    exercise.Show();
    exercise.cancel = 1;
    journal.clear();
    forms::testing::closeBox(frame);
    EXPECT_EQ(journal, QStringList{u"Exercise query 4"_s});
    EXPECT_TRUE(frame.Loaded());
    EXPECT_FALSE(forms::testing::ended());
    exercise.cancel = 0;
    journal.clear();
    forms::testing::closeBox(frame);
    EXPECT_EQ(journal, (QStringList{u"Exercise query 4"_s, u"Exercise unload"_s, u"Splash query 4"_s,
                                    u"Splash unload"_s, u"Frame unload"_s}));
    EXPECT_TRUE(forms::testing::ended());
}

TEST(Mdi, TheActiveChildsMenusReplaceTheParentsAndActEvenWhenTheChildIsDisabled) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Child splash(u"Splash"_s);
    Exercise exercise;
    splash.Show();
    EXPECT_EQ(barEntries(frame), (QStringList{u"Quitter"_s, u"Cours"_s}));
    exercise.Show();
    EXPECT_EQ(barEntries(frame), QStringList{u"Fermer"_s});
    EXPECT_EQ(exercise.Height(), 3000); // no menu bar of its own, no border
    exercise.setEnabled(false);
    journal.clear();
    forms::testing::choose(exercise.Menu_fermer);
    EXPECT_EQ(journal, QStringList{u"Fermer"_s});
    forms::testing::clickForm(splash, 100, 100);
    EXPECT_EQ(barEntries(frame), (QStringList{u"Quitter"_s, u"Cours"_s}));
    frame.setEnabled(false);
    journal.clear();
    forms::testing::choose(exercise.Menu_fermer);
    EXPECT_TRUE(journal.isEmpty());
}

TEST(Mdi, TheBarFollowsTheActiveChildsMenusAsItShowsAndHidesThem) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    struct Tables : Child {
        Menu Menu_imprimer{this, u"Imprimer"_s}, Menu_retour{this, u"Retour"_s};
        Tables() : Child(u"Tables"_s) {
            Menu_imprimer.setVisible(false);
            Menu_retour.setVisible(false);
        }
    } tables;
    tables.Show();
    EXPECT_EQ(barEntries(frame), (QStringList{u"Quitter"_s, u"Cours"_s})); // none of its own visible
    tables.Menu_retour.setVisible(true);
    EXPECT_EQ(barEntries(frame), QStringList{u"Retour"_s});
    tables.Menu_imprimer.setVisible(true);
    EXPECT_EQ(barEntries(frame), (QStringList{u"Imprimer"_s, u"Retour"_s}));
    tables.Menu_imprimer.setVisible(false);
    tables.Menu_retour.setVisible(false);
    EXPECT_EQ(barEntries(frame), (QStringList{u"Quitter"_s, u"Cours"_s}));
}

TEST(Mdi, ClosingTheActiveChildActivatesTheMostRecentlyActiveOfTheOthers) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Child first(u"First"_s), second(u"Second"_s), third(u"Third"_s);
    first.Show();
    second.Show();
    third.Show();
    forms::testing::clickForm(first, 100, 100);
    forms::testing::clickForm(third, 100, 100);
    journal.clear();
    third.Unload(); // First was active after Third, Second long before
    EXPECT_EQ(frame.ActiveForm(), &first);
    first.Unload();
    EXPECT_EQ(frame.ActiveForm(), &second);
    EXPECT_EQ(journal, (QStringList{u"Third query 1"_s, u"Third unload"_s, u"First activate"_s,
                                    u"First query 1"_s, u"First unload"_s, u"Second activate"_s}));
}

TEST(Mdi, AChildsDrawnCloseBoxClosesItAndOnlyAMovableChildMovesByItsCaption) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Child about(u"About"_s);
    about.setBorderStyle(Border::FixedDialog);
    about.setCaption(u"A propos"_s);
    about.setMovable(false);
    about.Move(1500, 1500);
    about.Show();
    QWidget* drawn = nullptr;
    for (QWidget* w : forms::detail::childAreaOf(frame)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != forms::testing::window(about) && w->isVisible()) drawn = w;
    ASSERT_NE(drawn, nullptr);
    const QPoint caption(20, Form::fixedBorder + 5);
    QTest::mousePress(drawn, Qt::LeftButton, {}, caption);
    QTest::mouseMove(drawn, caption + QPoint(30, 30));
    QTest::mouseRelease(drawn, Qt::LeftButton, {}, caption + QPoint(30, 30));
    EXPECT_EQ(about.Left(), 1500);
    about.setMovable(true);
    QTest::mousePress(drawn, Qt::LeftButton, {}, caption);
    QTest::mouseMove(drawn, caption + QPoint(30, 20));
    QTest::mouseRelease(drawn, Qt::LeftButton, {}, caption + QPoint(30, 20));
    EXPECT_EQ(about.Left(), 1500 + 30 * 15);
    EXPECT_EQ(about.Top(), 1500 + 20 * 15);
    journal.clear();
    const QPoint close(drawn->width() - Form::fixedBorder - 8, Form::fixedBorder + 8);
    QTest::mouseClick(drawn, Qt::LeftButton, {}, close);
    EXPECT_EQ(journal, (QStringList{u"About query 0"_s, u"About unload"_s}));
    EXPECT_FALSE(about.Loaded());
}

namespace {
using Entries = std::vector<std::pair<QString, bool>>;
Entries listed(const Menu& m) {
    Entries out;
    for (const Menu::WindowEntry& e : m.windowEntries())
        out.emplace_back(e.text, e.checked);
    return out;
}
// What the drop-down of a bar entry holds, separators as "-".
QStringList dropDown(Form& f, const QString& caption) {
    QStringList out;
    for (QAction* a : forms::detail::menuBarOf(f)->actions())
        if (a->text() == caption && a->menu())
            for (QAction* e : a->menu()->actions())
                if (e->isVisible()) out << (e->isSeparator() ? u"-"_s : e->text());
    return out;
}

struct ListFrame : Frame {
    Menu Fenetre{this, u"Fenêtre"_s};
    Menu Cascade{&Fenetre, u"Cascade"_s};
    ListFrame() { Fenetre.setWindowList(true); }
};

struct Titled : Child {
    explicit Titled(const QString& caption) : Child(caption) { setCaption(caption); }
};
} // namespace

// The list follows the children: shown in load order, the active one checked, a pick activates,
// a rename, a hide and an unload follow.
TEST(MdiWindowList, ListsTheVisibleChildrenAndAPickActivatesOne) {
    forms::testing::Session session;
    journal.clear();
    ListFrame frame;
    Titled fluide(u"Fluide"_s), cours(u"Cours & co"_s), diagramme(u"Diagramme"_s);
    frame.Show();
    EXPECT_TRUE(listed(frame.Fenetre).empty());
    EXPECT_EQ(dropDown(frame, u"Fenêtre"_s), QStringList{u"Cascade"_s});
    fluide.Show();
    cours.Show();
    diagramme.Show();
    EXPECT_EQ(listed(frame.Fenetre),
              (Entries{{u"1 Fluide"_s, false}, {u"2 Cours & co"_s, false}, {u"3 Diagramme"_s, true}}));
    EXPECT_EQ(dropDown(frame, u"Fenêtre"_s),
              (QStringList{u"Cascade"_s, u"-"_s, u"&1 Fluide"_s, u"&2 Cours && co"_s, u"&3 Diagramme"_s}));

    journal.clear();
    forms::testing::chooseWindow(frame.Fenetre, 1);
    EXPECT_EQ(frame.ActiveForm(), &cours);
    EXPECT_EQ(journal, QStringList{u"Cours & co activate"_s});
    EXPECT_EQ(listed(frame.Fenetre),
              (Entries{{u"1 Fluide"_s, false}, {u"2 Cours & co"_s, true}, {u"3 Diagramme"_s, false}}));

    cours.setCaption(u"Cours"_s);
    diagramme.Hide();
    EXPECT_EQ(listed(frame.Fenetre), (Entries{{u"1 Fluide"_s, false}, {u"2 Cours"_s, true}}));
    diagramme.Show();
    fluide.Unload();
    EXPECT_EQ(listed(frame.Fenetre), (Entries{{u"1 Cours"_s, false}, {u"2 Diagramme"_s, true}}));
    // An entry past the list, or a pick while the parent takes no input, does nothing.
    forms::testing::chooseWindow(frame.Fenetre, 5);
    frame.setEnabled(false);
    forms::testing::chooseWindow(frame.Fenetre, 0);
    EXPECT_EQ(frame.ActiveForm(), &diagramme);
}

// A top-level entry with no entries of its own but a window list: its Click runs before its list drops;
// the list has no separator; a pick of a child without menus makes it active. When the Click shows a
// child whose menus take the bar, the entry leaves the bar and its drop-down closes: no pick, and
// nothing left open over the child, also when the user clicks the entry on the bar.
TEST(MdiWindowList, ATopLevelEntryRunsItsClickFirstAndItsListClosesWhenItsEntryLeavesTheBar) {
    forms::testing::Session session;
    journal.clear();
    Frame frame;
    Menu Menu_fluides{&frame, u"Fluides"_s};
    Menu_fluides.setWindowList(true);
    Titled splash(u"Splash"_s), other(u"Other"_s);
    Exercise exercise;
    exercise.setCaption(u"Exercise"_s);
    bool opens = false;
    Menu_fluides.Click = [&] {
        journal << u"Fluides"_s;
        if (opens) exercise.Show();
    };
    splash.Show();
    other.Show();
    EXPECT_EQ(listed(Menu_fluides), (Entries{{u"1 Splash"_s, false}, {u"2 Other"_s, true}}));
    journal.clear();
    forms::testing::chooseWindow(Menu_fluides, 0);
    EXPECT_EQ(journal, (QStringList{u"Fluides"_s, u"Splash activate"_s}));
    EXPECT_EQ(frame.ActiveForm(), &splash);

    opens = true;
    journal.clear();
    forms::testing::chooseWindow(Menu_fluides, 0);
    EXPECT_EQ(journal, (QStringList{u"Fluides"_s, u"Exercise activate"_s}));
    EXPECT_EQ(frame.ActiveForm(), &exercise);
    EXPECT_EQ(barEntries(frame), QStringList{u"Fermer"_s});
    EXPECT_EQ(listed(Menu_fluides),
              (Entries{{u"1 Splash"_s, false}, {u"2 Other"_s, false}, {u"3 Exercise"_s, true}}));

    // Clicked on the bar: its Click runs, then its list drops down while the bar keeps the entry;
    // none drops once the Click has put the child's menus in its place.
    QMenuBar* bar = forms::detail::menuBarOf(frame);
    QAction* entry = forms::detail::actionOf(Menu_fluides);
    for (const bool showsExercise : {false, true}) {
        SCOPED_TRACE(showsExercise);
        exercise.Unload();
        frame.setEnabled(true);
        opens = showsExercise;
        ASSERT_EQ(barEntries(frame), (QStringList{u"Quitter"_s, u"Cours"_s, u"Fluides"_s}));
        forms::testing::advance(0.1);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
        forms::testing::advance(0.1);
        EXPECT_EQ(exercise.isVisible(), showsExercise);
        EXPECT_EQ(QApplication::activePopupWidget() != nullptr, !showsExercise);
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
    }

    exercise.Unload();
    opens = false;
    journal.clear();
    forms::testing::chooseWindow(Menu_fluides, 1);
    EXPECT_EQ(journal, (QStringList{u"Fluides"_s, u"Other activate"_s}));
    EXPECT_EQ(frame.ActiveForm(), &other);
    EXPECT_EQ(barEntries(frame), (QStringList{u"Quitter"_s, u"Cours"_s, u"Fluides"_s}));
}

namespace {
// A quiz as the refrigerants module shows it: an answer box disabled once the answer is scored, and
// Continuer, which enables it for the next question and gives it the focus.
struct Quiz : Child {
    TextBox Answer{this};
    Menu Menu_Valider{this, u"Valider"_s}, Menu_Continuer{this, u"Continuer"_s};
    Quiz() : Child(u"Quiz"_s) {
        Answer.Move(300, 300, 1200, 300);
        Menu_Valider.Click = [this] { Answer.setEnabled(false); };
        Menu_Continuer.Click = [this] {
            Answer.setText({});
            Answer.setEnabled(true);
            Answer.SetFocus();
        };
    }
};
} // namespace

// A menu chosen while the answer box is disabled gives the focus to the child's client area, and the
// box takes it back at the next question: neither change shows on the client area, which is painted
// again only under the box, whose look changes.
TEST(Mdi, TheFocusComingToAChildsClientAreaAndLeavingItRepaintsNoneOfIt) {
    forms::testing::Session session;
    Frame frame;
    Quiz quiz;
    quiz.Show();
    quiz.Answer.SetFocus();
    QCoreApplication::processEvents();
    QWidget* client = forms::detail::clientWidget(quiz);
    QWidget* box = forms::testing::widget(quiz.Answer);
    for (int question = 1; question <= 2; ++question) {
        SCOPED_TRACE(question);
        PaintCount painted;
        client->installEventFilter(&painted);
        forms::testing::choose(quiz.Menu_Valider);
        QCoreApplication::processEvents();
        ASSERT_FALSE(box->hasFocus());
        forms::testing::choose(quiz.Menu_Continuer);
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        client->removeEventFilter(&painted);
        EXPECT_TRUE((painted.region - box->geometry()).isEmpty())
            << painted.pixels << " pixels painted, the client area holding "
            << client->width() * client->height() << " and the box " << box->width() * box->height();
    }
}
