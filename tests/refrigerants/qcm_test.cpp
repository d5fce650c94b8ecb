// The quiz: the series drawn from files of several sizes, the rotation of the answers, the notices
// for a file that is missing, empty or short, and the editor that writes the file.
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/frame/textes.h"
#include "refrigerants/quiz/nouvelqcm.h"
#include "refrigerants/quiz/qcmfluide.h"
#include "windows_fixture.h"

#include <QWidget>
#include <random>
#include <set>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

FicheQuestionFluide question(int n, const char* right = "a", const char* image = "") {
    FicheQuestionFluide q;
    q.Question = QStringLiteral("Question %1").arg(n).leftJustified(150);
    q.ReponseA = QStringLiteral("Juste %1").arg(n).leftJustified(150);
    q.ReponseB = QStringLiteral("Faux B").leftJustified(150);
    q.ReponseC = QStringLiteral("Faux C").leftJustified(150);
    q.ReponseD = QStringLiteral("Faux D").leftJustified(150);
    q.BonneReponse = QLatin1String(right);
    q.NomImage = QString::fromLatin1(image).leftJustified(20);
    return q;
}

QByteArray quizFile(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += question(i).toBytes();
    return b;
}

class Quiz : public TavernoWindows {
  protected:
    QCMfluide& quiz() { return forms::form<QCMfluide>(); }
    // Presses the button of the answer whose text starts with "Juste" (right) or another one.
    void answer(bool right) {
        QCMfluide& q = quiz();
        forms::Label* labels[] = {&q.L_reponseA, &q.L_reponseB, &q.L_reponseC, &q.L_reponseD};
        forms::CommandButton* buttons[] = {&q.B_A, &q.B_B, &q.B_C, &q.B_D};
        for (int i = 0; i < 4; ++i)
            if (labels[i]->Caption().startsWith(QLatin1String("Juste")) == right) {
                t::click(*buttons[i]);
                return;
            }
    }
    // Answers until the series ends; the record numbers asked.
    std::vector<int> runSeries() {
        std::vector<int> asked;
        for (int i = 0; i < 40 && quiz().Enabled(); ++i) {
            asked.push_back(quiz().L_NQ.Caption().toInt());
            answer(true);
        }
        return asked;
    }
};

class QuizSize : public Quiz, public ::testing::WithParamInterface<int> {};

