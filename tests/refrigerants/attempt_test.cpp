// The attempt of every exercise window: what its first activation takes off the totals, what its
// close stores, and what reaches the group file, byte for byte.
#include "refrigerants/frame/modfluide.h"
#include "refrigerants_fixture.h"

using namespace refrigerants;

namespace {

struct Answer {
    qint16 possible, earned;
};

struct AttemptCase {
    const char* name;
    Exercice exercice;
    int triple;                    // offset of its triple in the record
    qint16 total, totalPossible;   // on file at start
    qint16 stored, storedPossible; // the attempt on file
    std::vector<Answer> answers;
    bool written;                        // the group file changes
    qint16 newStored, newStoredPossible; // on file after the close
    qint16 newTotal, newTotalPossible;
    qint16 progress; // progress on file after the close
};

// Named by its case in test output.
void PrintTo(const AttemptCase& c, std::ostream* os) {
    *os << c.name;
}

// The progress value each window has reached when it closes (the course at exercise 5: level 4).
void setProgress(Exercice x, int answers) {
    EtatSession& e = etat();
    switch (x) {
    case Exercice::Cours:
        e.NumeroExercice = 5;
        break;
    case Exercice::Fluide:
        e.CompteurDepots = qint16(1 + answers);
        break;
    case Exercice::Diag134a:
        e.EtapeDiag134a = 3;
        break;
    case Exercice::Diag410A:
        e.QuestionDiag410A = 7;
        break;
    case Exercice::QCMfluide:
        e.NombreQuestionsQCM = qint16(answers);
        break;
    case Exercice::Questions:
    case Exercice::MisService:
        e.CompteurPratique = 9;
        break;
    }
}

const std::vector<Answer> kRightWrongRight = {{10, 10}, {10, 0}, {10, 10}};

// clang-format off
const AttemptCase kCases[] = {
    // name                                   window               triple     totals    stored    answers                                    written  new stored  new totals  progress
    {"CoursBetterAttempt",                    Exercice::Cours,     kCours,    100, 200, 30, 50,  kRightWrongRight,                            true,  20, 30,  90, 180, 4},
    {"CoursOpenedAndClosed",                  Exercice::Cours,     kCours,    100, 200, 30, 50,  {},                                          false, 30, 50, 100, 200, 0},
    {"CoursNothingEarnedSamePossible",        Exercice::Cours,     kCours,    100, 200, 30, 20,  {{10, 0}, {10, 0}},                          true,  30, 20, 100, 200, 4},
    // Other pairs summing below zero (the installation module's -20 of -10): the answer is the whole
    // new attempt, and the totals, the sums of the pairs, stop at zero.
    {"CoursOtherPairsBelowZero",              Exercice::Cours,     kCours,    -20, -10, 0, 0,    {{10, 10}},                                  true,  10, 10,   0,   0, 4},
    {"FluideDrops",                           Exercice::Fluide,    kFluide,   100, 200, 40, 80,  {{5, 5}, {5, 5}, {5, 5}, {5, 0}},            true,  15, 20,  75, 140, 5},
    {"FluideNoDrop",                          Exercice::Fluide,    kFluide,   100, 200, 40, 80,  {},                                          false, 40, 80, 100, 200, 0},
    {"Diag134aBetterAttempt",                 Exercice::Diag134a,  kDiag134a, 100, 200, 20, 40,  {{10, 10}},                                  true,  10, 10,  90, 170, 3},
    {"Diag134aNegativeStoredPoints",          Exercice::Diag134a,  kDiag134a, 100, 200, -5, 40,  {{10, 10}},                                  true,  10, 10, 115, 170, 3},
    {"Diag134aNetLossStoresNothingBelowZero", Exercice::Diag134a,  kDiag134a, 100, 200,  0,  0,  {{0, -1}, {10, 0}},                          true,   0, 10, 100, 210, 3},
    // A stored attempt above the totals on file: the other pairs (the installation module's 0 of
    // -30) leave no possible points to the totals beyond the sum's zero.
    {"Diag410AStoredAboveTotals",             Exercice::Diag410A,  kDiag410A,   0,  10,  0, 40,  {{10, 10}},                                  true,  10, 10,  10,   0, 7},
    {"QCMMoreQuestionsNoneRight",             Exercice::QCMfluide, kQCM,      100, 200, 10, 20,  {{10, 0}, {10, 0}, {10, 0}},                 true,   0, 30,  90, 210, 3},
    {"QCMNothingEarnedSamePossible",          Exercice::QCMfluide, kQCM,      100, 200, 10, 20,  {{10, 0}, {10, 0}},                          true,  10, 20, 100, 200, 2},
    {"QCMFewerPossibleNothingEarned",         Exercice::QCMfluide, kQCM,      100, 200, 30, 50,  {{10, 0}, {10, 0}},                          true,   0, 20,  70, 170, 2},
    {"QuestionsBetterAttempt",                Exercice::Questions, kPratique, 100, 200, 50, 100, kRightWrongRight,                            true,  20, 30,  70, 130, 9},
    {"QuestionsOpenedAndClosed",              Exercice::Questions, kPratique, 100, 200, 50, 100, {},                                          false, 50, 100, 100, 200, 0},
};
// clang-format on

class AttemptTest : public RefrigerantsTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(AttemptTest, StoresTheAttemptAndMovesTheTotals) {
    const AttemptCase& c = GetParam();
    const QByteArray group = groupBytes(c.total, c.totalPossible, c.triple, 1, c.stored, c.storedPossible);
    startWith(group);
    ASSERT_TRUE(ModFluide::LirePilote());
    const QByteArray piloteAfterStart = readFile("pilote.kor");

