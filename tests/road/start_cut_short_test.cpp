// A start that does not happen hands nobody over. The launcher writes the hand-over record, then
// waits two seconds before it starts the module; a log-in cancelled during that wait, or a launcher
// ended during it (its close box, "Quitter", the logout's signal, the session manager's order to
// leave), starts nothing, and the record is put back as it was before the start, byte for byte, the
// group name that the log-in's lookup wrote included: a module started by hand later must not take
// the launch for an evaluation of the trainee, nor run into another group's record.
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "common/handover.h"
#include "forms/msgbox.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "support/launcherroad.h"
#include "support/programroad.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

struct StartCutShort : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("VESTRAMO"); }
    void resetModule() override { installation::reinitialiserEtat(); }
};

launcher::Bienvenue& launcherWindow() {
    return forms::form<launcher::Bienvenue>();
}
launcher::Login& login() {
    return forms::form<launcher::Login>();
}
// Léa Bonnet's name and code typed into the log-in.
void typeLea() {
    login().txtUserName.SetFocus();
    ft::type(login().txtUserName, QStringLiteral("Léa Bonnet"));
    ft::key(login().txtUserName, 9);
    ft::type(login().txtPassword, QStringLiteral("789"));
}

TEST_F(StartCutShort, PutsTheHandOverRecordBackAsItWas) {
    const struct {
        const char* name;
        bool loggedIn; // the trainee logged in before: the evaluation starts from the menu, no log-in
        double after;  // seconds after the log-in's OK or the menu
        bool ends;     // the launcher ends
        std::function<void()> action;
    } cases[] = {
        {"Escape in the log-in", false, 0.4, false, [] { ft::key(login().txtPassword, 27); }},
        {"Annuler of the log-in", false, 1.5, false, [] { ft::click(login().cmdCancel); }},
        {"the logout's signal", false, 0.01, true, [] { std::raise(SIGTERM); }},
        {"the session manager's order to leave", false, 0.01, true,
         [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         }},
        {"the main window's close box", true, 1.0, true, [] { ft::closeBox(launcherWindow()); }},
        {"Quitter", true, 1.0, true,
         [] {
             ft::expectMsgBox(forms::vbYes);
             ft::choose(launcherWindow().MenuQuitter);
         }},
    };
    // The record names the trainee of an earlier start, whose module has taken its launch.
    common::FichePilote earlier = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
    earlier.Lancement = 0;
    earlier.NumUtilisateur = 1;
    earlier.NomGroupe = common::fitted(QStringLiteral("GROUPE1.KM4"), common::FichePilote::kGroupNameWidth);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("pilote.kor"), earlier.toBytes());
        QByteArray before;
        common::FichePilote during;
        program(QStringLiteral("KORMILAN5"), [&] {
            forms::closeAtSessionEnd(); // as the program's start does
            auto& w = road::showLauncher();
            // Before the start: a log-in that opens no module writes its trainee and group for good.
            if (c.loggedIn) {
                ft::choose(w.MenuGestionNouvelUtilisateur);
                typeLea();
                ft::click(login().cmdOK);
            }
            before = readFile(QStringLiteral("pilote.kor"));
            if (!c.loggedIn) {
                ft::choose(w.MenuVestramoEvaluation);
                typeLea();
            }
            ft::at(c.after, [&] {
                during = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
                // Another folder current meanwhile, as a file dialog leaves it: the record put
                // back is the program folder's.
                QDir::setCurrent(QDir::tempPath());
                c.action();
            });
            if (c.loggedIn)
                ft::choose(w.MenuVestramoEvaluation);
            else
                ft::click(login().cmdOK);
            ft::advance(3);
            EXPECT_TRUE(ft::started().isEmpty());
            EXPECT_EQ(ft::ended(), c.ends);
        });
        // The start was under way: the launch for trainee 3 of the demo group was on file.
        EXPECT_EQ(during.Lancement, 1);
        EXPECT_EQ(during.NumUtilisateur, 3);
        EXPECT_EQ(during.groupName(), QStringLiteral("DEMO.KM4"));
        EXPECT_EQ(common::FichePilote::fromBytes(before).groupName(),
                  c.loggedIn ? QStringLiteral("DEMO.KM4") : QStringLiteral("GROUPE1.KM4"));
        EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), before);
        EXPECT_FALSE(common::takeHandOver(QStringLiteral("VESTRAMO"), true).launched);
    }
}

