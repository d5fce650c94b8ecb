// The session manager's request to save, with each exercise of the module open and an answer
// scored in it: the trainee's record then holds what the screen shows (the totals of the status
// bar, the exercise's pair moved into them once), and the module goes on.
#include "diagrams/etats134a.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/diagrams/lecture134a.h"
#include "refrigerants/practical/questions.h"
#include "refrigerants/quiz/qcmfluide.h"
#include "support/gridtiles.h"
#include "support/practicalanswers.h"
#include "windows_fixture.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <functional>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

struct OpenExercise {
    const char* name;
    int triple; // the exercise's triple in the record
    // Opens the exercise from the main window's menu and scores in it as a trainee would.
    std::function<void(DepartTV&)> answer;
    qint16 points, possible; // the pair those answers are worth
};

void PrintTo(const OpenExercise& c, std::ostream* os) {
    *os << c.name;
}

// The course: exercise 1 (page 8, -10 °C) answered right.
void cours(DepartTV& main) {
    t::advance(1);
    t::choose(main.Menu_Cours);
    Cours& c = forms::form<Cours>();
    for (int i = 0; i < 7; ++i)
        t::click(c.B_Pag_S);
    t::type(c.Text1, QStringLiteral("-10"));
    t::click(c.B_OK);
}

// The grid: the first two tiles of the série dropped right (its close writes from the second on).
void grille(DepartTV& main) {
    t::choose(main.Menu_fluides);
    road::dropRightTiles(0, 2);
}

// The R134a exercise, scenario 1: the four measurements taken right, then the suction point traced
// where the chart draws it (10 of 10 each: 80 of 80 for the whole attempt).
void diag134a(DepartTV& main) {
    t::fixRandom({0.125});
    t::choose(main.Menu_Diag134a);
    Diag134a& w = forms::form<Diag134a>();
    t::advance(13);
    const auto mesurer = [&](forms::Image& point, std::initializer_list<int> items) {
        t::click(point);
        for (int i : items)
            t::clickItem(w.List1, i);
        t::click(w.B_OK);
    };
    mesurer(w.Img_aspiration, {0, 2});
    mesurer(w.Img_EntDet, {4});
    mesurer(w.Img_Ref, {1, 3});
    mesurer(w.Img_SorEva, {5});
    t::advance(11);
    const ScenarioR134a& s = scenarioR134a(1);
    w.Picture1_MouseMove(s.h1, s.y1);
    w.Picture1_MouseDown(s.h1, s.y1);
    t::advance(8); // the point's judging pauses
}

// The R410A quiz: question 1 at 0 °C (the liquid's enthalpy, 200 kJ/kg) answered right.
void diag410a(DepartTV& main) {
    t::fixRandom({2.5 / 6});
    t::choose(main.Menu_Diag410A);
    Diag410A& w = forms::form<Diag410A>();
    t::type(w.Text1, QStringLiteral("200\r"));
}

// The refrigerants quiz (a file of one question): the question answered by its right letter.
void qcm(DepartTV& main) {
    t::choose(main.Menu_QCM);
    QCMfluide& q = forms::form<QCMfluide>();
    forms::CommandButton* boutons[] = {&q.B_A, &q.B_B, &q.B_C, &q.B_D};
    t::click(*boutons[etat().QuestionFluide.BonneReponse.at(0).unicode() - u'a']);
}

// The practical exercise: the first mark of the installation named right.
void pratique(DepartTV& main) {
    t::choose(main.Menu_Questions);
    forms::ComboBox& c = *forms::form<Questions>().Combo[0];
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == QString::fromUtf8(practicalanswers::kMarkNames[0])) c.setListIndex(i);
}

const OpenExercise kExercises[] = {
    {"Course", kCours, cours, 10, 10},
    {"Grid", kFluide, grille, 20, 20},
    {"R134aExercise", kDiag134a, diag134a, 50, 50},
    {"R410AQuiz", kDiag410A, diag410a, 10, 10},
    {"RefrigerantsQuiz", kQCM, qcm, 10, 10},
    {"PracticalExercise", kPratique, pratique, 10, 10},
};

class SaveRequest : public TavernoWindows, public ::testing::WithParamInterface<OpenExercise> {};

TEST_P(SaveRequest, WritesTheOpenExercisesRunAsTheScreenShowsIt) {
    const OpenExercise& c = GetParam();
    FicheQuestionFluide question;
    question.Question = QStringLiteral("Quel fluide est un mélange ?").leftJustified(150);
    question.ReponseA = QStringLiteral("R404A").leftJustified(150);
    question.ReponseB = QStringLiteral("R134a").leftJustified(150);
    question.ReponseC = QStringLiteral("R22").leftJustified(150);
    question.ReponseD = QStringLiteral("R717").leftJustified(150);
    question.BonneReponse = QStringLiteral("a");
    writeFile(QLatin1String(kFichierQCM), question.toBytes());
    start(groupBytes(100, 200, c.triple));
    forms::closeAtSessionEnd(); // as the program's start does
    c.answer(main());
    ASSERT_EQ(panel(6), QString::number(100 + c.points)) << "the answers were not scored";

    auto* manager = qGuiApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    emit qGuiApp->commitDataRequest(*manager);

    EXPECT_FALSE(t::ended());
    const QByteArray rec = trainee();
    EXPECT_EQ(bytes::get16(rec, c.triple + 2), c.points);
    EXPECT_EQ(bytes::get16(rec, c.triple + 4), c.possible);
    EXPECT_EQ(QString::number(bytes::get16(rec, kTotalPoints)), panel(6));
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), 200 + c.possible);
    EXPECT_EQ(QStringLiteral(" %1 %").arg(100 * (100 + c.points) / (200 + c.possible)), panel(8));
}

INSTANTIATE_TEST_SUITE_P(EachExercise, SaveRequest, ::testing::ValuesIn(kExercises),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
