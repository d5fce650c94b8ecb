// The air-conditioning circuit on the virtual clock: its load, the questions in their drawn order
// and places, the judging with its late deductions, the minutes penalties, the end and the
// reminder, the information picture holding questions back, and the thermometer dragged.
#include "circlim_fixture.h"
#include "forms/pictures.h"

#include <QCursor>
#include <QPixmap>
#include <array>

using namespace basics;
namespace t = forms::testing;

namespace {

using AirCond = AirCondTest;

// open(5) feeds 0.55 as the range draw, which picks range 5 for the model and for Label3. Before
// the first question the thermometer's reading stays "00" and Valider stays hidden.
TEST_F(AirCond, SuiteOpensTheRunningAirConditionerOnTheDrawnRange) {
    open(5);
    auto& c = clim();
    EXPECT_TRUE(c.isVisible());
    EXPECT_DOUBLE_EQ(c.Width(), 11987);
    EXPECT_DOUBLE_EQ(c.Height(), 7990);
    EXPECT_EQ(etat().ModeleClim.Gamme, 5);
    EXPECT_EQ(c.Label3.Caption(), QStringLiteral("5"));
    EXPECT_EQ(c.LaConseil.Caption(), Texte(25));
    EXPECT_TRUE(button("AIDE").Enabled());
    EXPECT_FALSE(c.B_Valid.Visible());
    EXPECT_EQ(c.LaTerElec.Caption(), QStringLiteral("00"));
    EXPECT_FALSE(c.Picture().isNull()); // the circuit's picture
    EXPECT_FALSE(c.PiTheEle.Picture().isNull());
    EXPECT_FALSE(forms::exists<CirElem>() && circuit().Loaded());
}

TEST_F(AirCond, QuestionsComeInTheDrawnOrderOnTheirGrid) {
    // Twelve draws for eleven questions. Each number n becomes the draw (n - 1 + 0.5) / 11, so 6
    // gives 0.5, and the repeated 6 is drawn while question 6 is already used.
    open(5, {6, 6, 2, 11, 1, 3, 4, 5, 7, 8, 9, 10});
    auto& c = clim();
    t::advance(0.8);
    EXPECT_FALSE(c.B_Valid.Visible()); // nothing before the first tick of the 850-ms timer
    t::advance(0.1);
    ASSERT_EQ(etat().TypeQuestion, 6);
    EXPECT_TRUE(c.Libelle(6).Visible());
    // The first place on the grid: caption at x 30, answer box at x 2050, and the box sits 10
    // twips higher than its caption (5850 against 5860).
    EXPECT_DOUBLE_EQ(c.Libelle(6).Left(), 30);
    EXPECT_DOUBLE_EQ(c.Libelle(6).Top(), 5860);
    EXPECT_DOUBLE_EQ(c.Reponse(6).Left(), 2050);
    EXPECT_DOUBLE_EQ(c.Reponse(6).Top(), 5850);
    // Valider stands 840 twips right of the waiting box (2050 + 840). The fifth place keeps the
    // same offset (5230 + 840 = 6070).
    EXPECT_DOUBLE_EQ(c.B_Valid.Left(), 2890);
    EXPECT_TRUE(c.B_Valid.Enabled());
    EXPECT_EQ(etat().QuestionEnCours, Vrai);
    answerRight();
    // The second draw of 6 was lost: 2 was drawn third, at 0.9 s.
    untilQuestion();
    EXPECT_EQ(etat().TypeQuestion, 2);
    // The second place is the next row of the first column, 500 twips lower than the first (5850 +
    // 500).
    EXPECT_DOUBLE_EQ(c.Reponse(2).Top(), 6350);
    // Three more right answers take the questions 2, 11 and 1 in turn, so question 3 comes fifth.
    for (int k = 3; k <= 5; ++k) {
        answerRight();
        untilQuestion();
    }
    EXPECT_EQ(etat().TypeQuestion, 3); // fifth place: second column, first row
    EXPECT_DOUBLE_EQ(c.Libelle(3).Left(), 3200);
    EXPECT_DOUBLE_EQ(c.Reponse(3).Left(), 5230);
    EXPECT_DOUBLE_EQ(c.Reponse(3).Top(), 5850);
    EXPECT_DOUBLE_EQ(c.B_Valid.Left(), 6070);
}

// Each question judged against its own temperature: the eleven values of the model's table for a
// range, typed in the order asked, are each worth the full ten points.
struct AirCondValues : AirCondTest {
    // open(gamme) uses the default order 1 to 11, so the n-th question asked is question n and
    // checks valeurs[n - 1]. Each right answer must add exactly 10 points.
    void expectEachRight(int gamme, const std::array<int, 11>& valeurs) {
        open(gamme);
        for (int n = 1; n <= 11; ++n) {
            untilQuestion();
            ASSERT_EQ(etat().TypeQuestion, n);
            const int avant = etat().PointsActuels;
            answer(QString::number(valeurs[n - 1]));
            EXPECT_EQ(etat().PointsActuels, avant + 10) << "range " << gamme << ", question " << n;
        }
    }
};

// At range 5, question 7 expects 16 and question 1 expects 35. The other tests rely on these
// values too.
TEST_F(AirCondValues, RangeFiveRoundsItsHalvesToEven) {
    expectEachRight(5, {35, 42, 40, 46, 111, 50, 16, 5, 8, 11, 25});
}

TEST_F(AirCondValues, RangeEight) {
    expectEachRight(8, {38, 44, 43, 49, 118, 53, 18, 6, 11, 12, 26});
}

TEST_F(AirCond, AnAnswerIsJudgedOnceWithItsColoursAndScored) {
    // Question 7 comes first, then question 1 with a non-number. PossiblePalundre counts 10 per
    // validated question: two questions give 20, whatever the answers were worth.
    open(5, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11});
    auto& c = clim();
    untilQuestion();
    const int avant = etat().PointsActuels;
    answer(QStringLiteral("16")); // blown air at range 5
    EXPECT_EQ(etat().PointsActuels, avant + 10);
    // A right answer turns its box yellow (QBColor 14) and disables the box. A wrong one gets
    // colours 0 and 1 and adds nothing.
    EXPECT_EQ(c.Reponse(7).BackColor(), forms::QBColor(14));
    EXPECT_FALSE(c.Reponse(7).Enabled());
    untilQuestion();
    answer(QStringLiteral("abc"));
    EXPECT_EQ(etat().PointsActuels, avant + 10);
    EXPECT_EQ(c.Reponse(1).BackColor(), forms::QBColor(0));
    EXPECT_EQ(c.Reponse(1).ForeColor(), forms::QBColor(1));
    EXPECT_EQ(etat().Utilisateur.PossiblePalundre, 20);
    EXPECT_EQ(c.ReponsesValidees(), 2);
    t::click(c.B_Valid); // nothing waits: no third validation
    EXPECT_EQ(c.ReponsesValidees(), 2);
}