// A start hands over the trainee logged in with his own group, whatever group a later lookup left
// on file, and each start ends its wait: the module's evaluation chosen again once it has ended
// starts again.
TEST_F(StartCutShort, EachStartHandsOverTheTraineeLoggedInWithHisGroup) {
    program(QStringLiteral("KORMILAN5"), [&] {
        auto& w = road::showLauncher();
        ft::choose(w.MenuGestionNouvelUtilisateur);
        typeLea();
        ft::click(login().cmdOK);
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            common::FichePilote other =
                common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
            other.NomGroupe =
                common::fitted(QStringLiteral("GROUPE1.KM4"), common::FichePilote::kGroupNameWidth);
            writeFile(QStringLiteral("pilote.kor"), other.toBytes());
            common::FichePilote during;
            ft::at(1.0,
                   [&] { during = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))); });
            ft::choose(w.MenuVestramoEvaluation);
            ft::advance(3);
            EXPECT_EQ(during.Lancement, 1);
            EXPECT_EQ(during.NumUtilisateur, 3);
            EXPECT_EQ(during.groupName(), QStringLiteral("DEMO.KM4"));
            ASSERT_EQ(ft::started().size(), start);
            ft::exitProgram(ft::started().back()); // the module's run ends
        }
    });
}

// A record that was short before the start (a file cut by a crash) is put back short, byte for
// byte, and one that was missing is removed again: the start that did not happen leaves the folder
// as it found it, and says nothing.
TEST_F(StartCutShort, PutsAShortOrMissingRecordBackAsItWas) {
    const QString record = QDir(folder.path()).filePath(QStringLiteral("pilote.kor"));
    const QByteArray whole = readFile(QStringLiteral("pilote.kor"));
    for (const int length : {40, 0}) {
        SCOPED_TRACE(length);
        writeFile(QStringLiteral("pilote.kor"), whole); // the launcher starts on a whole record
        program(QStringLiteral("KORMILAN5"), [&] {
            auto& w = road::showLauncher();
            QFile::remove(record);
            if (length > 0) writeFile(QStringLiteral("pilote.kor"), whole.left(length));
            ft::choose(w.MenuVestramoEvaluation);
            typeLea();
            ft::at(0.4, [&] {
                EXPECT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement,
                          1);
                ft::key(login().txtPassword, 27);
            });
            ft::click(login().cmdOK);
            ft::advance(3);
            EXPECT_TRUE(ft::started().isEmpty());
            EXPECT_TRUE(ft::msgBoxes().empty());
        });
        EXPECT_EQ(QFile::exists(record), length > 0);
        if (length > 0) {
            EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), whole.left(length));
        }
    }
}

// A record that cannot be written back when the log-in is cancelled is told, not passed over: here
// a folder has taken the record's name during the wait.
TEST_F(StartCutShort, ARecordThatCannotBePutBackIsTold) {
    program(QStringLiteral("KORMILAN5"), [&] {
        auto& w = road::showLauncher();
        ft::choose(w.MenuVestramoEvaluation);
        typeLea();
        ft::at(0.4, [&] {
            const QString record = QDir(folder.path()).filePath(QStringLiteral("pilote.kor"));
            QFile::remove(record);
            QDir().mkdir(record);
            ft::expectMsgBox(forms::vbOK);
            ft::key(login().txtPassword, 27);
        });
        ft::click(login().cmdOK);
        ft::advance(3);
        EXPECT_TRUE(ft::started().isEmpty());
        ASSERT_EQ(ft::msgBoxes().size(), 1u);
        EXPECT_EQ(ft::msgBoxes()[0].text, QStringLiteral("Le fichier « pilote.kor » ne peut pas être lu."));
    });
}

} // namespace
