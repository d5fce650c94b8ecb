// The main window: its start from the hand-over record, the toolbar's sequence, FERMER, and the
// results written when it closes.
#include "windows_fixture.h"

#include "basics/accueil.h"
#include "sharedwindows/mm.h"

using namespace basics;
namespace t = forms::testing;

namespace {

using MainWindow = BasicsWindowsTest;

// The group file gets a patched third record, and the window must come up visible, captioned, and
// with its band filled from that record.
TEST_F(MainWindow, StartsMaximisedWithTheTraineesNameAndScore) {
    writeFile("pilote.kor", piloteBytes());
    writeFile("Groupes/TEST.KM4", [] {
        QByteArray g = groupBytes(100, 200, 0.5f, 20, 40);
        // Record n starts at (n - 1) * 302, so 2 * 302 + 3 is offset 3 inside record 3, the record
        // the default hand-over file selects.
        g.replace(2 * 302 + 3, 15, QByteArray::fromHex("4CE96120426F6E6E65742020202020"));
        return g;
    }());
    start();
    auto& w = main();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), QStringLiteral("KORMILAN 4   Circuit frigorifique"));
    EXPECT_DOUBLE_EQ(etat().Echelle, 1.0);
    EXPECT_EQ(panel(4), QStringLiteral("Léa Bonnet     "));
    // Before the first answer, the totals the record holds.
    EXPECT_EQ(panel(6), QStringLiteral("100"));
    // The percent comes from the record's totals, 100 of 200, with a leading space.
    EXPECT_EQ(panel(8), QStringLiteral(" 50 %"));
    EXPECT_EQ(panel(11), QStringLiteral("00"));
    // Thirteen panels are expected, and panel 9 carries a picture.
    EXPECT_EQ(main().StatusBar1.PanelCount(), 13);
    EXPECT_FALSE(main().StatusBar1.Panels(9).Picture().isNull());
    // Expected enabled state of toolbar buttons 1 to 6, read here as enabled[i - 1].
    const bool enabled[] = {true, false, false, false, true, true};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(w.Toolbar1.Buttons(i).Enabled(), enabled[i - 1]) << i;
    EXPECT_TRUE(w.Picture2.Visible());
    EXPECT_TRUE(forms::form<modules::MM>().Loaded()); // the sound window opens with the main window
    EXPECT_FALSE(forms::form<modules::MM>().isVisible());
}

// piloteBytes(1, 0) is a launched run with trainee number 0, which is training; at 12 twips a
// pixel the scale drops to 0.8.
TEST_F(MainWindow, TrainingShowsEntrainementAndOnA120DpiScreenTheScaleIsSmaller) {
    forms::screen().setTwipsPerPixel(12);
    writeFile("pilote.kor", piloteBytes(1, 0));
    start();
    EXPECT_EQ(panel(4), QStringLiteral("Entraînement"));
    EXPECT_DOUBLE_EQ(etat().Echelle, 0.8);
    EXPECT_EQ(panel(6), QStringLiteral("0"));
}

// A launch flag of 0 means the module was not started from the launcher: only the refusal box
// shows, the run ends, and the hand-over file stays byte for byte as written.
TEST_F(MainWindow, StartedByHandOnlyTheRefusalShows) {
    writeFile("pilote.kor", piloteBytes(0));
    t::expectMsgBox(forms::vbOK);
    start();
    EXPECT_TRUE(t::ended());
    EXPECT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(readFile("pilote.kor"), piloteBytes(0));
}

