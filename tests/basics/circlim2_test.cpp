// The follow-up questions on the virtual clock: the first question at the sixth tick, the answers
// computed from the model, the hiding of a right answer, the explanation and course-book windows
// after a wrong one with their own ticks, the end message; and a whole run of the module.
#include "basics/accueil.h"
#include "circlim_fixture.h"

using namespace basics;
namespace t = forms::testing;

namespace {

struct FollowUp : AirCondTest {
    // Range 5: suction 11, evaporation 5, room 25, condensation 50, outdoor 35, condenser outlet 46,
    // evaporator outlet 8, capillary inlet 40; pressures 4.836 and 18.42 bar.
    void SetUp() override {
        AirCondTest::SetUp();
        open(5);
        for (int k = 1; k <= 11; ++k) {
            untilQuestion();
            answerRight();
        }
        t::advance(0.1);
        pressButton("SUITE");
        t::advance(0.05);
        loaded = forms::Monotonic();
    }
    CirClim2& suite2() { return forms::form<CirClim2>(); }
    // Types into the answer box and confirms with Enter; the judging comes at the next tick.
    void confirm(const QString& text) {
        t::type(suite2().Text1, text);
        t::key(suite2().Text1, 13);
    }
    // Until question k is on screen, waiting for its answer.
    void untilAsked(int k) {
        for (int i = 0;
             i < 200 && !(suite2().EtapeQuestion() == k && suite2().isVisible() && suite2().Text1.Enabled());
             ++i)
            t::advance(0.25);
        ASSERT_EQ(suite2().EtapeQuestion(), k);
        ASSERT_TRUE(suite2().isVisible());
    }
    double loaded = 0;
};

TEST(FollowUpAnswers, TheRightAnswersComeFromTheModel) {
    etat().ModeleClim.Gamme = 5;
    struct {
        int k;
        const char* typed;
        bool right;
    } const rows[] = {
        {1, "6", true},    {1, "6.0", true}, {1, "06", true},   {1, "6.", true},   {1, "6,0", true},
        {1, "6,5", false}, {1, "7", false},  {1, "", false},    {2, "20", true},   {3, "15", true},
        {4, "4", true},    {4, "-4", false}, {7, "3", true},    {8, "10", true},   {6, "22", true},
        {6, "r22", true},  {6, "R22", true}, {6, " 22", false}, {6, "R 2", false}, {6, "R-2", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CirClim2::Juste(r.k, QString::fromUtf8(r.typed)), r.right) << r.k << " " << r.typed;
    // Range 5: (18.42 + 1) / (4.836 + 1) = 3.33; a decimal comma reads as a point.
    for (const char* right : {"3.2", "3.3", "3.4", "3,3", "3,4"})
        EXPECT_TRUE(CirClim2::Juste(5, QString::fromUtf8(right))) << right;
    for (const char* wrong : {"3.1", "3.5", "3,5", "3", "4"})
        EXPECT_FALSE(CirClim2::Juste(5, QString::fromUtf8(wrong))) << wrong;
}

TEST_F(FollowUp, TheFirstQuestionComesAtTheSixthTickAndARightAnswerHidesAtTheSixthTickAfter) {
    auto& w = suite2();
    EXPECT_FALSE(w.isVisible());
    t::advance(5.9);
    EXPECT_FALSE(w.isVisible());
    t::advance(0.2);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.L_question.Caption(), CirClim2::Question(1));
    EXPECT_FALSE(clim().Enabled());
    EXPECT_TRUE(button("VALIDER").Enabled());
    EXPECT_FALSE(w.L_Valider.Visible());
    t::type(w.Text1, QStringLiteral("6"));
    t::advance(1.0);
    EXPECT_TRUE(w.L_Valider.Visible());
    const int avant = etat().PointsActuels;
    pressButton("VALIDER");
    t::advance(1.0); // the scoring tick
    EXPECT_EQ(etat().PointsActuels, avant + 10);
    EXPECT_FALSE(button("VALIDER").Enabled());
    EXPECT_FALSE(w.Text1.Enabled());
    t::advance(4.6); // five ticks after the scoring one (the pause took 1.5 s of them)
    EXPECT_TRUE(w.isVisible());
    t::advance(1.0);
    EXPECT_FALSE(w.isVisible()); // the sixth
    t::advance(1.0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.L_question.Caption(), CirClim2::Question(2));
    EXPECT_TRUE(w.Text1.Text().isEmpty());
}

TEST_F(FollowUp, AWrongAnswerOpensTheExplanationThenTheCourseBookOnTheirOwnTicks) {
    untilAsked(1);
    const int avant = etat().PointsActuels;
    confirm(QStringLiteral("9"));
    for (int i = 0; i < 20 && !forms::exists<InfoCirClim2>(); ++i)
        t::advance(0.05);
    ASSERT_TRUE(forms::exists<InfoCirClim2>());
    const double answered = forms::Monotonic() - 1.5; // the score's pause ran inside the tick
    auto& info = forms::form<InfoCirClim2>();
    auto& livre = forms::form<Manuel>();
    EXPECT_EQ(livre.Caption(), QStringLiteral(" Voir chapitre II"));
    EXPECT_EQ(info.Label2.Caption(), QStringLiteral("Exemple :  Sur.Asp.  =  11 - 5  =  6°C"));
    t::advance(answered + 2.1 - forms::Monotonic());
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(etat().PointsActuels, avant); // no points, the sad face
    t::advance(answered + 2.3 - forms::Monotonic());
    EXPECT_TRUE(info.isVisible()); // second tick of 1111 ms
    EXPECT_FALSE(info.Image1.Picture().isNull());
    EXPECT_GT(info.Label2.Top(), info.Label1.Top() + info.Label1.Height());
    t::advance(answered + 6.9 - forms::Monotonic());
    EXPECT_FALSE(livre.isVisible());
    t::advance(0.2);
    EXPECT_TRUE(livre.isVisible()); // seventh tick of 1000 ms
    t::advance(answered + 25.9 - forms::Monotonic());
    EXPECT_TRUE(livre.Loaded());
    EXPECT_TRUE(suite2().isVisible());
    t::advance(0.2);
    EXPECT_FALSE(livre.Loaded()); // twenty-sixth tick
    EXPECT_EQ(etat().MasquerQuestion, Vrai);
    t::advance(6.0);
    EXPECT_TRUE(suite2().isVisible());
    t::advance(1.0);
    EXPECT_FALSE(suite2().isVisible()); // the seventh tick after
    EXPECT_FALSE(info.Loaded());
    untilAsked(2);
    EXPECT_EQ(etat().MasquerQuestion, Faux);
    t::advance(12);
    EXPECT_TRUE(suite2().isVisible()); // the new question is not hidden by the old windows
}

TEST_F(FollowUp, ClosingTheExplanationEarlyClosesTheCourseBookAndTheQuestionGoesOn) {
    untilAsked(1);
    confirm(QStringLiteral("1"));
    t::advance(4);
    auto& info = forms::form<InfoCirClim2>();
    ASSERT_TRUE(info.isVisible());
    t::advance(5); // the course book is up
    ASSERT_TRUE(forms::form<Manuel>().isVisible());
    t::closeBox(info);
    EXPECT_FALSE(forms::form<Manuel>().Loaded());
    untilAsked(2);
}

TEST_F(FollowUp, EightAnswersEndWithTheClosingWords) {
    const char* answers[] = {"6", "20", "15", "4", "3.3", "R22", "3", "10"};
    for (int k = 1; k <= 8; ++k) {
        untilAsked(k);
        if (k == 5) {
            EXPECT_FALSE(suite2().Label2.Visible());
        }
        if (k == 7) {
            EXPECT_TRUE(suite2().Label2.Visible());
        }
        confirm(QString::fromUtf8(answers[k - 1]));
        t::advance(1.0);
    }
    for (int i = 0;
         i < 40 && suite2().L_question.Caption() != QStringLiteral("Vous voici à la fin de ce parcours.");
         ++i)
        t::advance(1);
    auto& w = suite2();
    EXPECT_EQ(w.L_question.Caption(), QStringLiteral("Vous voici à la fin de ce parcours."));
    EXPECT_EQ(w.L_question.ForeColor(), forms::RGB(255, 0, 0));
    EXPECT_EQ(w.L_Valider.Caption(), QStringLiteral("Cliquez sur Fermer"));
    t::advance(1);
    EXPECT_TRUE(w.L_Valider.Visible());
    EXPECT_FALSE(w.Text1.Visible());
    EXPECT_FALSE(w.Label2.Visible());
    EXPECT_EQ(etat().Utilisateur.PossiblePalundre, 190); // eleven measurements, eight follow-ups
}

TEST_F(FollowUp, AWholeRunEndsWithItsPointsInTheGroupFile) {
    const char* answers[] = {"6", "20", "15", "0", "3.3", "R22", "3", "10"};
    for (int k = 1; k <= 8; ++k) {
        untilAsked(k);
        confirm(QString::fromUtf8(answers[k - 1]));
        t::advance(1.0);
    }
    for (int i = 0; i < 60 && suite2().EtapeQuestion() != 9; ++i)
        t::advance(1);
    t::advance(10);
    const int points = etat().PointsActuels;
    t::expectMsgBox(forms::vbYes);
    pressButton("FERMER");
    EXPECT_TRUE(t::ended());
    // Record 3 started at 100 of 200 with 20 of 40 from the previous run; this run: 180 of 190,
    // less the minutes past the fourth.
    const QByteArray rec = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(rec, kPossiblePalundre), 190);
    EXPECT_EQ(bytes::get16(rec, kPointsPalundre), points - 80);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), points);
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), 350);
    EXPECT_GE(points - 80, 170);
}

} // namespace

namespace {

TEST_F(FollowUp, TheAboutBoxLeavesTheCircuitAsTheFollowUpQuestionsSetIt) {
    untilAsked(1);
    ASSERT_FALSE(clim().Enabled());
    pressButton("KORMILAN");
    auto& about = forms::form<Accueil>();
    ASSERT_TRUE(about.isVisible());
    EXPECT_FALSE(suite2().Enabled());
    about.Unload();
    EXPECT_TRUE(suite2().Enabled());
    EXPECT_FALSE(clim().Enabled()); // disabled by the follow-up questions, not by the box
}

} // namespace

namespace {

TEST_F(FollowUp, AMissingExplanationPictureLeavesItsRoomAndTheQuestionsGoOn) {
    QFile::remove(path(QStringLiteral("SurAsp.svg")));
    untilAsked(1);
    confirm(QStringLiteral("0"));
    t::advance(4);
    auto& info = forms::form<InfoCirClim2>();
    ASSERT_TRUE(info.isVisible());
    EXPECT_TRUE(info.LabManque.Visible());
    EXPECT_GT(info.Label1.Top(), 3000);
    untilAsked(2);
}

} // namespace
