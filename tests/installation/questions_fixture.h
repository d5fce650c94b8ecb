// The question windows driven as the trainee drives them: the module runs in training, the
// component is clicked on the installation picture, boxes are ticked and OK pressed, and what the
// main window and the answer box showed for each answer is read back.
#pragma once

#include "installation_fixture.h"

#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/formulairequestions.h"

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// What one answer showed.
struct Verdict {
    QString face;       // "rire", "sourire", "triste" or ""
    bool boite = false; // the answer box came up
    QString texte;      // its text
    qint16 points = 0;  // the running points' change
    QStringList sons;   // sounds played
};

// The draw that gives variant v of n.
inline double variante(int v, int n = 3) {
    return (v - 1 + 0.5) / n;
}

struct QuestionsTest : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }

    // Runs the module and clicks the hot spot once its window is up; `script` then acts.
    void ouvrir(forms::Image installation::Vestramo::*pointChaud, const std::function<void()>& script) {
        run([&] {
            ft::click(main().*pointChaud);
            script();
            // Whatever window is still open closes, so that the main window can close; a window
            // that opens another as it closes has that one closed in the next round.
            for (int tour = 0, ferme = 1; ferme && tour < 5; ++tour) {
                ferme = 0;
                for (forms::Form* f : forms::allForms())
                    if (f != &main() && f->Loaded() && f->Visible() && !forms::Ended()) {
                        ft::closeBox(*f);
                        ferme = 1;
                    }
            }
        });
    }

    // Ticks the boxes (1 to 5) and presses OK; the answer box, when it comes, is read and closed.
    Verdict repondre(installation::FormulaireQuestions& w, std::vector<int> boites) {
        Verdict v;
        const qint16 avant = e().PointsActuels;
        const auto sons = ft::played().size();
        for (int n : boites)
            ft::click(*w.cases()[static_cast<std::size_t>(n - 1)]);
        ft::at(0.01, [&] {
            auto& m = main();
            v.face = m.ImRire.Visible()     ? QStringLiteral("rire")
                     : m.ImSourir.Visible() ? QStringLiteral("sourire")
                     : m.ImTriste.Visible() ? QStringLiteral("triste")
                                            : QString();
            if (forms::exists<installation::Message>() && forms::form<installation::Message>().Visible()) {
                v.boite = true;
                v.texte = forms::form<installation::Message>().Label1.Caption();
                ft::click(forms::form<installation::Message>().B_OK);
            }
        });
        ft::click(w.B_OK);
        v.points = static_cast<qint16>(e().PointsActuels - avant);
        v.sons = ft::played().mid(static_cast<qsizetype>(sons));
        return v;
    }
    // The boxes' captions, top to bottom.
    static QStringList legendes(installation::FormulaireQuestions& w) {
        QStringList r;
        for (auto* c : w.cases())
            r << c->Caption();
        return r;
    }
};