// Answering No must record the choice and leave the main window and SUITE as they were; the box is
// Yes/No and critical, with the second button, No, as the default.
TEST_F(MainWindow, FermerAnsweredNoLeavesSuiteAsItWas) {
    writeFile("pilote.kor", piloteBytes(1, 0));
    start();
    t::expectMsgBox(forms::vbNo);
    pressButton("FERMER");
    const auto& box = t::msgBoxes().at(0);
    EXPECT_EQ(box.text, QStringLiteral("Souhaitez-vous FERMER ?"));
    EXPECT_EQ(box.title, QStringLiteral("KORMILAN"));
    EXPECT_EQ(box.buttons, forms::vbYesNo);
    EXPECT_EQ(box.icon, forms::vbCritical);
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(etat().MsgChoix, QStringLiteral("Non"));
    EXPECT_FALSE(button("SUITE").Enabled());
    EXPECT_TRUE(main().isVisible());

    // During the exercise too: SUITE stays disabled, so the circuit cannot be skipped.
    openExercise();
    t::expectMsgBox(forms::vbNo);
    pressButton("FERMER");
    EXPECT_FALSE(button("SUITE").Enabled());
    EXPECT_TRUE(circuit().isVisible());
}

// FERMER answered Yes and the window's close box must save the same way; each pass gets fresh
// files, a fresh Session and reset state, so the first pass's ending does not leak into the
// second.
TEST_F(MainWindow, FermerAnsweredYesOrTheCloseBoxWritesTheResultsAndEnds) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "FERMER");
        writeFile("pilote.kor", piloteBytes());
        writeFile("Groupes/TEST.KM4", groupBytes(100, 200, 0.5f, 20, 40));
        {
            t::Session s;
            reinitialiserEtat();
            start();
            // One answer worth 10 that earns 10, counted before the exit so that there is a run
            // pair to write.
            etat().PointsPossibles = 10;
            etat().PointsGagnes = 10;
            ModGene::CompterPoints();
            if (closeBox) {
                t::closeBox(main());
            } else {
                t::expectMsgBox(forms::vbYes);
                pressButton("FERMER");
            }
            EXPECT_TRUE(t::ended());
        }
        const QByteArray rec = record(readFile("Groupes/TEST.KM4"), 3);
        EXPECT_EQ(bytes::get16(rec, kPointsPalundre), 10);
        // 90 = 100 - 20 + 10: the record's previous Palundre pair of 20 points is replaced by the
        // run's 10.
        EXPECT_EQ(bytes::get16(rec, kTotalPoints), 90);
        // The launch flag at offset 0 reads back cleared.
        EXPECT_EQ(bytes::get16(readFile("pilote.kor"), 0), 0);
    }
}

TEST_F(MainWindow, ExercicesOpensTheCircuitOnceAndHidesTheTitle) {
    writeFile("pilote.kor", piloteBytes(1, 0));
    start();
    pressButton("EXERCICES");
    EXPECT_TRUE(circuit().isVisible());
    EXPECT_FALSE(button("EXERCICES").Enabled());
    EXPECT_FALSE(main().Picture1.Visible());
    EXPECT_EQ(etat().CirElemOuvert, Vrai);
    // Opening the circuit also sets the hand-over's BipCoupe flag.
    EXPECT_EQ(etat().Pilote.BipCoupe, Vrai);
}

TEST_F(MainWindow, TheAboutBoxDisablesTheCircuitWhileItIsOpen) {
    writeFile("pilote.kor", piloteBytes(1, 0));
    start();
    pressButton("KORMILAN");
    auto& about = forms::form<Accueil>();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.lblVersion.Caption(), QStringLiteral("Version 2.0.52"));
    EXPECT_EQ(about.lblProductName.Caption(), QStringLiteral("PALUNDRE"));
    EXPECT_FALSE(main().Picture1.Visible());
    // EXERCICES closes it first.
    pressButton("EXERCICES");
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(circuit().Enabled());

    // With the circuit open, the about box disables it rather than hiding it, and its timer still
    // advances CompteurTrajet over 0.5 s.
    pressButton("KORMILAN");
    EXPECT_FALSE(circuit().Enabled());
    const int before = circuit().CompteurTrajet();
    t::advance(0.5);
    EXPECT_NE(circuit().CompteurTrajet(), before); // its timer goes on
    // OK re-enables the circuit, and the title picture stays hidden because the circuit is still
    // up.
    t::click(about.B_OK);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(circuit().Enabled());
    EXPECT_FALSE(main().Picture1.Visible());
}

} // namespace