TEST_F(AirCond, TypedAnswersAreReadLenientlyWithTheDecimalComma) {
    open(5); // blown air 16, outdoor air 35
    struct {
        const char* typed;
        bool right;
    } const rows[] = {{"16", true},     {" 16", true}, {"16.0", true}, {"16,0", true}, {"16.", true},
                      {"16,5", false},  {"", false},   {"abc", false}, {"&H10", true}, {"1.6e1", true},
                      {"1e999", false}, {"16°", true}, {"-16", false}, {"1 6", true},  {"016", true}};
    // Each row goes to Juste for question 7, whose value at range 5 is 16. Spaces, a trailing
    // point, the comma, the exponent form, the &H prefix and a degree sign still read as 16. The
    // values 16.5, -16 and an overflowing 1e999 are judged wrong.
    for (const auto& r : rows)
        EXPECT_EQ(CirClim::Juste(7, QString::fromUtf8(r.typed)), r.right) << r.typed;
}

TEST_F(AirCond, LateAnswersLoseOneThenTwoPointsAndMinutesAfterTheFourthCostAPoint) {
    open(5);
    auto& c = clim();
    untilQuestion();
    const int depart = etat().PointsActuels;
    // untilSecond counts from the whole second the window loaded in. The third minute is reached
    // only after second 181, not at 180.9.
    untilSecond(180.9);
    EXPECT_EQ(c.MinutesEcoulees(), 2);
    untilSecond(181.05);
    EXPECT_EQ(c.MinutesEcoulees(), 3);
    EXPECT_EQ(etat().PointsActuels, depart);
    answerRight();
    // From the third minute a right answer earns 9 points instead of 10. The wrong "0" that
    // follows then costs 1 point (9 → 8).
    EXPECT_EQ(etat().PointsActuels, depart + 9);
    untilQuestion();
    answer(QStringLiteral("0"));
    EXPECT_EQ(etat().PointsActuels, depart + 8);
    untilSecond(240.9);
    EXPECT_EQ(c.MinutesEcoulees(), 3);
    EXPECT_EQ(etat().PointsActuels, depart + 8);
    untilSecond(241.05);
    EXPECT_EQ(c.MinutesEcoulees(), 4);
    // Crossing into the fourth minute takes one point off at once (8 → 7). Answers then earn 8 (7
    // → 15), and the wrong "x" costs 2 (15 → 13).
    EXPECT_EQ(etat().PointsActuels, depart + 7); // the end of the fourth minute
    untilQuestion();
    answerRight();
    EXPECT_EQ(etat().PointsActuels, depart + 15);
    untilQuestion();
    answer(QStringLiteral("x"));
    EXPECT_EQ(etat().PointsActuels, depart + 13);
    untilSecond(300.9);
    EXPECT_EQ(etat().PointsActuels, depart + 13);
    untilSecond(301.05);
    // Each further minute costs one point: 13 → 12 at second 301. Panel 11 shows the minutes
    // elapsed.
    EXPECT_EQ(etat().PointsActuels, depart + 12); // and of the fifth
    EXPECT_EQ(panel(11), QStringLiteral("5"));
}

