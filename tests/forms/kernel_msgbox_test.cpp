// Message boxes: what they show, the scripted answers, what goes on while one is up, and the real
// dialog of a program.
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/testing.h"
#include "forms/timer.h"
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;

namespace {
struct KernelMsgBox : ::testing::Test {
    ft::Session session;
    void SetUp() override { app().setTitle(u"KORMILAN5"_qs); }
    void TearDown() override { app().setTitle({}); }
};

class Window : public Form {
  public:
    Window() {
        B.Move(0, 0, 1200, 400);
        B.Click = [this] { ++clicks; };
        T.setInterval(1000);
        T.Timer = [this] { ++ticks; };
    }
    CommandButton B{this};
    Timer T{this};
    int clicks = 0, ticks = 0;
};
} // namespace

TEST_F(KernelMsgBox, RecordsTextTitleIconButtonsAndDefaultAndAnswersAsScripted) {
    const struct {
        const char* text;
        int style;
        const char* title;
        int answer;
        // what the box showed
        const char* shownTitle;
        int buttons, icon, defaultButton;
    } cases[] = {
        // Yes/No, stop icon, second button (No) by default.
        {"Voulez-vous vraiment quitter ?", 276, "KORMILAN", vbNo, "KORMILAN", vbYesNo, vbCritical, 2},
        {"Voulez-vous vraiment quitter ?", 276, "KORMILAN", vbYes, "KORMILAN", vbYesNo, vbCritical, 2},
        {"Mot de passe incorrect.", vbOKOnly + vbExclamation, "Connexion", vbOK, "Connexion", vbOKOnly,
         vbExclamation, 1},
        {"Aucun texte.", vbOKOnly, "", vbOK, "KORMILAN5", vbOKOnly, 0, 1}, // the program's own title
        {"Enregistrer ?", vbYesNoCancel + vbQuestion + vbDefaultButton3, "Contact", vbCancel, "Contact",
         vbYesNoCancel, vbQuestion, 3},
        {"Terminé.", vbOKCancel + vbInformation, "Calculatrice", vbOK, "Calculatrice", vbOKCancel,
         vbInformation, 1},
    };
    for (const auto& c : cases) {
        ft::clearMsgBoxes();
        ft::expectMsgBox(c.answer);
        EXPECT_EQ(MsgBox(QString::fromUtf8(c.text), c.style, QString::fromUtf8(c.title)), c.answer)
            << c.style;
        ASSERT_EQ(ft::msgBoxes().size(), 1u);
        const MsgBoxRecord& r = ft::msgBoxes().front();
        EXPECT_EQ(r.text, QString::fromUtf8(c.text));
        EXPECT_EQ(r.title, QString::fromUtf8(c.shownTitle)) << c.style;
        EXPECT_EQ(r.buttons, c.buttons) << c.style;
        EXPECT_EQ(r.icon, c.icon) << c.style;
        EXPECT_EQ(r.defaultButton, c.defaultButton) << c.style;
        EXPECT_EQ(r.answer, c.answer);
    }
    EXPECT_EQ(vbYes, 6);
    EXPECT_EQ(vbNo, 7);
}

TEST_F(KernelMsgBox, UnexpectedOrWronglyScriptedBoxesFailTheTest) {
    int answer = 0;
    // Nobody expected it: the test fails, the box gives its default button's answer.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(u"Surprise"_qs, 276), "unexpected message box \"Surprise\"");
    EXPECT_EQ(answer, vbNo);
    // An answer the box has no button for.
    ft::expectMsgBox(vbYes);
    EXPECT_NONFATAL_FAILURE(MsgBox(u"OK seulement"_qs), "cannot answer 6");
    EXPECT_EQ(ft::msgBoxes().size(), 2u);
}

TEST(KernelMsgBoxSession, AnExpectedBoxThatNeverCameFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ft::Session s;
            ft::expectMsgBox(vbOK);
        },
        "1 expected message box(es) never shown");
}