TEST_P(QuizSize, ASeriesAsksDifferentQuestionsUntilTwentyOrNoneIsLeft) {
    const int n = GetParam();
    writeFile(kFichierQCM, quizFile(n));
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::choose(main().Menu_QCM);
    const std::vector<int> asked = runSeries();
    const int expected = std::min(n, 20);
    ASSERT_EQ(int(asked.size()), expected);
    EXPECT_EQ(int(std::set<int>(asked.begin(), asked.end()).size()), expected) << "no question twice";
    for (int r : asked)
        EXPECT_TRUE(r >= 1 && r <= n) << r;
    EXPECT_FALSE(quiz().Enabled());
    EXPECT_TRUE(quiz().Label3.Visible());
    EXPECT_EQ(quiz().Label3.Caption(), Texte(494));
    EXPECT_EQ(etat().QCMfluideTermine, Vrai);
    EXPECT_EQ(panel(6), QString::number(10 * expected));
    EXPECT_EQ(panel(11), QString::number(expected));
    t::advance(1.1);
    EXPECT_FALSE(main().Menu_QCM.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Questions, QuizSize, ::testing::Values(1, 19, 20, 34));

TEST_F(Quiz, TheRotatedLetterIsJudgedAndTheAttemptStored) {
    writeFile(kFichierQCM, quizFile(25));
    start(groupBytes(100, 200, kQCM, 3, 10, 20));
    t::choose(main().Menu_QCM);
    EXPECT_EQ(panel(13), "12");
    for (double u : {0.1, 0.3, 0.6, 0.9}) {
        t::fixRandom({0.5, u});     // the record, then the rotation
        t::choose(main().Menu_QCM); // the close list closes it, the menu opens it again: a new draw
        const QString right = etat().QuestionFluide.BonneReponse;
        EXPECT_EQ(right, QString(QChar(QStringLiteral("adcb").at(int(4 * u)))));
        const QString shown[] = {quiz().L_reponseA.Caption(), quiz().L_reponseB.Caption(),
                                 quiz().L_reponseC.Caption(), quiz().L_reponseD.Caption()};
        EXPECT_TRUE(shown[right.at(0).unicode() - u'a'].startsWith(QLatin1String("Juste")));
    }
    answer(true);
    answer(false);
    t::choose(quiz().Menu_fermer);
    const QByteArray rec = trainee();
    EXPECT_EQ(bytes::get16(rec, kQCM), 3) << "questions drawn in this series";
    EXPECT_EQ(bytes::get16(rec, kQCM + 2), 10);
    EXPECT_EQ(bytes::get16(rec, kQCM + 4), 20);
}

// `size` bytes of noise whose records 1 to 34 all carry a right letter at its place, so that only
// their text tells them from questions.
QByteArray noise(int size) {
    std::mt19937 gen(27);
    QByteArray b(size, Qt::Uninitialized);
    for (char& c : b)
        c = char(gen() & 0xFF);
    for (int r = 0; r < 34 && (r + 1) * 771 <= size; ++r)
        b[r * 771 + 750] = char('a' + r % 4);
    return b;
}

// Twenty questions, record 5 without its question and record 7 without its right answer.
QByteArray withBlanks() {
    QByteArray b;
    for (int i = 1; i <= 20; ++i) {
        FicheQuestionFluide q = question(i);
        if (i == 5) q.Question = QString(150, u' ');
        if (i == 7) q.ReponseA = QString(150, u' ');
        b += q.toBytes();
    }
    return b;
}

// Twenty sound questions but record 12, whose wrong answer C carries one byte that Windows-1252
// leaves undefined, or a control byte: text the editor could never have written.
QByteArray withByte(char byte) {
    QByteArray b = quizFile(20);
    b[11 * 771 + 450 + 3] = byte;
    return b;
}

struct BadFile {
    const char* name;
    // Made when its case runs, not as the program starts: every process of the test program (a few
    // cases each) would otherwise make them all, the 5 MiB of noise included.
    QByteArray (*content)();
    bool exists;
    int asked;
    const char* says = ""; // in the notice, besides the file's name
};

// Named by its case in test output.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class QuizFile : public Quiz, public ::testing::WithParamInterface<BadFile> {};

TEST_P(QuizFile, AMissingEmptyOrShortFileIsToldAndNeverHangs) {
    const BadFile& c = GetParam();
    if (c.exists) writeFile(kFichierQCM, c.content());
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::expectMsgBox(forms::vbOK);
    t::choose(main().Menu_QCM);
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_TRUE(t::msgBoxes()[0].text.contains(QLatin1String(kFichierQCM)));
    EXPECT_TRUE(t::msgBoxes()[0].text.contains(QString::fromUtf8(c.says)))
        << t::msgBoxes()[0].text.toStdString();
    const std::vector<int> asked = runSeries();
    EXPECT_EQ(int(asked.size()), c.asked);
    for (int r : asked) // only what the notice did not refuse, and only questions
        EXPECT_TRUE(quizFile(34).mid((r - 1) * 771, 771) == readFile(kFichierQCM).mid((r - 1) * 771, 771))
            << r;
    EXPECT_FALSE(quiz().Enabled());
    EXPECT_TRUE(quiz().Label3.Visible());
    EXPECT_EQ(QFile::exists(path(kFichierQCM)), c.exists) << "the quiz file is never created";
    t::choose(quiz().Menu_fermer);
    EXPECT_FALSE(quiz().Loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuizFile,
    ::testing::Values(BadFile{"Missing", [] { return QByteArray(); }, false, 0},
                      BadFile{"Empty", [] { return QByteArray(); }, true, 0},
                      BadFile{"Short", [] { return quizFile(3) + QByteArray(400, 'x'); }, true, 3},
                      BadFile{"Noise", [] { return noise(5 << 20); }, true, 0, "1 à 34 "},
                      BadFile{"QuestionsThenNoise", [] { return quizFile(3) + noise(40000); }, true, 3,
                              "4 à 34 "},
                      BadFile{"BlankQuestionOrAnswer", withBlanks, true, 18, "5, 7 "},
                      BadFile{"Undefined81", [] { return withByte('\x81'); }, true, 19, "ements 12 du"},
                      BadFile{"Undefined8D", [] { return withByte('\x8D'); }, true, 19, "ements 12 du"},
                      BadFile{"Undefined8F", [] { return withByte('\x8F'); }, true, 19, "ements 12 du"},
                      BadFile{"Undefined90", [] { return withByte('\x90'); }, true, 19, "ements 12 du"},
                      BadFile{"Undefined9D", [] { return withByte('\x9D'); }, true, 19, "ements 12 du"},
                      BadFile{"Delete7F", [] { return withByte('\x7F'); }, true, 19, "ements 12 du"},
                      BadFile{"Control1F", [] { return withByte('\x1F'); }, true, 19, "ements 12 du"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Quiz, AQuestionWhosePictureIsMissingSaysSo) {
    QByteArray file;
    for (int i = 1; i <= 20; ++i)
        file += question(i, "a", i == 1 ? "absente.jpg" : "").toBytes();
    writeFile(kFichierQCM, file);
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::fixRandom({0.0});
    t::choose(main().Menu_QCM);
    ASSERT_EQ(quiz().L_NQ.Caption(), "1");
    EXPECT_TRUE(quiz().Label3.Visible());
    EXPECT_EQ(quiz().Label3.Caption(), "Fichier inexistant");
    answer(true);
    EXPECT_FALSE(quiz().Label3.Visible()) << "a question without a picture shows no notice";
}

class Editor : public TavernoWindows {
  protected:
    NouvelQCM& editor() { return forms::form<NouvelQCM>(); }
    FicheQuestionFluide onFile(int n) {
        return FicheQuestionFluide::fromBytes(readFile(kFichierQCM).mid((n - 1) * 771, 771));
    }
};

TEST_F(Editor, ShowsMovesAndWritesRecordsFieldByField) {
    writeFile(kFichierQCM, quizFile(2));
    start(groupBytes(0, 0), piloteBytes(1, 0));
    editor().Show();
    NouvelQCM& e = editor();
    EXPECT_EQ(e.NumeroFiche, 2);
    EXPECT_EQ(e.Text1.Text(), "Question 2");
    EXPECT_TRUE(e.OptionA.Value());
    t::click(e.B_Précedent);
    EXPECT_EQ(e.Text2.Text(), "Juste 1");
    t::click(e.B_Précedent); // already at the first
    EXPECT_EQ(e.NumeroFiche, 1);
    t::click(e.B_Suivant);
    t::click(e.B_Suivant);
    EXPECT_EQ(e.NumeroFiche, 3);
    EXPECT_EQ(e.Text1.Text(), "");
    t::click(e.B_Suivant); // nothing beyond the record after the last
    EXPECT_EQ(e.NumeroFiche, 3);

    t::type(e.Text1, QStringLiteral("Le R32 est :"));
    t::type(e.Text2, QStringLiteral("un HCFC"));
    t::type(e.Text3, QStringLiteral("un CFC"));
    t::type(e.Text4, QStringLiteral("un HFC pur"));
    t::type(e.Text5, QStringLiteral("un mélange"));
    t::type(e.Text6, QStringLiteral("r32.jpg"));
    t::click(e.OptionC);
    t::click(e.B_Enregistrer);
    const FicheQuestionFluide q = onFile(3);
    EXPECT_EQ(q.Question, QStringLiteral("Le R32 est :").leftJustified(150));
    EXPECT_EQ(q.ReponseA, QStringLiteral("un HCFC").leftJustified(150));
    EXPECT_EQ(q.ReponseB, QStringLiteral("un CFC").leftJustified(150));
    EXPECT_EQ(q.ReponseC, QStringLiteral("un HFC pur").leftJustified(150));
    EXPECT_EQ(q.ReponseD, QStringLiteral("un mélange").leftJustified(150));
    EXPECT_EQ(q.BonneReponse, "c");
    EXPECT_EQ(q.NomImage, QStringLiteral("r32.jpg").leftJustified(20));
    EXPECT_EQ(readFile(kFichierQCM).size(), 3 * 771);
    EXPECT_EQ(readFile(kFichierQCM).left(2 * 771), quizFile(2));
    EXPECT_EQ(e.NumeroFiche, 4);
    EXPECT_EQ(e.Label7.Caption(), "4");
}

// The framed boxes of the right column, the picture list and the picture it previews, stand wholly
// inside the window: a frame that runs past the edge loses its side.
class EditorAtScale : public Editor, public ::testing::WithParamInterface<int> {};

TEST_P(EditorAtScale, ThePictureListAndItsPreviewStandInsideTheWindow) {
    forms::screen().setTwipsPerPixel(GetParam());
    writeFile(kFichierQCM, quizFile(2));
    start(groupBytes(0, 0), piloteBytes(1, 0));
    NouvelQCM& e = editor();
    e.Show();
    const QRect window = t::clientArea(e)->rect();
    const std::pair<const char*, forms::Control*> boxes[] = {{"File1", &e.File1}, {"Picture2", &e.Picture2}};
    for (const auto& [name, box] : boxes) {
        const QRect r = t::widget(*box)->geometry();
        EXPECT_TRUE(window.contains(r))
            << name << ": right edge " << r.right() << " in a window " << window.width() << " px wide";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EditorAtScale, ::testing::Values(15, 12));

TEST_F(Editor, WritesAThirtyFourthQuestionRefusesAThirtyFifthAndOneWithoutRightLetter) {
    writeFile(kFichierQCM, quizFile(33));
    start(groupBytes(0, 0), piloteBytes(1, 0));
    editor().Show();
    NouvelQCM& e = editor();
    // The file holds 34 questions: the 34th is written like any other.
    t::click(e.B_Suivant);
    ASSERT_EQ(e.NumeroFiche, 34);
    t::type(e.Text1, QStringLiteral("La dernière question"));
    t::type(e.Text2, QStringLiteral("oui"));
    t::click(e.OptionA);
    t::click(e.B_Enregistrer);
    EXPECT_TRUE(t::msgBoxes().empty());
    ASSERT_EQ(readFile(kFichierQCM).size(), 34 * 771);
    EXPECT_EQ(readFile(kFichierQCM).left(33 * 771), quizFile(33));
    EXPECT_EQ(onFile(34).Question, QStringLiteral("La dernière question").leftJustified(150));
    EXPECT_EQ(onFile(34).BonneReponse, "a");
    const QByteArray thirtyFour = readFile(kFichierQCM);

    // After it, the editor stands on record 35, which it refuses to write.
    ASSERT_EQ(e.NumeroFiche, 35);
    t::type(e.Text1, QStringLiteral("Une question de trop"));
    t::click(e.OptionB);
    t::expectMsgBox(forms::vbOK);
    t::click(e.B_Enregistrer);
    ASSERT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_TRUE(t::msgBoxes()[0].text.contains(QLatin1String("34")));
    EXPECT_EQ(readFile(kFichierQCM), thirtyFour);

    t::click(e.B_Précedent);
    t::clearMsgBoxes();
    e.Text1.setText(QString());
    t::expectMsgBox(forms::vbOK);
    t::click(e.B_Enregistrer);
    EXPECT_EQ(t::msgBoxes().size(), 1u);
    EXPECT_EQ(readFile(kFichierQCM), thirtyFour);
}

} // namespace
