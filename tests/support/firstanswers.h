// The first answer of a run in two modules, given as a trainee who knows it: the roads that need a
// scored run before they cut, end or save it start from these.
#pragma once

#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/paluvem.h"

#include <QTest>

namespace road {

// The solenoid valve's first question answered right (its fourth box): 10 of 10, the second
// question waiting.
inline void answerSolenoidValve(installation::Vestramo& main) {
    namespace ft = forms::testing;
    ft::fixRandom({0.1, 0.1, 0.1, 0.1});
    ft::click(main.ImClicVem);
    auto& q = forms::form<installation::PaluVem>();
    ft::click(*q.cases()[3]);
    ft::click(q.B_OK);
}

// The rest of the solenoid valve's run after its first answer: two more right and a wrong fourth
// one (29 of 40), its message acknowledged, "&Suite" and the module's close.
inline void finishSolenoidValve(installation::Vestramo& main) {
    namespace ft = forms::testing;
    auto& q = forms::form<installation::PaluVem>();
    const auto box = [&](int n) {
        ft::click(*q.cases()[static_cast<std::size_t>(n - 1)]);
        ft::click(q.B_OK);
    };
    box(2);
    box(3);
    ft::at(0.5, [] {
        auto& m = forms::form<installation::Message>();
        if (m.Visible()) ft::click(m.B_OK);
    });
    box(1);
    ft::click(q.B_Suite);
    ft::click(main.B_Fermer);
}

// The air-conditioning circuit's first measurement read right (the elementary circuit taken as
// done): 10 of 10, its verdict's pause past. The basics module's main window is shown.
inline void answerFirstMeasurement() {
    namespace ft = forms::testing;
    basics::etat().EtapeExercice = 1;
    basics::ModGene::ActiverSuite();
    ft::fixRandom({0.55});
    QTest::mouseClick(ft::widget(forms::form<basics::KMgene>().Toolbar1.Buttons(QLatin1String("SUITE"))),
                      Qt::LeftButton);
    auto& clim = forms::form<basics::CirClim>();
    for (int i = 0; i < 400 && clim.attente() != basics::CirClim::Attente::Posee; ++i)
        ft::advance(0.05);
    if (clim.attente() != basics::CirClim::Attente::Posee) {
        ft::fail(QStringLiteral("the air-conditioning circuit's first measurement was never asked"));
        return;
    }
    const int n = basics::etat().TypeQuestion;
    ft::type(clim.Reponse(n), QString::number(basics::CirClim::Attendue(n)));
    ft::key(clim.Reponse(n), 13);
    ft::advance(2);
}

} // namespace road
