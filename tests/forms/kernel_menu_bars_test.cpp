// The programs' menu bars as the user walks them: passing along a bar while a menu is down, by the
// pointer or by the arrows, drops down the titles that hold entries and chooses no title that acts;
// a title with nothing but a window list acts on a click, Return or its access key only.
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include "forms/menu.h"
#include "forms/testing.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace forms;
using namespace Qt::StringLiterals;
namespace ft = forms::testing;

namespace {
QStringList clicks;

struct Title {
    QString caption;
    QStringList entries = {}; // its drop-down's own entries
    bool windowList = false;  // the MDI frame's open windows listed under it
};
struct Bar {
    const char* program;
    std::vector<Title> titles;
};
const Bar bars[] = {
    {"KORMILAN5",
     {{u"&Quitter"_s},
      {u"&Gestion"_s,
       {u"Nouvel utilisateur"_s, u"Voir le bilan des QCM"_s, u"Voir les résultats des groupes"_s, u"-"_s,
        u"Modifier les groupes"_s}},
      {u"&Palundre"_s, {u"Entraînement"_s, u"Evaluation"_s}},
      {u"&Vestramo"_s, {u"Entraînement"_s, u"Evaluation"_s}},
      {u"Taverno"_s, {u"Entraînement"_s, u"Evaluation"_s}},
      {u"Test QCM"_s, {u"Répondre à un questionnaire à choix multiple"_s}},
      {u"?"_s}}},
    {"TAVERNO",
     {{u"Quitter"_s},
      {u"Cours"_s},
      {u"Fluides"_s, {}, true},
      {u"Diag410A"_s},
      {u"Diag134a"_s},
      {u"Cycle427A"_s},
      {u"QCM"_s},
      {u"Pratique"_s},
      {u"Calculatrice"_s},
      {u"?"_s, {u"A propos de Kormilan"_s}}}},
};

bool dropsDown(const Title& t) {
    return !t.entries.isEmpty();
}

// A window holding the bar, each title and entry noting its Click, with one child window open (the
// refrigerants module's splash picture) for the window lists.
struct Frame : MDIForm {
    std::deque<Menu> menus;
    std::vector<Menu*> titles;
    explicit Frame(const Bar& bar) {
        setName(u"Frame"_s);
        setClientSize(12000, 6000);
        for (const Title& t : bar.titles) {
            Menu& title = menus.emplace_back(this, t.caption);
            titles.push_back(&title);
            title.Click = [c = t.caption] { clicks << c; };
            for (const QString& e : t.entries)
                menus.emplace_back(&title, e).Click = [e] { clicks << e; };
            if (t.windowList) title.setWindowList(true);
        }
    }
};
struct Splash : Form {
    Splash() {
        setName(u"Splash"_s);
        setCaption(u"Taverno"_s);
        setMDIChild(true);
        setBorderStyle(Border::None);
        setClientSize(3000, 2000);
    }
};

QMenuBar* barOf(Frame& f) {
    return forms::detail::menuBarOf(f);
}
QPoint centreOf(Frame& f, Menu* title) {
    return barOf(f)->actionGeometry(forms::detail::actionOf(*title)).center();
}
// The pointer moved over a title: the platform gives the move to the menu that is down, if any,
// which hands it to the bar.
void hover(Frame& f, Menu* title) {
    QMenuBar* bar = barOf(f);
    const QPoint global = bar->mapToGlobal(centreOf(f, title));
    QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : bar;
    QMouseEvent move(QEvent::MouseMove, QPointF(to->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(to, &move);
    ft::advance(0.05);
}
void clickTitle(Frame& f, Menu* title) {
    QTest::mouseClick(barOf(f), Qt::LeftButton, {}, centreOf(f, title));
    ft::advance(0.05);
}
// Keys as the keyboard gives them: to a dropped-down menu, else to the widget with the focus.
void press(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : QApplication::focusWidget(), k, mods);
    ft::advance(0.05);
}
void closePopups() {
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
    ft::advance(0.05);
}
QString droppedDown() {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return m ? m->title() : QString();
}
// The entries the menu down shows, a separator as "-".
QStringList listDown() {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    if (m)
        for (QAction* a : m->actions())
            if (a->isVisible()) entries << (a->isSeparator() ? u"-"_s : a->text());
    return entries;
}

struct MenuBars : ::testing::Test {
    ft::Session session;
    void SetUp() override { clicks.clear(); }
    static void show(Frame& frame, Splash& splash) {
        frame.Show();
        splash.Show();
        ft::window(frame)->activateWindow();
        ft::advance(0.05);
    }
};
} // namespace

TEST_F(MenuBars, PassingAlongTheBarWithAMenuDownRunsOnlyTheDropDownsOfTitlesWithEntries) {
    for (const Bar& row : bars) {
        SCOPED_TRACE(row.program);
        Frame frame(row);
        Splash splash;
        show(frame, splash);
        const auto n = row.titles.size();
        for (std::size_t from = 0; from < n; ++from) {
            if (!dropsDown(row.titles[from])) continue;
            SCOPED_TRACE(row.titles[from].caption.toStdString());
            // By the pointer: along the bar to its end, back to its start.
            clickTitle(frame, frame.titles[from]);
            ASSERT_EQ(droppedDown(), row.titles[from].caption);
            clicks.clear();
            QStringList expected;
            std::vector<std::size_t> path;
            for (std::size_t i = from + 1; i < n; ++i)
                path.push_back(i);
            for (std::size_t i = n - 1; i-- > 0;)
                path.push_back(i);
            for (std::size_t i : path) {
                hover(frame, frame.titles[i]);
                if (dropsDown(row.titles[i])) {
                    expected << row.titles[i].caption;
                    EXPECT_EQ(droppedDown(), row.titles[i].caption);
                } else {
                    EXPECT_EQ(droppedDown(), QString()) << row.titles[i].caption.toStdString();
                }
            }
            EXPECT_EQ(clicks.join(u'|').toStdString(), expected.join(u'|').toStdString());
            closePopups();

            // By the arrows: along the bar to its start.
            clickTitle(frame, frame.titles[from]);
            ASSERT_EQ(droppedDown(), row.titles[from].caption);
            clicks.clear();
            expected.clear();
            for (std::size_t i = from; i-- > 0;) {
                press(Qt::Key_Left);
                if (dropsDown(row.titles[i])) expected << row.titles[i].caption;
            }
            EXPECT_EQ(clicks.join(u'|').toStdString(), expected.join(u'|').toStdString());
            closePopups();
            QTest::keyClick(barOf(frame), Qt::Key_Escape);
        }
    }
}

// Fluides: a click (also with another menu down), Return on the title selected from the keyboard and
// an access key run its Click once, and then its list of the open windows drops down.
TEST_F(MenuBars, ATitleWithOnlyAWindowListActsOnAClickReturnOrItsAccessKey) {
    const Bar& taverno = bars[1];
    Frame frame(taverno);
    Splash splash;
    show(frame, splash);
    Menu* fluides = frame.titles[2];
    Menu* aide = frame.titles.back();

    clickTitle(frame, fluides);
    EXPECT_EQ(clicks, QStringList{u"Fluides"_s});
    EXPECT_EQ(listDown(), QStringList{u"&1 Taverno"_s});
    closePopups();

    clicks.clear();
    clickTitle(frame, aide);
    ASSERT_EQ(droppedDown(), u"?"_s);
    clickTitle(frame, fluides);
    EXPECT_EQ(clicks, (QStringList{u"?"_s, u"Fluides"_s}));
    EXPECT_EQ(listDown(), QStringList{u"&1 Taverno"_s});
    closePopups();

    clicks.clear();
    ft::window(frame)->activateWindow();
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_TRUE(clicks.isEmpty());
    press(Qt::Key_Return);
    EXPECT_EQ(clicks, QStringList{u"Fluides"_s});
    EXPECT_EQ(listDown(), QStringList{u"&1 Taverno"_s});
    closePopups();

    // Its access key, where its caption marks one; the list stays down after the bar lets go.
    clicks.clear();
    fluides->setCaption(u"&Fluides"_s);
    ft::window(frame)->activateWindow();
    ft::advance(0.05);
    QTest::keyClick(ft::window(frame), Qt::Key_F, Qt::AltModifier);
    ft::advance(0.5);
    EXPECT_EQ(clicks, QStringList{u"Fluides"_s});
    EXPECT_EQ(listDown(), QStringList{u"&1 Taverno"_s});
    closePopups();
}

// Fluides given an entry of its own after its window list, that entry hidden, shown again, then
// gone: while an entry of its own shows, the title drops down as the other titles with entries do (as
// the pointer passes over it, its Click as it drops, its entries, a separator, then the list); while
// none shows, passing over it drops nothing and a click runs its Click and drops its list alone.
TEST_F(MenuBars, ATitlesOwnEntriesShowingMakeItDropDownAndNoneShowingMakeItAct) {
    Frame frame(bars[1]);
    Splash splash;
    show(frame, splash);
    Menu* fluides = frame.titles[2];
    Menu* aide = frame.titles.back();
    std::optional<Menu> tuiles(std::in_place, fluides, u"Tuiles"_s);
    tuiles->Click = [] { clicks << u"Tuiles"_s; };

    const auto dropsDown = [&] {
        clicks.clear();
        clickTitle(frame, aide);
        hover(frame, fluides);
        EXPECT_EQ(droppedDown(), u"Fluides"_s);
        EXPECT_EQ(listDown(), (QStringList{u"Tuiles"_s, u"-"_s, u"&1 Taverno"_s}));
        EXPECT_EQ(clicks, (QStringList{u"?"_s, u"Fluides"_s}));
        closePopups();
        QTest::keyClick(barOf(frame), Qt::Key_Escape);
    };
    const auto acts = [&] {
        clicks.clear();
        clickTitle(frame, aide);
        hover(frame, fluides);
        EXPECT_EQ(droppedDown(), QString());
        closePopups();
        QTest::keyClick(barOf(frame), Qt::Key_Escape);
        clickTitle(frame, fluides);
        EXPECT_EQ(clicks, (QStringList{u"?"_s, u"Fluides"_s}));
        EXPECT_EQ(listDown(), QStringList{u"&1 Taverno"_s});
        closePopups();
    };
    {
        SCOPED_TRACE("an entry added after the list");
        dropsDown();
    }
    tuiles->setVisible(false);
    {
        SCOPED_TRACE("its entry hidden");
        acts();
    }
    tuiles->setVisible(true);
    {
        SCOPED_TRACE("its entry shown again");
        dropsDown();
    }
    tuiles.reset();
    {
        SCOPED_TRACE("its entry gone");
        acts();
    }
}

// A Click that leaves the title unchoosable (greyed, hidden, its window disabled) runs, and no list
// drops down under it.
TEST_F(MenuBars, ATitleWithOnlyAWindowListDropsNothingOnceItsClickMadeItUnchoosable) {
    struct Case {
        const char* what;
        std::function<void(Frame&, Menu&)> click;
    };
    const Case cases[] = {
        {"greyed", [](Frame&, Menu& title) { title.setEnabled(false); }},
        {"hidden", [](Frame&, Menu& title) { title.setVisible(false); }},
        {"its window disabled", [](Frame& f, Menu&) { f.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame(bars[1]);
        Splash splash;
        show(frame, splash);
        Menu* fluides = frame.titles[2];
        fluides->Click = [&] {
            clicks << u"Fluides"_s;
            c.click(frame, *fluides);
        };
        clicks.clear();
        clickTitle(frame, fluides);
        ft::advance(0.5);
        EXPECT_EQ(clicks, QStringList{u"Fluides"_s});
        EXPECT_EQ(droppedDown(), QString());
        closePopups();
    }
}

// A title with nothing but a window list may take itself away from the bar in its Click: the Click
// runs once, no list drops down, the title is gone from the bar, and the program goes on. In a process
// of its own (the case run again alone), which tells what it saw: what remains of the title once its
// Click took it away is no longer to be touched, and a fault there would end the process.
TEST_F(MenuBars, ATitleWithOnlyAWindowListMayTakeItselfAwayInItsClick) {
    const auto takeAway = [] {
        Frame frame(bars[1]);
        Splash splash;
        show(frame, splash);
        std::optional<Menu> fenetres(std::in_place, &frame, u"Fenêtres"_s);
        fenetres->setWindowList(true);
        fenetres->Click = [&] {
            clicks << u"Fenêtres"_s;
            fenetres.reset();
        };
        clicks.clear();
        const QPoint at = centreOf(frame, &*fenetres);
        QTest::mouseClick(barOf(frame), Qt::LeftButton, {}, at);
        ft::advance(0.5);
        return u"clicks: %1\ndropped down: %2\nin the bar: %3\n"_s.arg(
            clicks.join(u'|'), droppedDown().isEmpty() ? u"nothing"_s : droppedDown(),
            barOf(frame)->actionAt(at) ? u"yes"_s : u"no"_s);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::fputs(takeAway().toUtf8().constData(), stderr);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "clicks: Fenêtres\ndropped down: nothing\nin the bar: no\n");
}
