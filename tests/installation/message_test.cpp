// The answer box: the windows it holds while it is open, and when the window that showed it goes on.
#include "installation_fixture.h"

#include "installation/frame/message.h"
#include "installation/questions/paluboutantcoup.h"
#include "installation/questions/paluvem.h"

using installation::Message;

namespace {

struct AnswerBox : InstallationTest {
    // The solenoid valve's questions, open, show the box from a handler.
    installation::PaluVem& questions() {
        auto& q = forms::form<installation::PaluVem>();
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
    EXPECT_FALSE(forms::exists<installation::PaluBoutAntCoup>());
}

TEST_F(AnswerBox, ClosesItselfAfter25SecondsEvenAcrossMidnight) {
    ft::Session late(23 * 3600 + 59 * 60 + 50);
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

} // namespace
