// Menus: the bar, submenus and separators, entries that act directly, accelerators, the bar from
// the keyboard, and a disabled window's menus.
#include "forms/commandbutton.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include "forms/menu.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;

namespace {
QStringList events;

// The launcher's shape: entries that act directly around a menu with a separator.
class Main : public Form {
  public:
    Main() {
        setName(u"Main"_qs);
        setClientSize(6000, 4000);
        for (Menu* m : {&Quitter, &Gestion, &Nouveau, &Voir, &Sep, &Modifier, &Aide})
            m->Click = [m] { events << m->Caption(); };
    }
    void Form_Activate() override { events << u"Main.Activate"_qs; }
    Menu Quitter{this, u"&Quitter"_qs};
    Menu Gestion{this, u"&Gestion"_qs};
    Menu Nouveau{&Gestion, u"Nouvel utilisateur"_qs};
    Menu Voir{&Gestion, u"Voir les résultats"_qs};
    Menu Sep{&Gestion, u"-"_qs};
    Menu Modifier{&Gestion, u"&Modifier les groupes"_qs};
    Menu Aide{this, u"?"_qs};
};

// Another window that enables and disables the main one.
class Other : public Form {
  public:
    Other() {
        setName(u"Other"_qs);
        Off.Click = [] { form<Main>().setEnabled(false); };
        On.Click = [] { form<Main>().setEnabled(true); };
        Off.Move(0, 0, 1200, 400);
        On.Move(0, 500, 1200, 400);
    }
    void Form_Activate() override { events << u"Other.Activate"_qs; }
    CommandButton Off{this}, On{this};
};

QStringList texts(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? u"-"_qs : a->text());
    return out;
}

struct KernelMenu : ::testing::Test {
    ft::Session session;
    void SetUp() override { events.clear(); }
    // The user's gestures on the real menu bar.
    static void clickBar(Main& m, Menu& entry) {
        QMenuBar* bar = forms::detail::menuBarOf(m);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(forms::detail::actionOf(entry)).center());
    }
    // The window system makes the window active first (its activation arrives as an event), as
    // when the user clicks its title bar: accelerators go to the window system's active window.
    static void altKey(Main& m, Qt::Key k) {
        forms::testing::window(m)->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(forms::testing::window(m), k, Qt::AltModifier);
    }
    static void closePopups() {
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
    }
};
} // namespace

TEST_F(KernelMenu, BarHoldsDirectEntriesAndASubmenuWithASeparator) {
    auto& m = form<Main>();
    m.Show();
    EXPECT_EQ(texts(forms::detail::menuBarOf(m)->actions()),
              (QStringList{u"&Quitter"_qs, u"&Gestion"_qs, u"?"_qs}));
    EXPECT_EQ(forms::detail::actionOf(m.Quitter)->menu(), nullptr); // acts directly, drops nothing down
    EXPECT_EQ(forms::detail::actionOf(m.Aide)->menu(), nullptr);
    ASSERT_NE(forms::detail::actionOf(m.Gestion)->menu(), nullptr);
    EXPECT_EQ(texts(forms::detail::actionOf(m.Gestion)->menu()->actions()),
              (QStringList{u"Nouvel utilisateur"_qs, u"Voir les résultats"_qs, u"-"_qs,
                           u"&Modifier les groupes"_qs}));
    EXPECT_TRUE(m.Sep.isSeparator());
    // The bar is part of the frame: the client area keeps its design size below it.
    EXPECT_DOUBLE_EQ(m.ScaleHeight(), 4000);
    EXPECT_DOUBLE_EQ(m.Height() - m.ScaleHeight(), (2 * 4 + 19 + 19) * 15.0);
    EXPECT_EQ(forms::testing::clientArea(m)->y(), Form::menuBarHeight);
}

TEST_F(KernelMenu, ChoosingRunsTheParentsClickFirstAndSeparatorsDoNothing) {
    auto& m = form<Main>();
    m.Show();
    events.clear();
    const struct {
        Menu* entry;
        QStringList clicks;
    } cases[] = {{&m.Quitter, {u"&Quitter"_qs}},
                 {&m.Aide, {u"?"_qs}},
                 {&m.Voir, {u"&Gestion"_qs, u"Voir les résultats"_qs}},
                 {&m.Sep, {}}};
    for (const auto& c : cases) {
        events.clear();
        ft::choose(*c.entry);
        EXPECT_EQ(events, c.clicks) << c.entry->Caption().toStdString();
    }
}