TEST_F(KernelMsgBox, WhileABoxIsUpTimersTickScheduledActionsRunAndNoWindowTakesInput) {
    auto& w = form<Window>();
    w.Show();
    w.T.setEnabled(true);
    QStringList log;
    ft::at(2, [&] {
        log << u"scheduled"_qs;
        ft::click(w.B); // the box is modal for the whole program
        ft::closeBox(w);
    });
    ft::expectMsgBox(vbYes, 5);
    const double t0 = Monotonic();
    EXPECT_EQ(MsgBox(u"Continuer ?"_qs, vbYesNo + vbQuestion), vbYes);
    EXPECT_DOUBLE_EQ(Monotonic() - t0, 5);
    EXPECT_EQ(log, QStringList{u"scheduled"_qs});
    EXPECT_EQ(w.ticks, 5);
    EXPECT_EQ(w.clicks, 0);
    EXPECT_TRUE(w.isVisible());
    ft::click(w.B); // input comes back once it is answered
    EXPECT_EQ(w.clicks, 1);
}

TEST_F(KernelMsgBox, ABoxShownByATimerWhileAnotherIsUpComesAfterItAndUnwindsFirst) {
    Timer t;
    t.setInterval(1000);
    t.Timer = [&] {
        t.setEnabled(false);
        MsgBox(u"Temps écoulé"_qs, vbOKOnly + vbExclamation);
    };
    ft::expectMsgBox(vbNo, 3);
    ft::expectMsgBox(vbOK, 1);
    const double t0 = Monotonic();
    EXPECT_EQ(MsgBox(u"Première"_qs, vbYesNo), vbNo);
    // The second box came at 1 s and was answered at 2 s, inside the first one's 3 s.
    EXPECT_DOUBLE_EQ(Monotonic() - t0, 3);
    ASSERT_EQ(ft::msgBoxes().size(), 2u);
    EXPECT_EQ(ft::msgBoxes()[0].text, u"Première"_qs);
    EXPECT_EQ(ft::msgBoxes()[1].text, u"Temps écoulé"_qs);
}

// Outside a test session a program gets a real modal dialog. The checks run inside it, from the
// event loop it turns, and then answer it as a user would.
TEST(KernelMsgBoxReal, ARealModalDialogWithFrenchButtons) {
    ASSERT_FALSE(ft::active());
    app().setTitle(u"VESTRAMO"_qs);
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString byDefault;
        bool modal = false;
    };
    // Reads the box up now, then presses `key` in it.
    auto answerWith = [](Seen& seen, Qt::Key key) {
        QTimer::singleShot(0, qApp, [&seen, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            if (box->defaultButton()) seen.byDefault = box->defaultButton()->text();
            seen.modal = box->isModal();
            QTest::keyClick(box, key);
        });
        // Never hang the test run if no box came up or the key did not close it.
        QTimer::singleShot(5000, qApp, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
    };

    Seen yesNo;
    answerWith(yesNo, Qt::Key_Return);
    EXPECT_EQ(MsgBox(u"Ligne un\r\nLigne deux\rLigne trois"_qs, 276, u"KORMILAN"_qs), vbNo);
    EXPECT_EQ(yesNo.title, u"KORMILAN"_qs);
    EXPECT_EQ(yesNo.text, u"Ligne un\nLigne deux\nLigne trois"_qs);
    EXPECT_EQ(yesNo.icon, QMessageBox::Critical);
    EXPECT_EQ(yesNo.buttons, (QStringList{u"Oui"_qs, u"Non"_qs}));
    EXPECT_EQ(yesNo.byDefault, u"Non"_qs); // Enter takes the second button
    EXPECT_TRUE(yesNo.modal);

    Seen okCancel;
    answerWith(okCancel, Qt::Key_Escape);
    EXPECT_EQ(MsgBox(u"Imprimer ?"_qs, vbOKCancel + vbExclamation), vbCancel);
    EXPECT_EQ(okCancel.title, u"VESTRAMO"_qs); // the program's own title
    EXPECT_EQ(okCancel.icon, QMessageBox::Warning);
    EXPECT_EQ(okCancel.buttons, (QStringList{u"OK"_qs, u"Annuler"_qs}));
    EXPECT_EQ(okCancel.byDefault, u"OK"_qs);

    Seen ok;
    answerWith(ok, Qt::Key_Escape);
    EXPECT_EQ(MsgBox(u"Impossible d'imprimer la feuille."_qs), vbOK); // Esc in an OK box answers OK
    EXPECT_EQ(ok.icon, QMessageBox::NoIcon);
    EXPECT_EQ(ok.buttons, QStringList{u"OK"_qs});
    app().setTitle({});
}