    EtatSession& e = etat();
    e.*regle(c.exercice).ouvert = Vrai;
    Tentative t;
    setProgress(c.exercice, 0);
    ModFluide::PremiereActivation(c.exercice, t);
    e.NotationActive = Vrai;
    int n = 0;
    for (const Answer& a : c.answers) {
        setProgress(c.exercice, ++n);
        e.PointsPossibles = a.possible;
        e.PointsGagnes = a.earned;
        ModFluide::CompterPoints();
    }
    ModFluide::Fermeture(c.exercice, t);

    const QByteArray after = readFile("Groupes/TEST.KM4");
    EXPECT_EQ(readFile("pilote.kor"), piloteAfterStart) << "the hand-over record is written at start only";
    for (int r : {1, 2, 4, 20})
        EXPECT_EQ(record(after, r), record(group, r)) << "record " << r;
    EXPECT_EQ(e.*regle(c.exercice).ouvert, Faux);
    EXPECT_EQ(t.ActivationFaite, Faux);
    EXPECT_GE(timerArmed, 1) << "the close arms the menu refresh";
    if (!c.written) {
        EXPECT_EQ(after, group);
        return;
    }
    const QByteArray rec = record(after, 3);
    EXPECT_EQ(bytes::get16(rec, c.triple), c.progress);
    EXPECT_EQ(bytes::get16(rec, c.triple + 2), c.newStored);
    EXPECT_EQ(bytes::get16(rec, c.triple + 4), c.newStoredPossible);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), c.newTotal);
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), c.newTotalPossible);
    const float perf = c.newTotalPossible > 0 && c.newTotal <= c.newTotalPossible
                           ? float(c.newTotal) / float(c.newTotalPossible)
                           : 0.0f;
    EXPECT_FLOAT_EQ(bytes::getF(rec, kPerformance), perf);
    // Nothing else of the record moves.
    const QByteArray before = record(group, 3);
    for (int i = 0; i < 302; ++i) {
        const bool owned =
            (i >= kTotalPossible && i < kPerformance + 4) || (i >= c.triple && i < c.triple + 6);
        if (!owned) {
            EXPECT_EQ(rec[i], before[i]) << "byte " << i;
        }
    }
    // The close re-read the record: the display shows what is on file.
    EXPECT_EQ(panels[6], QString::number(c.newTotal));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, AttemptTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefrigerantsTest, CommissioningContinuesTheLabellingAttemptAndItsCloseStoresBoth) {
    startWith(groupBytes(100, 200, kPratique, 5, 50, 100));
    ASSERT_TRUE(ModFluide::LirePilote());
    EtatSession& e = etat();
    e.QuestionsOuvert = Vrai;
    Tentative t;
    ModFluide::PremiereActivation(Exercice::Questions, t);
    EXPECT_EQ(panels[6], "50");
    e.NotationActive = Vrai;
    auto answer = [&](qint16 earned) {
        e.CompteurPratique = qint16(e.CompteurPratique + 1);
        e.PointsPossibles = 10;
        e.PointsGagnes = earned;
        ModFluide::CompterPoints();
    };
    answer(10);
    answer(0);
    // "Continuer": the labelling hands over without its close step; the commissioning takes
    // nothing off at its activation.
    ModFluide::PremiereActivation(Exercice::MisService, t);
    EXPECT_EQ(panels[6], "60");
    answer(10);
    answer(10);
    ModFluide::Fermeture(Exercice::MisService, t);

    const QByteArray rec = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(rec, kPratique), 4);
    EXPECT_EQ(bytes::get16(rec, kPratique + 2), 30);
    EXPECT_EQ(bytes::get16(rec, kPratique + 4), 40);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), 100 - 50 + 30);
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), 200 - 100 + 40);
    EXPECT_EQ(e.QuestionsOuvert, Faux);
    EXPECT_EQ(e.QuestionsModifie, Faux);
    EXPECT_EQ(panels[11], "4") << "the commissioning's counter stays shown";
}