TEST_F(KernelMenu, TheUserClicksAndAcceleratorsReachTheEntries) {
    auto& m = form<Main>();
    m.Show();
    events.clear();
    clickBar(m, m.Quitter);
    EXPECT_EQ(events, QStringList{u"&Quitter"_qs});
    events.clear();
    clickBar(m, m.Aide);
    EXPECT_EQ(events, QStringList{u"?"_qs});
    events.clear();
    altKey(m, Qt::Key_Q); // "&Quitter": Alt+Q acts at once
    EXPECT_EQ(events, QStringList{u"&Quitter"_qs});
    events.clear();
    altKey(m, Qt::Key_G); // "&Gestion": Alt+G drops the menu down, its own Click runs
    EXPECT_EQ(events, QStringList{u"&Gestion"_qs});
    QMenu* drop = forms::detail::actionOf(m.Gestion)->menu();
    EXPECT_TRUE(drop->isVisible());
    QTest::keyClick(drop, Qt::Key_M); // "&Modifier les groupes" inside the open menu
    EXPECT_EQ(events, (QStringList{u"&Gestion"_qs, u"&Modifier les groupes"_qs}));
    closePopups();
}

namespace {
// The launcher's shape with a box that holds the focus, as a window's controls do.
class Typing : public Main {
  public:
    Typing() { Saisie.Move(120, 120, 2000, 300); }
    TextBox Saisie{this};
};

// Keys as the keyboard gives them: to a dropped-down menu, else to the widget with the focus (the
// bar itself once selected).
void press(Qt::Key k) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : QApplication::focusWidget(), k);
}
// Alt pressed and released alone; X11 gives the press without the Alt modifier, the release with it.
void loneAlt() {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
}
QAction* selected(Form& f) {
    return forms::detail::menuBarOf(f)->activeAction();
}
// The pixels of a title of the window's bar in the colour the style highlights with, as the screen
// shows them once the paints due are done (not drawn afresh: a title never repainted stays as it was).
int highlighted(Form& f, Menu& title) {
    QCoreApplication::processEvents();
    QMenuBar* bar = forms::detail::menuBarOf(f);
    QWidget* window = bar->window();
    const QRect r = bar->actionGeometry(forms::detail::actionOf(title));
    const QPoint at = bar->mapTo(window, r.topLeft());
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(window->winId(), at.x(), at.y(), r.width(), r.height())
                            .toImage();
    const QColor mark = bar->palette().color(QPalette::Active, QPalette::Highlight);
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == mark) ++n;
    return n;
}
} // namespace

