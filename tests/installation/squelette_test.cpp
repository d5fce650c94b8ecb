// The exercise new exercises are copied from does what its comments promise: a step scores once,
// shows its face, its answer box and the score, holds off OK and the close box, and stops as soon as
// its window is closed during a wait.
#include "installation_fixture.h"

#include "installation/frame/message.h"
#include "installation/skeleton/squelette.h"

using installation::skeleton::Squelette;

namespace {

struct SqueletteTest : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    Squelette& w() { return forms::form<Squelette>(); }
    QString face() {
        return main().ImRire.Visible()     ? QStringLiteral("rire")
               : main().ImTriste.Visible() ? QStringLiteral("triste")
                                           : QString();
    }
};

TEST_F(SqueletteTest, EachAnswerIsScoredOnceWithItsFaceSoundAndAnswerBox) {
    run([&] {
        w().Show();
        EXPECT_FALSE(main().Enabled());
        ft::click(w().Check1);
        QString vu;
        ft::at(0.5, [&] { vu = face(); });
        ft::click(w().B_OK);
        EXPECT_EQ(vu, QStringLiteral("rire"));
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_EQ(main().Label5.Caption(), QStringLiteral("10"));
        EXPECT_TRUE(ft::played().last().endsWith(QStringLiteral("SonMM.wav")));
        EXPECT_EQ(w().question(), 2);
        EXPECT_EQ(w().Check1.Value(), 0);

        // Wrong: a point off, the expected answer in the answer box, the other sound.
        ft::click(w().Check1);
        QString boite;
        ft::at(0.5, [&] {
            boite = forms::form<installation::Message>().Label1.Caption();
            ft::click(forms::form<installation::Message>().B_OK);
        });
        ft::click(w().B_OK);
        EXPECT_EQ(boite, QStringLiteral("Non, il rejette la chaleur."));
        EXPECT_EQ(e().PointsActuels, 9);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 20);
        EXPECT_TRUE(ft::played().last().endsWith(QStringLiteral("SonMCM.wav")));
        EXPECT_EQ(w().question(), 3);
        EXPECT_FALSE(w().B_OK.Enabled());
        ft::closeBox(w());
        EXPECT_TRUE(main().Enabled());
    });
}

// During a step OK does nothing and the close box waits for the step's end.
TEST_F(SqueletteTest, AStepHoldsOffOkAndTheCloseBox) {
    run([&] {
        w().Show();
        ft::click(w().Check1);
        ft::at(1.5, [&] {
            ft::click(w().B_OK);
            ft::closeBox(w());
            EXPECT_TRUE(w().Loaded());
        });
        ft::click(w().B_OK);
        EXPECT_FALSE(w().Loaded());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
    });
}

// Closed by another window in the middle of the step's wait: the wait ends there, and nothing more
// is scored, shown or written.
TEST_F(SqueletteTest, AWindowClosedDuringAWaitEndsItsStepThere) {
    run([&] {
        w().Show();
        ft::click(w().Check1);
        double fermee = -1;
        ft::at(1.5, [&] {
            w().Unload();
            fermee = forms::clock().Monotonic();
        });
        const double debut = forms::clock().Monotonic();
        ft::click(w().B_OK);
        EXPECT_NEAR(forms::clock().Monotonic() - debut, 1.5, 0.01);
        EXPECT_GE(fermee, 0);
        EXPECT_EQ(w().question(), 1);
        const QString label = w().Label1.Caption();
        const auto sons = ft::played().size();
        ft::advance(30);
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_EQ(w().Label1.Caption(), label);
        EXPECT_EQ(ft::played().size(), sons);
        EXPECT_TRUE(main().Enabled());
    });
}

} // namespace