TEST_F(AirCond, TheEleventhAnswerEndsTheQuestionsAndTheReminderComesOnce) {
    open(5);
    auto& c = clim();
    for (int k = 1; k <= 11; ++k) {
        untilQuestion();
        answerRight();
    }
    EXPECT_FALSE(c.B_Valid.Visible());
    EXPECT_EQ(c.attente(), CirClim::Attente::Finie);
    // Within about 30 ms of the eleventh answer, SUITE is enabled and the exercise moves to step
    // 2.
    t::advance(0.031);
    EXPECT_TRUE(button("SUITE").Enabled());
    EXPECT_EQ(etat().EtapeExercice, 2);
    const QString minutes = panel(11), secondes = panel(13);
    const int points = etat().PointsActuels;
    // The reply to the coming reminder box is queued first. The loop then advances in 10-ms steps
    // for at most 20 s, until a box appears.
    t::expectMsgBox(forms::vbOK);
    const double fin = forms::Monotonic();
    while (t::msgBoxes().empty() && forms::Monotonic() - fin < 20)
        t::advance(0.01);
    // The tenth tick of the 850-ms timer after the end.
    EXPECT_GT(forms::Monotonic() - fin, 9 * 0.85);
    EXPECT_LE(forms::Monotonic() - fin, 10 * 0.85 + 0.02);
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(t::msgBoxes()[0].text, QStringLiteral("Cliquez sur SUITE"));
    // Thirty more seconds bring no second reminder.
    t::advance(30);
    EXPECT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(panel(13), secondes); // the panels keep their last values
    EXPECT_EQ(panel(11), minutes);
    // The minutes clock stopped with the end: left open, the exercise takes no point.
    t::advance(300);
    EXPECT_EQ(etat().PointsActuels, points);
    EXPECT_EQ(c.MinutesEcoulees(), minutes.toInt());
}