TEST_F(KernelMenu, F10OrALoneAltSelectsTheFirstTitleAndTheArrowsReturnAndEscWalkTheBar) {
    auto& m = form<Typing>();
    m.Show();
    forms::testing::window(m)->activateWindow();
    QCoreApplication::processEvents();
    QWidget* box = ft::widget(m.Saisie);
    ASSERT_EQ(QApplication::focusWidget(), box);
    events.clear();

    press(Qt::Key_F10);
    EXPECT_EQ(selected(m), forms::detail::actionOf(m.Quitter)); // selected, not chosen
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Down and Up open a drop-down; a title without one ("Quitter" ends the program) stays selected,
    // not chosen: only Return chooses it.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    EXPECT_EQ(selected(m), forms::detail::actionOf(m.Quitter));
    press(Qt::Key_Right);
    EXPECT_EQ(selected(m), forms::detail::actionOf(m.Gestion));
    press(Qt::Key_Right);
    EXPECT_EQ(selected(m), forms::detail::actionOf(m.Aide));
    press(Qt::Key_Left);
    EXPECT_EQ(selected(m), forms::detail::actionOf(m.Gestion));
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    press(Qt::Key_Down); // drops "Gestion" down, its first entry selected
    QMenu* drop = forms::detail::actionOf(m.Gestion)->menu();
    EXPECT_TRUE(drop->isVisible());
    EXPECT_EQ(events, QStringList{u"&Gestion"_qs});
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{u"&Gestion"_qs, u"Voir les résultats"_qs}));
    EXPECT_FALSE(drop->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box); // the keys go back where they went
    events.clear();

    press(Qt::Key_F10);
    press(Qt::Key_Escape); // leaves the bar: nothing chosen, the focus back in the box
    EXPECT_EQ(selected(m), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(m.Saisie.Text(), u"a"_qs);
    press(Qt::Key_F10);
    press(Qt::Key_F10); // F10 again leaves it too: the keys typed next reach the box
    EXPECT_EQ(selected(m), nullptr);
    QTest::keyClick(box, Qt::Key_B);
    EXPECT_EQ(m.Saisie.Text(), u"ab"_qs);

    loneAlt();
    EXPECT_EQ(selected(m), forms::detail::actionOf(m.Quitter));
    press(Qt::Key_Return); // an entry that acts directly acts
    EXPECT_EQ(events, QStringList{u"&Quitter"_qs});
    EXPECT_EQ(selected(m), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box);
    loneAlt();
    loneAlt(); // Alt again leaves the bar
    EXPECT_EQ(selected(m), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box);
    events.clear();

    // Alt held for an access key selects nothing (the menu drops down), nor does a disabled window.
    QTest::keyClick(box, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(drop->isVisible());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    ASSERT_EQ(selected(m), nullptr);
    m.setEnabled(false);
    press(Qt::Key_F10);
    loneAlt();
    EXPECT_EQ(selected(m), nullptr);
    EXPECT_EQ(events, QStringList{u"&Gestion"_qs});
}

// The title F10 selected shows highlighted, as one under the pointer does, and none before: Qt's style
// marks only a title whose menu is down, the layer's style marks this one too.
TEST_F(KernelMenu, TheTitleSelectedFromTheKeyboardShowsHighlighted) {
    auto& m = form<Typing>();
    m.Show();
    forms::testing::window(m)->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(highlighted(m, m.Quitter), 0);
    press(Qt::Key_F10);
    ASSERT_EQ(selected(m), forms::detail::actionOf(m.Quitter));
    EXPECT_GT(highlighted(m, m.Quitter), 20);
    EXPECT_EQ(highlighted(m, m.Gestion), 0);
    press(Qt::Key_Right);
    EXPECT_EQ(highlighted(m, m.Quitter), 0);
    EXPECT_GT(highlighted(m, m.Gestion), 20);
    press(Qt::Key_Escape);
    EXPECT_EQ(highlighted(m, m.Gestion), 0);
}

// Qt's bar forgets its current title whenever it lays its titles out again or the pointer leaves it:
// the title F10 selected stays selected and highlighted through each, and the keys walk on from it.
TEST_F(KernelMenu, TheSelectedTitleOutlivesWhatMakesTheBarForgetIt) {
    auto& m = form<Typing>();
    m.Show();
    forms::testing::window(m)->activateWindow();
    QCoreApplication::processEvents();
    QMenuBar* bar = forms::detail::menuBarOf(m);
    events.clear();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a timer disables and enables a title",
         [&] {
             m.Aide.setEnabled(false);
             m.Aide.setEnabled(true);
         }},
        {"the window is made wider", [&] { m.Move(m.Left(), m.Top(), m.Width() + 900, m.Height()); }},
        {"the pointer leaves the bar",
         [&] {
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(bar, &leave);
         }},
        // A box that pops up (a timer's reminder) takes the next key, and F10 comes after it.
        {"the window takes no input for a key",
         [&] {
             m.setEnabled(false);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             QCoreApplication::processEvents(); // the box's own loop paints meanwhile
             m.setEnabled(true);
             press(Qt::Key_F10);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press(Qt::Key_F10);
        c.change();
        QCoreApplication::processEvents();
        EXPECT_GT(highlighted(m, m.Quitter), 20);
        EXPECT_EQ(selected(m), forms::detail::actionOf(m.Quitter));
        press(Qt::Key_Right);
        EXPECT_EQ(selected(m), forms::detail::actionOf(m.Gestion));
        EXPECT_GT(highlighted(m, m.Gestion), 20);
        press(Qt::Key_Escape);
        EXPECT_EQ(selected(m), nullptr);
        EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    }
}

// A child window's menus stand in its MDI parent's bar: F10 in the child selects the child's first
// title, and Return chooses it (the refrigerants module's exercises, whose captions mark no key).
TEST_F(KernelMenu, F10InAnMdiChildSelectsTheChildsMenusInTheParentsBar) {
    struct Frame : MDIForm {
        Menu Quitter{this, u"Quitter"_qs};
        Frame() { setClientSize(9000, 6000); }
    } frame;
    struct Exercise : Form {
        Menu Fermer{this, u"Fermer"_qs}, Imprimer{this, u"Imprimer"_qs};
        TextBox Reponse{this};
        Exercise() {
            setMDIChild(true);
            setClientSize(4000, 3000);
            Reponse.Move(100, 100, 2000, 300);
            Fermer.Click = [] { events << u"Fermer"_qs; };
            Imprimer.Click = [] { events << u"Imprimer"_qs; };
        }
    } exercise;
    frame.Show();
    exercise.Show();
    forms::testing::window(frame)->activateWindow();
    QCoreApplication::processEvents();
    ft::widget(exercise.Reponse)->setFocus();
    events.clear();
    QTest::keyClick(ft::widget(exercise.Reponse), Qt::Key_F10);
    EXPECT_EQ(selected(frame), forms::detail::actionOf(exercise.Fermer));
    press(Qt::Key_Right);
    EXPECT_EQ(selected(frame), forms::detail::actionOf(exercise.Imprimer));
    press(Qt::Key_Return);
    EXPECT_EQ(events, QStringList{u"Imprimer"_qs});
    EXPECT_EQ(QApplication::focusWidget(), ft::widget(exercise.Reponse));
}

TEST_F(KernelMenu, ADisabledWindowsMenusDoNothingUntilAnotherWindowEnablesIt) {
    auto& m = form<Main>();
    auto& o = form<Other>();
    m.Show();
    o.Show();
    o.Move(7000, 0);
    ft::click(o.Off);
    events.clear();
    ft::choose(m.Quitter);
    ft::choose(m.Modifier);
    clickBar(m, m.Quitter);
    clickBar(m, m.Gestion);
    altKey(m, Qt::Key_Q);
    altKey(m, Qt::Key_G);
    closePopups();
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    EXPECT_EQ(ActiveForm(), &o);

    ft::click(o.On);
    events.clear();
    ft::choose(m.Quitter); // a menu of a window behind: the window becomes active, then acts
    EXPECT_EQ(events, (QStringList{u"Main.Activate"_qs, u"&Quitter"_qs}));
    ft::click(o.On);
    events.clear();
    altKey(m, Qt::Key_Q); // the same through its accelerator
    EXPECT_EQ(events, (QStringList{u"Main.Activate"_qs, u"&Quitter"_qs}));
}

TEST_F(KernelMenu, AMenuLeftOpenDoesNothingOnceItsWindowIsDisabled) {
    auto& m = form<Main>();
    m.Show();
    altKey(m, Qt::Key_G);
    QMenu* drop = forms::detail::actionOf(m.Gestion)->menu();
    ASSERT_TRUE(drop->isVisible());
    events.clear();
    m.setEnabled(false); // by a timer or another window while the menu is down
    QTest::keyClick(drop, Qt::Key_M);
    QTest::mouseClick(drop, Qt::LeftButton, {},
                      drop->actionGeometry(forms::detail::actionOf(m.Nouveau)).center());
    closePopups();
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
}

// At 125 % the menu font is a quarter larger (120 dots per inch): the bar grows with it, and every
// entry stays on it instead of folding under the overflow button.
TEST(KernelMenu125, TheBarHoldsEveryEntryAtAQuarterLargerFont) {
    forms::testing::Session session;
    screen().setTwipsPerPixel(12);
    struct Launcher : Form {
        Menu Quitter{this, QStringLiteral("&Quitter")}, Gestion{this, QStringLiteral("&Gestion")},
            Palundre{this, QStringLiteral("&Palundre")}, Vestramo{this, QStringLiteral("&Vestramo")},
            Taverno{this, QStringLiteral("Taverno")}, Qcm{this, QStringLiteral("Test QCM")},
            Aide{this, QStringLiteral("?")};
        Launcher() { setClientSize(9600 * 12 / 15.0, 7200 * 12 / 15.0); }
    } w;
    QMenuBar* bar = forms::detail::menuBarOf(w);
    QFont large = bar->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    bar->setFont(large);
    w.Show();
    EXPECT_EQ(w.frame().menu, 24);
    for (QAction* a : bar->actions())
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a))) << a->text().toStdString();
}
