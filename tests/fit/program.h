// The texts-fit check's fixture: one program on a copy of the built program folder, at one scale,
// and the ways to drive its windows through their states while every text shown is looked at.
#pragma once

#include "common/fichepilote.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "support/programcopy.h"

#include <QMap>
#include <QRect>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace fit {

namespace ft = forms::testing;

// A box as the check's reports write it: "(left, top, width x height)", in pixels.
inline QString boxText(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// What a user sees cut on the windows shown now, one line per text: "window.control: text (reason)".
QStringList misfits();

// One program on a copy of the built program folder, at one scale.
class Program : public ::testing::TestWithParam<int>, public ProgramCopy {
  protected:
    void SetUp() override {
        ASSERT_TRUE(copy());
        forms::screen().setTwipsPerPixel(GetParam());
        if (GetParam() == 12) forms::screen().setSizePixels(1280, 1024);
        forms::app().setPath(folder.path());
        common::setProgramFolder(folder.path());
        // Message boxes are not what this test looks at: each is answered with its default.
        ft::setFailureReporter([](const QString& m) {
            if (!m.startsWith(QStringLiteral("unexpected message box"))) ADD_FAILURE() << m.toStdString();
        });
    }
    std::optional<forms::RunLock> launcher; // the launcher that wrote the hand-over, running beside
    void TearDown() override {
        ft::setFailureReporter([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    }
    // The hand-over record of a training start.
    void handOver() {
        common::FichePilote p;
        p.Lancement = 1;
        p.NumUtilisateur = 0;
        p.NomGroupe = QStringLiteral("DEMO.KM4").leftJustified(15, u' ', true);
        p.Reserve2 = forms::app().Title().leftJustified(15, u' '); // the module whose title is set
        writeFile(QStringLiteral("pilote.kor"), p.toBytes());
        if (!launcher) launcher = launcherRuns();
    }
    // A module started for a trainee's training: its title, its state reset, the hand-over record
    // written and its main window shown.
    template <class Main> Main& startModule(const QString& title, void (*reset)()) {
        forms::app().setTitle(title);
        reset();
        handOver();
        auto& main = forms::form<Main>();
        forms::setMainForm(&main);
        main.Show();
        return main;
    }
    // Looks at every window shown now.
    void look(const QString& when) {
        for (const QString& m : misfits())
            if (!seen.contains(m)) seen.insert(m, when);
    }
    // Shows a window, looks at it, closes it.
    template <class T> void open(const QString& when = {}) {
        T& w = forms::form<T>();
        w.Show();
        look(when.isEmpty() ? w.Name() : when);
        if (w.Loaded()) w.Unload();
    }
    // A question window's series with the given variant of every question: at each question the
    // boxes are tried one by one as a trainee who guesses would, then the right ones ticked (or
    // all five, a wrong answer) and OK pressed; each state is looked at.
    template <class T> void serie(int variante, bool juste) {
        ft::fixRandom(std::vector<double>(12, (variante - 0.5) / 3));
        T& w = forms::form<T>();
        const QString nom = w.Name();
        w.Show();
        for (int q = 1; q <= 12 && w.Loaded() && w.Check1.Enabled(); ++q) {
            const QString quand = QStringLiteral("%1 variant %2, question %3").arg(nom).arg(variante).arg(q);
            look(quand);
            std::vector<forms::CheckBox*> cochees;
            for (forms::CheckBox* c : w.cases()) {
                const qint16 avant = installation::etat().PointsGagnes;
                ft::click(*c);
                const bool bonne = installation::etat().PointsGagnes > avant;
                ft::click(*c);
                if (bonne || !juste) cochees.push_back(c);
            }
            for (forms::CheckBox* c : cochees)
                ft::click(*c);
            look(quand + QStringLiteral(", ticked"));
            lookAtTheAnswerBox(quand + QStringLiteral(", being judged"));
            ft::click(w.B_OK);
            look(quand + QStringLiteral(", answered"));
        }
        while (ft::takeFixedRandom()) {
        }
        if (w.Loaded()) w.Unload();
    }
    // Half a second after the answer that follows, looks at the windows (the answer box among them,
    // if it shows) and closes the answer box.
    void lookAtTheAnswerBox(const QString& when) {
        ft::at(0.5, [this, when] {
            look(when);
            if (forms::exists<installation::Message>() && forms::form<installation::Message>().Visible())
                ft::click(forms::form<installation::Message>().B_OK);
        });
    }
    // A training run of the installation module: `run` is called once its main window's load holds
    // the run (the windows are opened while it animates), then the main window is closed.
    void installationRun(const std::function<void(installation::Vestramo&)>& run) {
        forms::app().setTitle(QStringLiteral("VESTRAMO"));
        installation::reinitialiserEtat();
        handOver();
        auto& main = forms::form<installation::Vestramo>();
        forms::setMainForm(&main);
        ft::at(2, [&] {
            run(main);
            if (!forms::Ended() && main.Loaded()) ft::closeBox(main);
        });
        main.Show();
        expectNone();
        installation::reinitialiserEtat();
    }
    void expectNone() {
        QStringList all;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            all << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
        EXPECT_TRUE(all.isEmpty()) << GetParam() << " twips per pixel:\n" << all.join(u'\n').toStdString();
    }

    ft::Session session;
    QMap<QString, QString> seen; // each text cut, and where it was first seen
};

} // namespace fit
