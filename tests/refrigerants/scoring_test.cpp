// The start from the hand-over record (the refusal, the checks that send the run into training) and
// the recording and display of one answer.
#include "refrigerants/frame/modfluide.h"
#include "refrigerants_fixture.h"
#include "support/protectedfile.h"

#include <QFileInfo>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

// The exact refusal text that every refused start must show, shared by the hand-started, missing,
// short and protected hand-over cases.
const QString kRefusal =
    QStringLiteral("Impossible de démarrer Taverno. Ce programme doit être lancé par Kormilan");

TEST_F(RefrigerantsTest, StartedByHandRefusesAndWritesNothing) {
    const QByteArray group = groupBytes(100, 200);
    // The first argument of piloteBytes fills the 16-bit word at offset 0, which a successful
    // first read sets back to zero; here it is already zero, so the launch flag is not set.
    startWith(group, piloteBytes(0));
    // Read before LirePilote so that the last checks prove the refusal left the hand-over byte for
    // byte as it was.
    const QByteArray pilote = readFile("pilote.kor");
    // One queued OK answers the single message box the refusal raises; the size check below fails
    // if any other box appears.
    t::expectMsgBox(forms::vbOK);
    EXPECT_FALSE(ModFluide::LirePilote());
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(t::msgBoxes()[0].text, kRefusal);
    EXPECT_EQ(t::msgBoxes()[0].title, "TAVERNO");
    EXPECT_EQ(t::msgBoxes()[0].icon, 0);
    // A refusal does more than return false: it ends the program.
    EXPECT_TRUE(t::ended());
    EXPECT_EQ(readFile("pilote.kor"), pilote);
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
}

class MissingHandOver : public RefrigerantsTest, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(MissingHandOver, IsRefusedAndNotCreated) {
    const QByteArray content = GetParam();
    // Only non-empty content is written, so with the empty parameter there is no pilote.kor when
    // LirePilote runs.
    if (!content.isEmpty()) writeFile("pilote.kor", content);
    t::expectMsgBox(forms::vbOK);
    EXPECT_FALSE(ModFluide::LirePilote());
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(t::msgBoxes()[0].text, kRefusal);
    EXPECT_TRUE(t::ended());
    // The refusal creates nothing: the file exists afterwards only when the test wrote it, and its
    // bytes are still the test's.
    EXPECT_EQ(QFile::exists(path("pilote.kor")), !content.isEmpty());
    EXPECT_EQ(readFile("pilote.kor"), content);
}

// A missing file, and a short one whose launch flag is set.
INSTANTIATE_TEST_SUITE_P(HandOver, MissingHandOver,
                         ::testing::Values(QByteArray(), QByteArray("\x01\x00", 2)));

// A launch that cannot be cleared from its record (protected) is not taken: the module says why,
// then refuses to run, and the record stays as it is.
TEST_F(RefrigerantsTest, ALaunchThatCannotBeClearedIsToldThenRefused) {
    startWith(groupBytes(100, 200));
    const QByteArray pilote = readFile("pilote.kor");
    // The record is removed first so that ProtectedFile recreates it with the same bytes but
    // unwritable.
    QFile::remove(path("pilote.kor"));
    const ProtectedFile readOnly(QFileInfo(path("pilote.kor")).absolutePath(), QStringLiteral("pilote.kor"),
                                 pilote);
    ASSERT_TRUE(readOnly.error().isEmpty()) << readOnly.error().toStdString();
    // Two OK answers, in order: the first for the notice that pilote.kor cannot be written, the
    // second for the refusal.
    t::expectMsgBox(forms::vbOK);
    t::expectMsgBox(forms::vbOK);
    EXPECT_FALSE(ModFluide::LirePilote());
    ASSERT_EQ(t::msgBoxes().size(), 2u);
    EXPECT_TRUE(
        t::msgBoxes()[0].text.startsWith(QStringLiteral("Le fichier « pilote.kor » ne peut pas être écrit")))
        << t::msgBoxes()[0].text.toStdString();
    EXPECT_EQ(t::msgBoxes()[1].text, kRefusal);
    EXPECT_TRUE(t::ended());
    EXPECT_EQ(readFile("pilote.kor"), pilote);
}