// A course attempt opened on a group file as the course window's first activation opens it, its
// answers scored.
struct CourseAttempt : RefrigerantsTest {
    void open(const QByteArray& group) {
        startWith(group);
        ASSERT_TRUE(ModFluide::LirePilote());
        etat().CoursOuvert = Vrai;
        ModFluide::PremiereActivation(Exercice::Cours, t);
        etat().NotationActive = Vrai;
    }
    Tentative t;
};

TEST_F(CourseAttempt, ChangesMadeByOtherProgramsDuringTheAttemptSurvive) {
    const QByteArray group = groupBytes(100, 200, kCours, 1, 30, 50);
    ASSERT_NO_FATAL_FAILURE(open(group));
    EtatSession& e = etat();

    // Meanwhile the launcher changes the manager password and the installation module stores 7 more
    // points for this trainee.
    QByteArray pilote = readFile("pilote.kor");
    pilote.replace(2, 6, "NOUVEA");
    writeFile("pilote.kor", pilote);
    QByteArray changed = group;
    QByteArray rec = record(group, 3);
    bytes::put16(rec, kTotalPoints, 107);
    bytes::put16(rec, kPointsVestramo, 77);
    changed.replace(2 * 302, 302, rec);
    writeFile("Groupes/TEST.KM4", changed);

    e.NumeroExercice = 2;
    e.PointsPossibles = 10;
    e.PointsGagnes = 10;
    ModFluide::CompterPoints();
    ModFluide::Fermeture(Exercice::Cours, t);

    EXPECT_EQ(readFile("pilote.kor"), pilote);
    const QByteArray out = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(out, kPointsVestramo), 77);
    EXPECT_EQ(bytes::get16(out, kTotalPoints), 107 - 30 + 10);
    EXPECT_EQ(bytes::get16(out, kTotalPossible), 200 - 50 + 10);
    EXPECT_EQ(bytes::get16(out, kCours), 2);
}

// Another module's pair below zero (the installation module's -5 of 10) counts in the band during an
// attempt as the close will write it: never below zero, and made up by the attempt's points.
TEST_F(CourseAttempt, TheBandDuringAnAttemptShowsWhatTheCloseWrites) {
    ASSERT_NO_FATAL_FAILURE(open(groupBytes(-5, 10)));
    EtatSession& e = etat();
    const auto answer = [&](qint16 earned) {
        e.PointsPossibles = 10;
        e.PointsGagnes = earned;
        ModFluide::CompterPoints();
    };
    answer(3);
    EXPECT_EQ(panels[6], "0");
    EXPECT_EQ(panels[8], " 0 %");
    answer(10);
    EXPECT_EQ(panels[6], "8");
    EXPECT_EQ(panels[8], " 26 %"); // 8 of 30
    e.NumeroExercice = 2;
    ModFluide::Fermeture(Exercice::Cours, t);
    const QByteArray rec = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), 8);
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), 30);
    EXPECT_EQ(panels[6], "8");
    EXPECT_EQ(panels[8], " 26 %");
}

TEST_F(RefrigerantsTest, TrainingWritesNoRecordAndCarriesTheTotalsInMemory) {
    const QByteArray group = groupBytes(100, 200);
    startWith(group, piloteBytes(1, 0));
    ASSERT_TRUE(ModFluide::LirePilote());
    const QByteArray pilote = readFile("pilote.kor");
    EtatSession& e = etat();
    for (Exercice x : {Exercice::Cours, Exercice::QCMfluide}) {
        e.*regle(x).ouvert = Vrai;
        Tentative t;
        ModFluide::PremiereActivation(x, t);
        e.NotationActive = Vrai;
        e.PointsPossibles = 10;
        e.PointsGagnes = 10;
        ModFluide::CompterPoints();
        ModFluide::Fermeture(x, t);
    }
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
    EXPECT_EQ(readFile("pilote.kor"), pilote);
    EXPECT_EQ(e.Utilisateur.TotalPoints, 20);
    EXPECT_EQ(e.Utilisateur.TotalPossible, 20);
    EXPECT_EQ(panels[8], " 100 %");
}

TEST_F(RefrigerantsTest, CourseProgressIsStoredAsALevel) {
    const std::pair<int, int> levels[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 6}, {7, 6}, {9, 6}};
    for (auto [exercise, level] : levels) {
        etat().NumeroExercice = qint16(exercise);
        EXPECT_EQ(avancement(Exercice::Cours), level) << exercise;
    }
}

} // namespace