TEST_F(AirCond, AWrongCondensingTemperatureShowsItsPictureAndHoldsTheNextQuestion) {
    // Question 6 comes first. At range 5 its value is 50, so "12" is wrong and opens the
    // explanation picture.
    open(5, {6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
    untilQuestion();
    answer(QStringLiteral("12"));
    ASSERT_TRUE(forms::exists<DiapTemEva>() && forms::form<DiapTemEva>().isVisible());
    auto& d = forms::form<DiapTemEva>();
    EXPECT_EQ(d.Caption(), QStringLiteral("   INFORMATION"));
    EXPECT_FALSE(d.Image1.Picture().isNull());
    EXPECT_DOUBLE_EQ(d.Width(), d.Image1.Width() + 90);
    // At 20 s the picture is still up, and no new question has been posed meanwhile.
    t::advance(20);
    EXPECT_NE(clim().attente(), CirClim::Attente::Posee);
    t::advance(5);
    EXPECT_FALSE(d.Loaded()); // 25 s after it opened
    untilQuestion();
    EXPECT_EQ(etat().TypeQuestion, 1);
}

TEST_F(AirCond, AClickOnTheCircuitClosesThePictureAndTheQuestionsGoOn) {
    // The expected value of question 8 is 5 at range 5, so "0" is wrong and opens an explanation.
    // A click on the circuit's window at (6000, 7000) closes it.
    open(5, {8, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11});
    untilQuestion();
    answer(QStringLiteral("0"));
    ASSERT_TRUE(forms::form<DiapTemEva>().Loaded());
    t::clickForm(clim(), 6000, 7000);
    EXPECT_FALSE(forms::form<DiapTemEva>().Loaded());
    untilQuestion();
    EXPECT_EQ(etat().TypeQuestion, 1);
}

TEST_F(AirCond, HelpAskedBeforeAnyQuestionNeverStallsTheSequence) {
    open(5);
    // Help before the first question opens the same picture window. Questions are held back until
    // it closes, about 25 s later.
    pressButton("AIDE");
    ASSERT_TRUE(forms::form<DiapTemEva>().isVisible());
    t::advance(10);
    EXPECT_EQ(clim().attente(), CirClim::Attente::Aucune); // held back while the help is up
    t::advance(15.1);
    EXPECT_FALSE(forms::form<DiapTemEva>().Loaded());
    untilQuestion();
}

TEST_F(AirCond, HelpDuringAQuestionLeavesItWaitingAndOneQuestionAtATime) {
    open(5);
    untilQuestion();
    const int n = etat().TypeQuestion;
    pressButton("AIDE");
    // The second press opens no second picture and poses no extra question: QuestionsPosees stays
    // at 1 through the 26 s.
    pressButton("AIDE"); // again while it is up: nothing more
    t::advance(26);
    EXPECT_FALSE(forms::form<DiapTemEva>().Loaded());
    EXPECT_EQ(etat().TypeQuestion, n);
    EXPECT_EQ(clim().QuestionsPosees(), 1);
    answerRight();
    // Validating the answer clears the help flag AideDemandee.
    EXPECT_EQ(etat().AideDemandee, Faux);
    untilQuestion();
    EXPECT_EQ(clim().QuestionsPosees(), 2);
}

TEST_F(AirCond, AnExplanationClosedDuringTheScorePauseLetsNoSecondQuestionIn) {
    open(5, {6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
    untilQuestion();
    // t::at schedules the click 0.3 s into the virtual clock, and the clock runs inside answer()'s
    // score pause. The wrong "1" has opened the explanation by then, and the click closes it
    // before the pause ends.
    t::at(0.3, [this] { t::clickForm(clim(), 6000, 7000); }); // inside the 1.5-s pause
    answer(QStringLiteral("1"));
    // Closing the explanation during the pause must not post the next question early. It comes
    // only after the pause.
    EXPECT_EQ(clim().QuestionsPosees(), 1);
    untilQuestion();
    EXPECT_EQ(clim().QuestionsPosees(), 2);
}

TEST_F(AirCond, TheThermometerIsDraggedAndMeasuresOnlyWhileAQuestionWaits) {
    open(5); // capillary inlet 40, room 25
    auto& c = clim();
    // The drag ends at the thermometer's top-left (3510, 2410). At 15 twips a pixel, the position
    // may be off by one pixel, hence the tolerance of 15.
    dragThermometer(3510, 2410);
    EXPECT_NEAR(c.PiTheEle.Left(), 3510, 15);
    EXPECT_NEAR(c.PiTheEle.Top(), 2410, 15);
    t::advance(0.5);
    EXPECT_EQ(c.LaTerElec.Caption(), QStringLiteral("00")); // no question yet
    untilQuestion();
    t::advance(40);
    // The probe lies on the capillary inlet, whose value at range 5 is 40. The reading shows it
    // only once a question waits. ThermometreRange is false because the thermometer is out of its
    // holder.
    EXPECT_EQ(c.LaTerElec.Caption(), QStringLiteral("40"));
    EXPECT_FALSE(c.ThermometreRange());
    // Pointer at 300 twips or less, or at y 5450 or more: the thermometer does not follow.
    const double left = c.PiTheEle.Left(), top = c.PiTheEle.Top();
    // The press grips the thermometer. One move puts the pointer at x 290, the other at y 5460;
    // both lie outside the area where the thermometer follows, so it stays where it was.
    QTest::mousePress(fenetre(), Qt::LeftButton, {}, ecran(left + 300, top + 150));
    QTest::mouseMove(fenetre(), ecran(290, top + 150));
    QTest::mouseMove(fenetre(), ecran(left + 300, 5460));
    QTest::mouseRelease(fenetre(), Qt::LeftButton, {}, ecran(left + 300, 5460));
    EXPECT_DOUBLE_EQ(c.PiTheEle.Left(), left);
    EXPECT_DOUBLE_EQ(c.PiTheEle.Top(), top);
}

TEST_F(AirCond, WhileAQuestionWaitsThePointerIsTheWindowsSightOtherwiseTheHourglass) {
    open(5);
    auto& c = clim();
    const QWidget* fond = forms::testing::clientArea(c);
    // The hourglass shows while no question waits.
    EXPECT_EQ(fond->cursor().shape(), Qt::WaitCursor);
    untilQuestion();
    t::advance(0.03);
    EXPECT_EQ(c.MousePointer(), forms::MousePointer::Custom);
    EXPECT_EQ(fond->cursor().shape(), Qt::BitmapCursor);
    // The sight cursor is a 32×32 bitmap whose hot spot is its centre (16, 16), so the sight's
    // middle marks the point aimed at.
    EXPECT_EQ(fond->cursor().pixmap().size(), QSize(32, 32));
    EXPECT_EQ(fond->cursor().hotSpot(), QPoint(16, 16));
    EXPECT_EQ(forms::testing::image(c.MouseIcon()),
              forms::testing::image(forms::LoadPicture(QStringLiteral("\\ImPalundre\\Viseur.png"))));
    answerRight();
    t::advance(0.03);
    EXPECT_EQ(fond->cursor().shape(), Qt::WaitCursor);
    // The thermometer's own pointer, kept although it takes no mouse input.
    EXPECT_EQ(c.PiTheEle.MousePointer(), forms::MousePointer::Custom);
    EXPECT_EQ(forms::testing::image(c.PiTheEle.MouseIcon()),
              forms::testing::image(forms::LoadPicture(QStringLiteral("\\ImPalundre\\MainOuverte.png"))));
}

TEST_F(AirCond, TheGaugesClimbOnceMountedAndTheAdviceChangesOutOfTheHolder) {
    open(5);
    auto& c = clim();
    // Clicking the gauges' button replaces it with the mounted gauges. The high-pressure label
    // starts at "0".
    t::click(c.B_Manos);
    EXPECT_FALSE(c.B_Manos.Visible());
    EXPECT_TRUE(c.ImMano2.Visible());
    EXPECT_TRUE(c.LaHP.Visible());
    EXPECT_EQ(c.LaHP.Caption(), QStringLiteral("0"));
    untilQuestion();
    EXPECT_EQ(c.LaConseil.Caption(), Texte(25));
    t::advance(30); // the thermometer lies in its holder: the gauges move, the advice stays
    EXPECT_EQ(c.LaTemCond.Caption(), QStringLiteral("50 °C"));
    // The first two characters of the high-pressure reading are "18". The rest of the caption is
    // taken from the label itself, so only the leading digits and the "  B" suffix are checked.
    EXPECT_EQ(c.LaHP.Caption(), QStringLiteral("18,4  B").left(2) + c.LaHP.Caption().mid(2));
    EXPECT_TRUE(c.LaHP.Caption().endsWith(QStringLiteral("  B")));
    EXPECT_TRUE(c.ThermometreRange());
    EXPECT_EQ(c.LaConseil.Caption(), Texte(25));
    dragThermometer(2000, 3000);
    // Nine ticks of 0.85 s after the thermometer leaves its holder, the advice changes from text
    // 25 to text 26.
    t::advance(9 * 0.85);
    EXPECT_EQ(c.LaConseil.Caption(), Texte(26));
}

TEST_F(AirCond, TheSecondSuiteShowsEveryValueAndHandsOverToTheFollowUp) {
    open(5);
    auto& c = clim();
    for (int k = 1; k <= 11; ++k) {
        untilQuestion();
        // Odd turns answer "0" and even turns the expected value. Any explanation window opened is
        // unloaded, so that it does not hold back the next question.
        answer(k % 2 ? QStringLiteral("0") : QString::number(CirClim::Attendue(etat().TypeQuestion)));
        if (forms::exists<DiapTemEva>() && forms::form<DiapTemEva>().Loaded())
            forms::form<DiapTemEva>().Unload();
    }
    t::advance(0.1);
    pressButton("SUITE");
    t::advance(0.05);
    for (int n = 1; n <= 11; ++n) {
        // After the second SUITE, every box shows its expected value in yellow, whether it was
        // answered right or not.
        EXPECT_EQ(c.Reponse(n).Text(), QString::number(CirClim::Attendue(n))) << n;
        EXPECT_EQ(c.Reponse(n).BackColor(), forms::QBColor(14)) << n;
    }
    EXPECT_TRUE(c.Label1.Visible());
    EXPECT_EQ(c.Label1.Caption(), Texte(27));
    EXPECT_FALSE(c.LaConseil.Visible());
    ASSERT_TRUE(forms::exists<CirClim2>() && forms::form<CirClim2>().Loaded());
    EXPECT_FALSE(button("AIDE").Enabled());
    // VALIDER stays disabled at 5.8 s and is enabled at 6.1 s. Meanwhile the first window is
    // disabled behind the follow-up window.
    t::advance(5.8);
    EXPECT_FALSE(button("VALIDER").Enabled());
    t::advance(0.3); // the sixth tick of its one-second timer
    EXPECT_TRUE(forms::form<CirClim2>().isVisible());
    EXPECT_FALSE(c.Enabled());
    EXPECT_TRUE(button("VALIDER").Enabled());
}

} // namespace

namespace {

TEST_F(AirCondTest, OnA120DpiScreenTheLargerPicturesComeAndTheBoxesMove) {
    // At 12 twips a pixel the 1000-pixel background spans the same 12000 twips as the 800-pixel
    // one at 15.
    forms::screen().setTwipsPerPixel(12);
    open(5);
    auto& c = clim();
    EXPECT_EQ(c.Picture().widthPixels(), 1000);
    EXPECT_EQ(c.ImMano2.Picture().widthPixels(), 86);
    EXPECT_DOUBLE_EQ(c.ImMano2.Top(), 2060);
    EXPECT_EQ(c.PiTheEle.Picture().widthPixels(), 51);
    forms::testing::advance(0.9);
    const int n = basics::etat().TypeQuestion;
    ASSERT_GT(n, 0);
    // At this scale the answer box moves 180 twips left (2050 → 1870). Valider keeps its 840-twip
    // offset (1870 + 840 = 2710); the captions stay at x 30.
    EXPECT_DOUBLE_EQ(c.Reponse(n).Left(), 1870);
    EXPECT_DOUBLE_EQ(c.Reponse(n).Top(), 5840);
    EXPECT_DOUBLE_EQ(c.Libelle(n).Left(), 30); // the labels stay
    EXPECT_DOUBLE_EQ(c.B_Valid.Left(), 2710);
    forms::testing::advance(4); // the outdoor unit's picture at the 121st tick
    EXPECT_EQ(c.ImComUH1.Picture().widthPixels(), 150);
}

TEST_F(AirCondTest, WithoutItsPicturesTheExerciseRunsAndThePictureWindowsSayWhatIsMissing) {
    // These files are deleted from the test's data folder before the window loads.
    for (const char* name : {"ImPalundre/CirClimUH.bmp", "ImPalundre/comUH2.bmp", "ImPalundre/ComUH1.bmp",
                             "ImPalundre/TherElec.bmp", "LaTemCon.svg"})
        QFile::remove(path(QString::fromUtf8(name)));
    open(5, {6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
    untilQuestion();
    forms::testing::advance(4); // past the 121st animation tick
    answer(QStringLiteral("0"));
    auto& d = forms::form<basics::DiapTemEva>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_TRUE(d.LabManque.Visible());
    EXPECT_EQ(d.LabManque.Caption(), QStringLiteral("Fichier inexistant"));
    // Without its picture, the explanation window still opens, wider than 5000 twips, and shows
    // the missing-file label.
    EXPECT_GT(d.Width(), 5000);
    forms::testing::closeBox(d);
    untilQuestion();
    EXPECT_EQ(basics::etat().TypeQuestion, 1);
}

} // namespace

namespace {

TEST_F(AirCondTest, LeftOpenTheCountersStopAtTheirLimits) {
    open(5);
    // Both counters are set close to the 16-bit signed limits before the long wait.
    basics::etat().CompteRappel = 32765;
    basics::etat().PointsActuels = -32767;
    forms::testing::advance(590); // no answer: one question waits all along
    // CompteRappel rises by two to 32767 and stops there. PointsActuels loses one point to -32768
    // and stops there. The minutes counter still reaches 9 after 590 s.
    EXPECT_EQ(basics::etat().CompteRappel, 32767);
    EXPECT_EQ(basics::etat().PointsActuels, -32768);
    EXPECT_EQ(clim().MinutesEcoulees(), 9);
    EXPECT_EQ(clim().attente(), basics::CirClim::Attente::Posee);
}

} // namespace

namespace {

TEST_F(AirCondTest, OnANarrowScreenTheWindowStandsAtTheTopLeft) {
    // 806 pixels at 15 twips a pixel make 12090 twips, barely wider than the 11987-twip window.
    // The window is placed at the top-left corner.
    forms::screen().setSizePixels(806, 768); // 12090 twips
    open(5);
    EXPECT_DOUBLE_EQ(clim().Left(), 0);
    EXPECT_DOUBLE_EQ(clim().Top(), 0);
}

TEST_F(AirCondTest, AWrongEvaporatingTemperatureAsTheLastAnswerBringsNoFurtherQuestion) {
    // Question 8 is drawn last, after ten right answers.
    open(5, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8});
    for (int k = 1; k <= 10; ++k) {
        untilQuestion();
        answerRight();
    }
    untilQuestion();
    ASSERT_EQ(basics::etat().TypeQuestion, 8);
    // The expected value of question 8 is 5, so "40" is wrong and opens an explanation. The SUITE
    // reminder is queued as well, because no question remains after this one.
    answer(QStringLiteral("40"));
    auto& d = forms::form<basics::DiapTemEva>();
    ASSERT_TRUE(d.isVisible());
    forms::testing::expectMsgBox(forms::vbOK); // the SUITE reminder, the questions being over
    forms::testing::advance(26);
    EXPECT_FALSE(d.Loaded());
    EXPECT_FALSE(clim().B_Valid.Visible());
    // Once the explanation closes, the count stays at eleven questions and the sequence is
    // finished.
    EXPECT_EQ(clim().QuestionsPosees(), 11);
    EXPECT_EQ(clim().attente(), basics::CirClim::Attente::Finie);
    EXPECT_EQ(basics::etat().EtapeExercice, 2);
}

} // namespace