TEST_F(RefrigerantsTest, OnlyTheFirstReadRefusesAndOnlyItClearsTheLaunchFlag) {
    startWith(groupBytes(100, 200));
    ASSERT_TRUE(ModFluide::LirePilote());
    QByteArray pilote = readFile("pilote.kor");
    // The first read clears only the launch flag at offset 0; every later byte must match a fresh
    // piloteBytes().
    EXPECT_EQ(bytes::get16(pilote, 0), 0);
    EXPECT_EQ(pilote.mid(2), piloteBytes().mid(2));
    // The launcher prepares another module and logs another trainee in: the run keeps its own.
    pilote = piloteBytes(1, 5);
    writeFile("pilote.kor", pilote);
    // The hand-over now carries flag 1 and user 5, yet this read returns true without rewriting
    // the file, and the run keeps user 3 with the totals of 100 it loaded at first.
    EXPECT_TRUE(ModFluide::LirePilote());
    EXPECT_EQ(readFile("pilote.kor"), pilote);
    EXPECT_EQ(etat().Depart.trainee().userNumber, 3);
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 100);
    EXPECT_TRUE(t::msgBoxes().empty());
}

struct BadHandOver {
    const char* name;
    qint16 number;
    const char* group;
    int groupRecords; // records in the group file TEST.KM4
};

// Named by its case in test output.
void PrintTo(const BadHandOver& c, std::ostream* os) {
    *os << c.name;
}

class BadHandOverTest : public RefrigerantsTest, public ::testing::WithParamInterface<BadHandOver> {};

TEST_P(BadHandOverTest, TellsAndRunsInTrainingWithoutWritingAGroupFile) {
    const BadHandOver& c = GetParam();
    // Cutting the group to groupRecords times 302 bytes: with 2 records, the third record, user
    // 3's, is absent, which is what the ShortGroupFile case needs.
    const QByteArray group = groupBytes(100, 200).left(302 * c.groupRecords);
    startWith(group, piloteBytes(1, c.number, c.group));
    t::expectMsgBox(forms::vbOK);
    ASSERT_TRUE(ModFluide::LirePilote());
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_FALSE(t::msgBoxes()[0].text.isEmpty());
    // Each bad hand-over is told once and then runs as user 0, with the launch flag still cleared.
    EXPECT_EQ(etat().Depart.trainee().userNumber, 0);
    EXPECT_EQ(etat().Pilote.NumUtilisateur, 0);
    EXPECT_EQ(bytes::get16(readFile("pilote.kor"), 0), 0);

    // A scored answer in the course and its close are played through; the group file must stay
    // unchanged, and no other file may appear in Groupes, so the training run writes nothing.
    EtatSession& e = etat();
    e.CoursOuvert = Vrai;
    Tentative tentative;
    ModFluide::PremiereActivation(Exercice::Cours, tentative);
    e.NotationActive = Vrai;
    e.PointsPossibles = 10;
    e.PointsGagnes = 10;
    ModFluide::CompterPoints();
    ModFluide::Fermeture(Exercice::Cours, tentative);
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
    EXPECT_EQ(QDir(path("Groupes")).entryList(QDir::Files), QStringList{"TEST.KM4"});
}

