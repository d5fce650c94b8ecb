// The elementary circuit on the virtual clock: the introduction, the label draws, the answers judged
// where the molecule is, the minutes clock with its penalties, the end reminder and the speed.
#include "windows_fixture.h"

#include "basics/accueil.h"
#include "forms/pictures.h"

#include <QCursor>
#include <QPixmap>

using namespace basics;
namespace t = forms::testing;

namespace {

struct Circuit : BasicsWindowsTest {
    void SetUp() override {
        BasicsWindowsTest::SetUp();
        writeFile("pilote.kor", piloteBytes());
        start();
    }
    // Fixed draws: label number n.
    static double tirer(int n) { return (n - 1 + 0.5) / 20.0; }
    // The exercise open with its twenty labels drawn in order and every one of them up.
    CirElem& openWithEveryLabel() {
        std::vector<double> draws;
        for (int n = 1; n <= 20; ++n)
            draws.push_back(tirer(n));
        t::fixRandom(draws);
        openExercise();
        t::advance(20 * 20 * 0.014 + 0.1);
        return circuit();
    }
};

TEST_F(Circuit, TheIntroductionLastsFortySecondsOrEndsWithSuiteFromTheThirdSecond) {
    pressButton("EXERCICES");
    auto& c = circuit();
    EXPECT_EQ(c.LabQuestion.Caption(), Texte(24));
    EXPECT_DOUBLE_EQ(c.LabQuestion.Height(), 1600);
    EXPECT_FALSE(button("SUITE").Enabled());
    t::advance(2.9);
    EXPECT_FALSE(button("SUITE").Enabled());
    t::advance(0.2);
    EXPECT_TRUE(button("SUITE").Enabled());
    t::advance(30);
    EXPECT_EQ(etat().EtapeExercice, 0);
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(c.Etiquette(n).Visible()); // no label during the introduction
    t::advance(8);
    EXPECT_EQ(etat().EtapeExercice, 1);
    // Text 22's words, "où" beginning the line that ends the text, as its blanks meant.
    EXPECT_EQ(c.LabQuestion.Caption().simplified(), Texte(22).simplified());
    EXPECT_TRUE(c.LabQuestion.lines().last().trimmed().startsWith(QStringLiteral("où elle passe.")))
        << c.LabQuestion.lines().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(c.LabQuestion.Height(), 660);
    EXPECT_FALSE(button("SUITE").Enabled());
}

TEST_F(Circuit, SuiteFiveSecondsInStartsTheExerciseAtTheNextTick) {
    pressButton("EXERCICES");
    t::advance(5);
    pressButton("SUITE");
    EXPECT_EQ(etat().EtapeExercice, 0);
    EXPECT_FALSE(button("SUITE").Enabled());
    t::advance(0.015);
    EXPECT_EQ(etat().EtapeExercice, 1);
    EXPECT_EQ(etat().SecondesEcoulees, 0);
}

TEST_F(Circuit, LabelsComeUpEveryTwentyTicksIntoTheGrid) {
    t::fixRandom({tirer(3), tirer(3), tirer(12)});
    openExercise();
    auto& c = circuit();
    const double tick = c.Timer1.Interval() / 1000.0;
    t::advance(19 * tick - 0.001 - 0.03 + tick); // the 19th tick of the exercise at most
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(c.Etiquette(n).Visible());
    t::advance(2 * tick);
    ASSERT_TRUE(c.LaCapillaire.Visible());
    EXPECT_DOUBLE_EQ(c.LaCapillaire.Left(), 120);
    EXPECT_DOUBLE_EQ(c.LaCapillaire.Top(), 5560);
    EXPECT_EQ(c.LaCapillaire.Caption(), QStringLiteral(" Capillaire "));
    t::advance(40 * tick);
    ASSERT_TRUE(c.LaVapSur.Visible()); // the draw of 3 again was lost
    EXPECT_DOUBLE_EQ(c.LaVapSur.Left(), 2950);
}

TEST_F(Circuit, TheLabelsPointWithTheHandsFingerTip) {
    openExercise();
    const forms::Picture main = forms::LoadPicture(QStringLiteral("\\ImPalundre\\Main.png"));
    ASSERT_FALSE(main.isNull());
    for (int n : {1, 20}) {
        const forms::Label& l = circuit().Etiquette(n);
        EXPECT_EQ(l.MousePointer(), forms::MousePointer::Custom);
        EXPECT_EQ(forms::testing::image(l.MouseIcon()), forms::testing::image(main));
        const QCursor pointeur = forms::testing::widget(l)->cursor();
        EXPECT_EQ(pointeur.shape(), Qt::BitmapCursor);
        EXPECT_EQ(pointeur.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(pointeur.hotSpot(), QPoint(11, 2));
    }
}

TEST_F(Circuit, AClickIsJudgedWhereTheMoleculeIsAndTheLapGoesOnDuringThePause) {
    auto& c = openWithEveryLabel();
    ASSERT_TRUE(c.LaUnExterieur.Visible());

    untilLapTick(363);
    EXPECT_DOUBLE_EQ(c.Shape1.Left(), 8204);
    EXPECT_DOUBLE_EQ(c.Shape1.Width(), 70);
    const int gainedBefore = etat().PointsActuels;
    t::click(c.LabCompresseur);               // right: in the compressor's head
    EXPECT_GT(c.CompteurTrajet(), 363 + 100); // 1.5 s of ticks went by during the pause
    EXPECT_EQ(c.LabCompresseur.BackColor(), forms::QBColor(10));
    EXPECT_FALSE(c.LabCompresseur.Enabled());
    EXPECT_EQ(etat().PointsActuels, gainedBefore + 10);

    untilLapTick(620); // hidden in the capillary, still judged there
    EXPECT_FALSE(c.Shape1.Visible());
    t::click(c.LabCondenseur); // wrong
    EXPECT_EQ(c.LabCondenseur.Caption(), QStringLiteral("ERREUR"));
    EXPECT_EQ(c.LabCondenseur.BackColor(), forms::QBColor(7));
    EXPECT_EQ(t::beeps(), 0);
    EXPECT_EQ(c.NombreReponses(), 2);
    t::click(c.LabCondenseur); // answered: no second answer
    EXPECT_EQ(c.NombreReponses(), 2);
    EXPECT_EQ(etat().Utilisateur.PossiblePalundre, 20);
}

TEST_F(Circuit, ALabelClickedDuringAnotherAnswersPauseIsJudgedAtOnce) {
    auto& c = openWithEveryLabel();
    untilLapTick(100); // in the evaporator
    t::at(0.2, [&] { t::click(c.LaFroid); });
    t::click(c.LabEvaporateur);
    EXPECT_EQ(c.LabEvaporateur.BackColor(), forms::QBColor(10));
    EXPECT_EQ(c.LaFroid.BackColor(), forms::QBColor(10));
    EXPECT_EQ(c.NombreReponses(), 2);
}

// The names are given once: a label answered wrong keeps "ERREUR" when the circuit becomes active
// again after the about box, and a click on the background makes no sound.
TEST_F(Circuit, AWrongAnswerStaysWrongAfterTheAboutBox) {
    auto& c = openWithEveryLabel();
    untilLapTick(300); // the suction line
    t::click(c.LaChaud);
    ASSERT_EQ(c.LaChaud.Caption(), QStringLiteral("ERREUR"));
    pressButton("KORMILAN");
    t::click(forms::form<basics::Accueil>().B_OK);
    EXPECT_EQ(forms::ActiveForm(), &main());
    EXPECT_EQ(c.LaChaud.Caption(), QStringLiteral("ERREUR"));
    EXPECT_EQ(c.LaFrais.Caption(), QStringLiteral(" Frais "));
    t::clickForm(c, 6000, 200);
    EXPECT_EQ(t::beeps(), 0);
}

TEST_F(Circuit, PenaltiesFromTheSecondMinuteAndTheClockInTheStatusBar) {
    openExercise();
    auto& c = circuit();
    c.Slider1.setValue(4); // the slowest ticks make the test quicker
    const int start = etat().PointsActuels;
    t::advance(59.5);
    EXPECT_EQ(panel(11), QStringLiteral("0"));
    t::advance(2);
    EXPECT_EQ(panel(11), QStringLiteral("1"));
    EXPECT_EQ(etat().PointsActuels, start);
    t::advance(59);
    EXPECT_EQ(etat().PointsActuels, start); // 120.5 s
    t::advance(1);
    EXPECT_EQ(etat().PointsActuels, start - 1); // 121.5 s
    t::advance(60);
    EXPECT_EQ(etat().PointsActuels, start - 2); // 181.5 s
    EXPECT_EQ(panel(6), QStringLiteral("100")); // the record's until the first answer
}

TEST_F(Circuit, AfterTheTwentiethAnswerSuiteStaysOnAndTheReminderComes) {
    auto& c = openWithEveryLabel();
    for (int n = 1; n <= 20; ++n)
        t::click(c.Etiquette(n));
    const double end = forms::clock().Monotonic();
    const int points = etat().PointsActuels;
    EXPECT_TRUE(button("SUITE").Enabled());
    const QString minutes = panel(11), seconds = panel(13);
    t::expectMsgBox(forms::vbOK);
    t::advance(6.05 - (forms::clock().Monotonic() - end));
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(t::msgBoxes()[0].text, QStringLiteral("Cliquez sur SUITE"));
    EXPECT_EQ(t::msgBoxes()[0].title, QStringLiteral("KORMILAN"));
    EXPECT_EQ(panel(13), seconds);
    EXPECT_EQ(panel(11), minutes);
    t::expectMsgBox(forms::vbOK);
    t::advance(33);
    EXPECT_EQ(t::msgBoxes().size(), 2u);
    // The minutes clock stopped with the twentieth answer: minutes later, with the reminder left
    // on the screen, no point has gone.
    t::expectMsgBox(forms::vbOK, 200);
    t::advance(210);
    EXPECT_EQ(t::msgBoxes().size(), 3u);
    EXPECT_EQ(etat().PointsActuels, points);
    pressButton("SUITE");
    EXPECT_FALSE(forms::exists<CirElem>() && circuit().isVisible());
    EXPECT_EQ(etat().CirElemOuvert, Faux);
}

TEST_F(Circuit, SpeedButtonsAndSlider) {
    pressButton("EXERCICES");
    auto& c = circuit();
    EXPECT_EQ(c.Timer1.Interval(), 14);
    EXPECT_EQ(c.Label1.Caption(), QStringLiteral("23"));
    t::click(c.B_plus);
    EXPECT_EQ(c.Slider1.Value(), 24);
    EXPECT_EQ(c.Timer1.Interval(), 22);
    EXPECT_EQ(c.Label1.Caption(), QStringLiteral("24"));
    c.Slider1.setValue(42);
    EXPECT_EQ(c.Timer1.Interval(), 4);
    t::click(c.B_plus);
    EXPECT_EQ(c.Slider1.Value(), 42);
    c.Slider1.setValue(4);
    EXPECT_EQ(c.Timer1.Interval(), 42);
    t::click(c.B_moins);
    EXPECT_EQ(c.Slider1.Value(), 4);
}

TEST_F(Circuit, PicturesTurnAndAMissingFrameLeavesTheCompressorStill) {
    QFile::remove(path("ComCap3.bmp"));
    pressButton("EXERCICES");
    auto& c = circuit();
    QList<bool> comp, evap;
    for (int i = 0; i < 10; ++i) {
        t::advance(0.014);
        comp << c.ImComp1.Visible();
        evap << c.ImVenEva.Visible();
    }
    EXPECT_EQ(comp, (QList<bool>{false, true, true, true, true, false, true, true, true, true}));
    EXPECT_EQ(evap, (QList<bool>{false, true, false, true, true, false, true, false, true, true}));
}

} // namespace

namespace {

using SmallFonts = BasicsWindowsTest;

// On a screen of 12 twips a pixel the title picture makes the scale 0.8: the molecule, its steps and
// the pictures over the circuit (their places and their sizes: the circuit's drawing keeps its
// pixels) shrink with it, the labels' grid does not.
TEST_F(SmallFonts, TheCircuitScalesWithTheTitlePicture) {
    forms::screen().setTwipsPerPixel(12);
    writeFile("pilote.kor", piloteBytes(1, 0));
    start();
    ASSERT_DOUBLE_EQ(basics::etat().Echelle, 0.8);
    pressButton("EXERCICES");
    auto& c = circuit();
    EXPECT_DOUBLE_EQ(c.ImComp1.Left(), 7560 * 0.8);
    EXPECT_DOUBLE_EQ(c.ImVenEva.Top(), 3770 * 0.8);
    // The compressor 68 x 109 pixels and the fans 103 x 31, as on the 15-twips screen.
    EXPECT_DOUBLE_EQ(c.ImComp1.Width(), 1020 * 0.8);
    EXPECT_DOUBLE_EQ(c.ImComp1.Height(), 1635 * 0.8);
    EXPECT_DOUBLE_EQ(c.ImVenCon.Width(), 1545 * 0.8);
    EXPECT_DOUBLE_EQ(c.ImVenEva.Height(), 465 * 0.8);
    EXPECT_DOUBLE_EQ(c.Shape1.Left(), 3980 * 0.8);
    forms::testing::advance(0.014);
    ASSERT_EQ(c.CompteurTrajet(), 1);
    EXPECT_DOUBLE_EQ(c.Shape1.Left(), (3980 - 50) * 0.8);
    EXPECT_DOUBLE_EQ(c.Shape1.Width(), 105);
    EXPECT_DOUBLE_EQ(c.B_plus.Left(), 11603);
}

} // namespace