// Three-button boxes: the buttons left to right in the platform's order, and Enter answers the
// default one by its place.
TEST(KernelMsgBoxReal, ThreeButtonBoxesKeepTheirButtonOrder) {
    ASSERT_FALSE(ft::active());
    const struct {
        int style;
        QStringList shown;
        int enterAnswer;
    } cases[] = {
        {vbYesNoCancel, {u"Oui"_qs, u"Non"_qs, u"Annuler"_qs}, vbYes},
        {vbYesNoCancel + vbDefaultButton2, {u"Oui"_qs, u"Non"_qs, u"Annuler"_qs}, vbNo},
        {vbYesNoCancel + vbDefaultButton3, {u"Oui"_qs, u"Non"_qs, u"Annuler"_qs}, vbCancel},
        {vbAbortRetryIgnore, {u"Abandonner"_qs, u"Réessayer"_qs, u"Ignorer"_qs}, vbAbort},
        {vbAbortRetryIgnore + vbDefaultButton2, {u"Abandonner"_qs, u"Réessayer"_qs, u"Ignorer"_qs}, vbRetry},
        {vbAbortRetryIgnore + vbDefaultButton3, {u"Abandonner"_qs, u"Réessayer"_qs, u"Ignorer"_qs}, vbIgnore},
    };
    for (const auto& c : cases) {
        QStringList shown;
        QTimer::singleShot(0, qApp, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QList<QAbstractButton*> buttons = box->buttons();
            std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
                return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
            });
            for (QAbstractButton* b : buttons)
                shown << b->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTimer::singleShot(5000, qApp, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        EXPECT_EQ(MsgBox(u"Enregistrer les modifications ?"_qs, c.style), c.enterAnswer) << c.style;
        EXPECT_EQ(shown, c.shown) << c.style;
    }
}

// The window manager sizes a box's caption bar to the box: a long title over a short text must
// still show whole, in the bold caption font, beside the close box.
TEST(KernelMsgBoxReal, ABoxIsWideEnoughForItsWholeTitle) {
    ASSERT_FALSE(ft::active());
    const QString title = u"Suppression définitive du groupe de stagiaires et de tous ses résultats"_qs;
    int width = 0, titleWidth = 0;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QFont caption = box->font();
        caption.setBold(true);
        titleWidth = QFontMetrics(caption).horizontalAdvance(title);
        width = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTimer::singleShot(5000, qApp, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    MsgBox(u"Sûr ?"_qs, vbOKOnly, title);
    ASSERT_GT(titleWidth, 0) << "no box came up";
    const int closeBox = 24; // the caption bar's close button and its margins, at the least
    EXPECT_GE(width, titleWidth + closeBox);
}

// A box asks the window manager for its title and close box only, owned or not (the refusal to start
// a module comes before any window of it): minimised, nothing would bring it back.
TEST(KernelMsgBoxReal, ABoxHasNoMinimiseOrMaximiseButton) {
    ASSERT_FALSE(ft::active());
    Qt::WindowFlags flags;
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = true;
        flags = box->windowFlags();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTimer::singleShot(5000, qApp, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    MsgBox(u"Impossible de démarrer."_qs);
    ASSERT_TRUE(seen) << "no box came up";
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}