// clang-format off
const BadHandOver kBadHandOvers[] = {
    {"MissingGroup",        3,  "AUTRE.KM4",     20},
    {"PathInGroupName",     3,  "../TEST.KM4",   20},
    {"NotAGroupFile",       3,  "pilote.kor",    20},
    {"UserNumberTooLarge",  21, "TEST.KM4",      20},
    {"NegativeUserNumber",  -2, "TEST.KM4",      20},
    {"ShortGroupFile",      3,  "TEST.KM4",      2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(HandOver, BadHandOverTest, ::testing::ValuesIn(kBadHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

// The totals come from the pairs, floored at zero, whatever the file's totals say.
TEST_F(RefrigerantsTest, PairsSummingBelowZeroStartTheRunningPointsAtZero) {
    QByteArray group = groupBytes(-12, 200);
    bytes::put16(group, 2 * 302 + kTotalPoints, -40);
    bytes::put16(group, 2 * 302 + kTotalPossible, 7);
    startWith(group);
    ASSERT_TRUE(ModFluide::LirePilote());
    EXPECT_EQ(etat().PointsActuels, 0);
    EXPECT_EQ(etat().PointsDepart, 0);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 200);
}

// armed sets NotationActive; possible and earned are the pending answer; the Added fields are the
// expected rise of the running totals; sound is a file-name suffix, or nullptr when nothing must
// play.
struct AnswerCase {
    const char* name;
    bool armed;
    qint16 possible, earned;
    int pointsAdded, possibleAdded;
    int face; // 0: none
    const char* sound;
};

// Named by its case in test output.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const AnswerCase kAnswers[] = {
    {"FullMarks",      true,  10, 10, 10, 10, ModFluide::kVisageRire,    "SonMM.wav"},
    {"Part",           true,  10,  5,  5, 10, ModFluide::kVisageSourire, nullptr},
    {"Nothing",        true,  10,  0,  0, 10, ModFluide::kVisageTriste,  "SonMCM.wav"},
    {"MinusOne",       true,  10, -1, -1, 10, ModFluide::kVisageTriste,  "SonMCM.wav"},
    {"MinusTwo",       true,  10, -2,  0, 10, ModFluide::kVisageTriste,  "SonMCM.wav"},
    {"WorthNothing",   true,   0,  5,  5,  0, 0,                         nullptr},
    {"NotArmed",       false, 10, 10,  0,  0, 0,                         nullptr},
};
// clang-format on

class AnswerTest : public RefrigerantsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, ScoresFaceAndSound) {
    const AnswerCase& c = GetParam();
    // The QCM triple starts with progress, points and possible at zero, so the run starts at 50
    // over 100.
    startWith(groupBytes(50, 100, kQCM));
    ASSERT_TRUE(ModFluide::LirePilote());
    EtatSession& e = etat();
    e.QCMfluideOuvert = Vrai;
    // After a scored answer the quiz's progress and panel 11 must both show this count, 4.
    e.NombreQuestionsQCM = 4;
    e.NotationActive = c.armed ? Vrai : Faux;
    e.PointsPossibles = c.possible;
    e.PointsGagnes = c.earned;
    // Cleared so that played() holds only the sounds of CompterPoints.
    t::clearRecords();
    ModFluide::CompterPoints();

    EXPECT_EQ(e.PointsActuels, 50 + c.pointsAdded);
    EXPECT_EQ(e.Utilisateur.TotalPossible, 100 + c.possibleAdded);
    // Every case, the unarmed one included, leaves scoring armed again.
    EXPECT_EQ(e.NotationActive, Vrai);
    // faces records each face shown, and the last one is compared; an empty list reads as 0, the
    // table's value for no face.
    EXPECT_EQ(faces.empty() ? 0 : faces.back(), c.face);
    const QStringList played = t::played();
    if (c.sound) {
        ASSERT_EQ(played.size(), 1);
        EXPECT_TRUE(played[0].endsWith(QLatin1String(c.sound))) << played[0].toStdString();
    } else {
        EXPECT_TRUE(played.isEmpty());
    }
    // Only a scored answer marks the quiz as modified and resets the pending points to zero.
    EXPECT_EQ(e.QCMfluideModifie, c.armed ? Vrai : Faux);
    if (c.armed) {
        EXPECT_EQ(e.PointsGagnes, 0);
        EXPECT_EQ(e.Utilisateur.AvancementQCM, 4);
        EXPECT_EQ(panels[11], "4");
    } else {
        EXPECT_EQ(e.PointsGagnes, c.earned) << "an answer that is not scored keeps its points";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefrigerantsTest, TheScoreDisplayShowsTheWholePercentAndKeepsTheTotal) {
    struct Case {
        qint16 points, possible;
        const char* percent;
        float performance;
    };
    // With 756 over 1000 the band shows the whole percent, 75, not 76; 30 over 20, a zero
    // possible, and negative points all show 0 % with a performance of 0.
    const Case cases[] = {
        {756, 1000, " 75 %", 0.756f}, {7, 10, " 70 %", 0.7f}, {30, 20, " 0 %", 0.0f},
        {5, 0, " 0 %", 0.0f},         {0, 50, " 0 %", 0.0f},  {-3, 10, " 0 %", 0.0f},
    };
    for (const Case& c : cases) {
        // The band counts the stored pairs (here one exercise's), as the record's next write sums them.
        etat().Utilisateur.PointsCours = c.points;
        etat().Utilisateur.PossibleCours = c.possible;
        etat().Utilisateur.TotalPoints = c.points;
        etat().Utilisateur.TotalPossible = c.possible;
        ModFluide::AfficherScore();
        EXPECT_EQ(panels[8], c.percent) << c.points << "/" << c.possible;
        // Negative points are shown as 0, so -3 reads "0", while the stored total stays -3.
        EXPECT_EQ(panels[6], QString::number(std::max<int>(0, c.points))); // as the record will hold it
        EXPECT_EQ(etat().Utilisateur.TotalPoints, c.points) << "the display never clears the total";
        EXPECT_FLOAT_EQ(etat().Utilisateur.Performance, c.performance);
        EXPECT_EQ(panels[11], "0");
        EXPECT_EQ(panels[13], "0");
    }
}

} // namespace
