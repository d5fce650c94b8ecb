// The answer box: the windows it holds while it is open, and when the window that showed it goes on.
#include "installation_fixture.h"

#include "installation/frame/message.h"

using installation::Fenetre;
using installation::Message;

namespace {

struct AnswerBox : InstallationTest {
    // The solenoid valve's questions, open, show the box from a handler.
    StandIn<1>& questions() {
        installation::brancher(Fenetre::PaluVem, installation::acces<StandIn<1>>());
        auto& q = forms::form<StandIn<1>>();
        q.flag = &e().PaluVemOuvert;
        q.Show();
        return q;
    }
    // Shows the box as a window does and says how long the show held its caller.
    double show(const QString& text) {
        e().TexteReponse = text;
        const double start = forms::Monotonic();
        forms::form<Message>().Show();
        return forms::Monotonic() - start;
    }
};

TEST_F(AnswerBox, HoldsTheOpenWindowsUntilOk) {
    auto& q = questions();
    // Another component window, not open, is neither created nor touched.
    installation::brancher(Fenetre::PaluBoutAntCoup, installation::acces<StandIn<2>>());
    ft::at(3, [&] {
        auto& m = forms::form<Message>();
        EXPECT_TRUE(m.Visible());
        EXPECT_EQ(m.Label1.Caption(), QStringLiteral("La bonne réponse"));
        EXPECT_FALSE(q.Enabled());
        EXPECT_EQ(e().MessageOuvert, 1);
        e().TexteReponse = QStringLiteral("changed");
        ft::click(m.B_OK);
    });
    const int beeps = ft::beeps();
    EXPECT_DOUBLE_EQ(show(QStringLiteral("La bonne réponse")), 3.0);
    EXPECT_EQ(ft::beeps(), beeps + 1);
    EXPECT_TRUE(q.Enabled());
    EXPECT_EQ(e().MessageOuvert, 0);
    EXPECT_FALSE(forms::form<Message>().Visible());
    EXPECT_FALSE(forms::exists<StandIn<2>>());
}

TEST_F(AnswerBox, ClosesItselfAfter25SecondsEvenAcrossMidnight) {
    ft::Session late(23 * 3600 + 59 * 60 + 50);
    installation::reinitialiserFenetres();
    auto& q = questions();
    e().SonCoupe = -1;
    const int beeps = ft::beeps();
    EXPECT_DOUBLE_EQ(show(QStringLiteral("x")), Message::kAttente);
    EXPECT_EQ(forms::Now().time(), QTime(0, 0, 15));
    EXPECT_EQ(ft::beeps(), beeps); // the sound is off
    EXPECT_TRUE(q.Enabled());
    EXPECT_EQ(e().MessageOuvert, 0);
}

// Its close box acts as OK: the caller goes on at once, not 25 seconds later with its controls
// already given back.
TEST_F(AnswerBox, CloseBoxActsAsOk) {
    auto& q = questions();
    ft::at(2, [&] { ft::closeBox(forms::form<Message>()); });
    EXPECT_DOUBLE_EQ(show(QStringLiteral("x")), 2.0);
    EXPECT_TRUE(q.Enabled());
    // Shown again, it waits again.
    ft::at(4, [&] { ft::click(forms::form<Message>().B_OK); });
    EXPECT_DOUBLE_EQ(show(QStringLiteral("y")), 4.0);
}

TEST_F(AnswerBox, HoldsTheAccumulatorCalculationAndTheLowPressureQuestions) {
    installation::brancher(Fenetre::PaluBouAntCoup2, installation::acces<StandIn<3>>());
    installation::brancher(Fenetre::CfPreSecBP, installation::acces<StandIn<4>>());
    auto& calc = forms::form<StandIn<3>>();
    calc.flag = &e().PaluBouAntCoup2Ouvert;
    calc.value = -1;
    calc.Show();
    auto& bp = forms::form<StandIn<4>>();
    bp.flag = &e().CfPreSecBPOuvert;
    bp.Show();
    ft::at(1, [&] {
        EXPECT_FALSE(calc.Enabled());
        EXPECT_FALSE(bp.Enabled());
        ft::click(forms::form<Message>().B_OK);
    });
    show(QStringLiteral("x"));
    EXPECT_TRUE(calc.Enabled());
    EXPECT_TRUE(bp.Enabled());
}

} // namespace
