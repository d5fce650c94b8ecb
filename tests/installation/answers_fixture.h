// What an answer in a question or switch window shows, read as the trainee sees it: the main
// window's face, the answer box and its text (closed once read), the running points' change and
// the sounds played. The module runs in training.
#pragma once

#include "installation_fixture.h"

#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"

#include <array>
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

struct AnswersTest : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }

    QString face() {
        auto& m = main();
        return m.ImRire.Visible()     ? QStringLiteral("rire")
               : m.ImSourir.Visible() ? QStringLiteral("sourire")
               : m.ImTriste.Visible() ? QStringLiteral("triste")
                                      : QString();
    }
    bool messageOuvert() {
        return forms::exists<installation::Message>() && forms::form<installation::Message>().Visible();
    }

    // Ticks the boxes (1 to 5; a box twice: ticked then unticked) and presses `ok`; the answer box,
    // when it comes, is read and closed.
    Verdict repondreSur(const std::array<forms::CheckBox*, 5>& cases, forms::CommandButton& ok,
                        const std::vector<int>& boites) {
        Verdict v;
        const qint16 avant = e().PointsActuels;
        const auto sons = ft::played().size();
        for (int n : boites)
            ft::click(*cases[static_cast<std::size_t>(n - 1)]);
        ft::at(0.01, [&] {
            v.face = face();
            if (messageOuvert()) {
                v.boite = true;
                v.texte = forms::form<installation::Message>().Label1.Caption();
                ft::click(forms::form<installation::Message>().B_OK);
            }
        });
        ft::click(ok);
        v.points = static_cast<qint16>(e().PointsActuels - avant);
        v.sons = ft::played().mid(static_cast<qsizetype>(sons));
        return v;
    }
};
