// The practical exercise as the trainee meets it from the main window's "Pratique" menu: the
// labelling of the 17 marks, the commissioning that continues it, and the one attempt they store.
#include "forms/msgbox.h"
#include "forms/screen.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "refrigerants_fixture.h"
#include "support/practicalanswers.h"
#include "support/svgpipes.h"

#include <QFile>
#include <QLineF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

using namespace refrigerants;
namespace t = forms::testing;
using practicalanswers::kFirstOrder, practicalanswers::kMarkNames;

namespace {

class Practical : public RefrigerantsTest {
  protected:
    void SetUp() override { RefrigerantsTest::SetUp(); }
    DepartTV& main() { return forms::form<DepartTV>(); }
    Questions& labelling() { return forms::form<Questions>(); }
    MisService& commissioning() { return forms::form<MisService>(); }
    void start(qint16 total, qint16 possible, qint16 points = 0, qint16 stored = 0) {
        startWith(groupBytes(total, possible, kPratique, 9, points, stored));
        forms::setMainForm(&main());
        main().Show();
    }
    void openPractical() {
        t::advance(1); // the menu refresh after the last change
        t::choose(main().Menu_Questions);
    }
    // Picks `name` in a list as the trainee does.
    static void pick(forms::ComboBox& c, const QString& name) {
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == name) {
                c.setListIndex(i);
                return;
            }
        FAIL() << "not offered: " << name.toStdString();
    }
    // Names marks `from` to 17, right except the marks in `wrong`.
    void label(int from = 1, std::initializer_list<int> wrong = {}) {
        for (int m = from; m <= 17; ++m) {
            forms::ComboBox& c = *labelling().Combo[m - 1];
            ASSERT_TRUE(c.Visible()) << m;
            if (m == 17) t::expectMsgBox(forms::vbOK);
            const bool right = std::find(wrong.begin(), wrong.end(), m) == wrong.end();
            const QString wrongName =
                m <= 2 ? QStringLiteral("Séparateur d'huile") : QStringLiteral("Compresseur");
            pick(c, right ? QString::fromUtf8(kMarkNames[m - 1]) : wrongName);
        }
    }
    void choose(int step, const char* task, int answer = forms::vbOK) {
        t::expectMsgBox(answer);
        pick(*commissioning().Combo[step - 1], QString::fromUtf8(task));
    }
    QByteArray stored() { return record(readFile(QStringLiteral("Groupes/TEST.KM4")), 3); }
};

} // namespace

TEST_F(Practical, SeventeenRightNamesThenFermerStoresTheLabellingAttempt) {
    start(100, 200, 30, 50);
    openPractical();
    // The previous practical result is taken off the totals.
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 70);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 150);
    EXPECT_TRUE(labelling().Combo[0]->Visible());
    EXPECT_FALSE(labelling().Combo[1]->Visible());
    EXPECT_FALSE(labelling().Manu_Continuer.Enabled());

    label();
    EXPECT_EQ(t::msgBoxes().back().text,
              QStringLiteral("Vous venez de terminer cette série. Veuillez cliquer sur (Continuer)."));
    EXPECT_EQ(t::msgBoxes().back().title, QStringLiteral("KORMILAN"));
    EXPECT_EQ(t::msgBoxes().back().icon, forms::vbInformation);
    EXPECT_EQ(labelling().Lab_Q[16]->Caption(), QStringLiteral(" 17 : Tube d'aspiration"));
    EXPECT_EQ(labelling().Lab_Q[16]->ForeColor(), forms::RGB(0, 192, 0));
    for (auto& c : labelling().Combo)
        EXPECT_FALSE(c->Visible());
    EXPECT_TRUE(labelling().Manu_Continuer.Enabled());
    EXPECT_TRUE(labelling().Label9.Visible());

    t::choose(labelling().Menu_fermer);
    const QByteArray r = stored();
    EXPECT_EQ(bytes::get16(r, kPratique), 17);
    EXPECT_EQ(bytes::get16(r, kPratique + 2), 170);
    EXPECT_EQ(bytes::get16(r, kPratique + 4), 170);
    EXPECT_EQ(bytes::get16(r, kTotalPoints), 240);
    EXPECT_EQ(bytes::get16(r, kTotalPossible), 320);
    EXPECT_FALSE(etat().QuestionsOuvert);
}

// A wrong name: shown in dark red with a beep, nothing earned, ten possible; the next mark is asked
// at once. Closed by another exercise menu while mark 3 is asked, the next opening starts a new
// attempt at mark 4; after "Fermer" the one after starts at mark 1.
TEST_F(Practical, AWrongNameAndACloseByAnotherMenu) {
    start(0, 0);
    openPractical();
    const int beeps = t::beeps();
    pick(*labelling().Combo[0], QStringLiteral("Séparateur d'huile"));
    EXPECT_EQ(labelling().Lab_Q[0]->Caption(), QStringLiteral(" 1 : Séparateur d'huile"));
    EXPECT_EQ(labelling().Lab_Q[0]->ForeColor(), forms::RGB(192, 0, 0));
    EXPECT_EQ(t::beeps(), beeps + 1);
    EXPECT_FALSE(labelling().Combo[0]->Visible());
    EXPECT_TRUE(labelling().Combo[1]->Visible());
    pick(*labelling().Combo[1], QStringLiteral("Piège à huile"));
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 10);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 20);

    t::choose(main().Menu_Cours); // closes the labelling, which stores its attempt
    EXPECT_FALSE(labelling().Loaded());
    EXPECT_EQ(bytes::get16(stored(), kPratique + 2), 10);
    EXPECT_EQ(bytes::get16(stored(), kPratique + 4), 20);
    t::choose(forms::form<Cours>().MenuCours_Fermer);
    openPractical();
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 0); // the stored attempt is taken off again
    for (int m = 1; m <= 17; ++m)
        EXPECT_EQ(labelling().Combo[m - 1]->Visible(), m == 4) << m;
    pick(*labelling().Combo[3], QStringLiteral("Vanne départ liquide"));
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 10);

    t::choose(labelling().Menu_fermer);
    openPractical();
    EXPECT_TRUE(labelling().Combo[0]->Visible());
    EXPECT_FALSE(labelling().Combo[4]->Visible());
}

TEST_F(Practical, LabellingThenCommissioningStoreOneAttempt) {
    start(50, 100);
    openPractical();
    label(1, {5});
    t::choose(labelling().Manu_Continuer);
    ASSERT_TRUE(commissioning().Loaded());
    EXPECT_TRUE(etat().QuestionsOuvert);
    EXPECT_FALSE(commissioning().Shape1.Visible());
    EXPECT_TRUE(commissioning().Combo[0]->Visible());
    EXPECT_FALSE(commissioning().Lab_Q[1]->Visible());

    choose(1, kFirstOrder[0]);
    EXPECT_TRUE(commissioning().Shape1.Visible()); // the data sheet, once the file is read
    EXPECT_EQ(commissioning().Lab_Q[0]->Caption(), QStringLiteral(" 1 : Lire le dossier de l'installation"));
    // A refused task at step 2 costs a point, keeps the step and asks again.
    choose(2, "Régler le détendeur");
    EXPECT_EQ(t::msgBoxes().back().text,
              QString::fromUtf8(
                  "Mince ! La souris vous a glissé des doigts.\r\rPas de chance, vous perdez 1 point."));
    EXPECT_TRUE(commissioning().L_recommencer.Visible());
    EXPECT_TRUE(commissioning().Combo[1]->Visible());
    t::advance(11.5);
    EXPECT_FALSE(commissioning().L_recommencer.Visible());
    for (int s = 2; s <= 14; ++s) {
        if (s == 14) t::expectMsgBox(forms::vbOK); // the end message
        choose(s, kFirstOrder[s - 1]);
    }
    EXPECT_EQ(
        t::msgBoxes().back().text,
        QStringLiteral("Vous venez de terminer cette série. Veuillez cliquer sur (Fermer) pour continuer"));
    EXPECT_TRUE(etat().MisServiceTermine);
    for (auto& c : commissioning().Combo)
        EXPECT_FALSE(c->Visible());

    t::choose(commissioning().Menu_fermer);
    // 160 of 170 for the labelling, 139 of 150 for the commissioning (one point lost at step 2).
    const QByteArray r = stored();
    EXPECT_EQ(bytes::get16(r, kPratique), 17 + 15);
    EXPECT_EQ(bytes::get16(r, kPratique + 2), 160 + 139);
    EXPECT_EQ(bytes::get16(r, kPratique + 4), 170 + 150);
    EXPECT_EQ(bytes::get16(r, kTotalPoints), 50 + 299);
    EXPECT_EQ(bytes::get16(r, kTotalPossible), 100 + 320);
    EXPECT_FALSE(etat().QuestionsOuvert);
    t::advance(1);
    EXPECT_FALSE(main().Menu_Questions.Enabled()); // finished for the run
}

// The one-point task: one point of ten, the step stays; chosen again, only its notice.
TEST_F(Practical, AOnePointTaskCountsOnce) {
    start(0, 0);
    openPractical();
    label();
    t::choose(labelling().Manu_Continuer);
    for (int s = 1; s <= 8; ++s)
        choose(s, kFirstOrder[s - 1]);
    const qint16 points = etat().Utilisateur.TotalPoints, possible = etat().Utilisateur.TotalPossible;
    const qint16 counter = etat().CompteurPratique;
    choose(9, "Contrôler le débit d'air de l'évaporateur");
    EXPECT_EQ(etat().Utilisateur.TotalPoints, points + 1);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, possible + 10);
    choose(9, "Purger les incondensables"); // the list moves on to another entry first
    choose(9, "Contrôler le débit d'air de l'évaporateur");
    EXPECT_EQ(t::msgBoxes().back().text, QStringLiteral("Vous avez déjà donné cette réponse."));
    EXPECT_EQ(etat().Utilisateur.TotalPossible, possible + 20);
    EXPECT_EQ(etat().CompteurPratique, counter + 2);
    EXPECT_TRUE(commissioning().Combo[8]->Visible());
}

// While the commissioning is open, another exercise menu closes it with its close step (two
// exercise windows open at once would share one starting total). The labelling opened again then
// shows no list and only "Fermer" acts, writing nothing; the next attempt labels from mark 1 and its
// commissioning goes on at the step after the one shown at the close, with the first lists.
TEST_F(Practical, TheCommissioningClosedByAnotherMenuGoesOnFromItsStepInTheNextAttempt) {
    start(0, 0);
    openPractical();
    label();
    t::choose(labelling().Manu_Continuer);
    for (int s = 1; s <= 4; ++s)
        choose(s, kFirstOrder[s - 1]);
    ASSERT_EQ(commissioning().Commissioning.NumeroEtape, 5);
    t::choose(main().Menu_Cours);
    EXPECT_FALSE(commissioning().Loaded());
    EXPECT_FALSE(etat().QuestionsOuvert);
    EXPECT_EQ(bytes::get16(stored(), kPratique + 2), 170 + 40);
    t::choose(forms::form<Cours>().MenuCours_Fermer);

    const QByteArray group = readFile(QStringLiteral("Groupes/TEST.KM4"));
    openPractical();
    for (auto& c : labelling().Combo)
        EXPECT_FALSE(c->Visible());
    EXPECT_FALSE(labelling().Manu_Continuer.Enabled());
    t::choose(labelling().Menu_fermer);
    EXPECT_EQ(readFile(QStringLiteral("Groupes/TEST.KM4")), group);

    openPractical();
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 0); // a new attempt takes the stored one off
    EXPECT_TRUE(labelling().Combo[0]->Visible());
    label();
    t::choose(labelling().Manu_Continuer);
    EXPECT_EQ(commissioning().Commissioning.NumeroEtape, 6);
    for (int s = 1; s <= 14; ++s) {
        EXPECT_EQ(commissioning().Combo[s - 1]->Visible(), s == 6) << s;
        EXPECT_EQ(commissioning().Lab_Q[s - 1]->Visible(), s == 1 || s == 6) << s;
    }
    EXPECT_EQ(commissioning().Lab_Q[0]->Caption(), QStringLiteral("1"));
    EXPECT_FALSE(commissioning().Shape1.Visible());
    // The first list of step 6 (6a), whatever was accepted before.
    choose(6, "Vérifier les connexions électriques et les sécurités");
    EXPECT_EQ(t::msgBoxes().back().text,
              QString::fromUtf8("OUI ! C'est bien vu, sans oublier de bien vérifier le branchement de "
                                "sécurité.\r\rVous gagnez 10 points."));
    EXPECT_EQ(bytes::get16(stored(), kPratique + 2), 170 + 40); // stored at the close only
    t::choose(commissioning().Menu_fermer);
    EXPECT_EQ(bytes::get16(stored(), kPratique + 2), 170 + 10);
    EXPECT_EQ(bytes::get16(stored(), kPratique + 4), 170 + 10);
}

// The commissioning closed before its last step, the labelling opened again in the same run makes no
// new start of the attempt: no beep, the score panels and the totals as they were, and its "Fermer"
// writes nothing.
TEST_F(Practical, TheLabellingReopenedAfterContinuerStartsNoNewAttempt) {
    start(40, 80, 30, 50);
    openPractical();
    label();
    t::choose(labelling().Manu_Continuer);
    for (int s = 1; s <= 3; ++s)
        choose(s, kFirstOrder[s - 1]);
    t::choose(commissioning().Menu_fermer);
    ASSERT_FALSE(commissioning().Loaded());

    const QByteArray group = readFile(QStringLiteral("Groupes/TEST.KM4"));
    const qint16 points = etat().Utilisateur.TotalPoints, possible = etat().Utilisateur.TotalPossible;
    auto panels = [&] {
        QStringList texts;
        for (int n = 1; n <= main().StatusBar1.PanelCount(); ++n)
            texts << main().StatusBar1.Panels(n).Text();
        return texts;
    };
    const QStringList before = panels();
    const int beeps = t::beeps();
    openPractical();
    ASSERT_TRUE(labelling().Loaded());
    EXPECT_EQ(t::beeps(), beeps);
    EXPECT_EQ(etat().Utilisateur.TotalPoints, points);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, possible);
    QStringList after = panels();
    // Only the series shown changes: the labelling's 13 for the commissioning's 14.
    after[ModFluide::panneaux::Serie - 1] = before[ModFluide::panneaux::Serie - 1];
    EXPECT_EQ(after, before);
    for (auto& c : labelling().Combo)
        EXPECT_FALSE(c->Visible());
    t::choose(labelling().Menu_fermer);
    EXPECT_EQ(readFile(QStringLiteral("Groupes/TEST.KM4")), group);
    EXPECT_EQ(etat().Utilisateur.TotalPoints, points);
}

// At 120 dots per inch the labelling takes the larger drawing; when it is missing, it says so and
// the window's own drawing serves.
TEST_F(Practical, TheLargerDrawingAt120DotsPerInch) {
    forms::screen().setTwipsPerPixel(12);
    start(0, 0);
    t::expectMsgBox(forms::vbOK);
    openPractical();
    EXPECT_EQ(t::msgBoxes().back().text, QStringLiteral("Le fichier  VestramoCF_125.jpg  est introuvable"));
    EXPECT_EQ(t::msgBoxes().back().title, QStringLiteral("TAVERNO"));
    t::choose(labelling().Menu_fermer);

    QDir(folder.path()).mkpath(QStringLiteral("ImTaverno"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/VestramoCF_125.jpg"),
                            path(QStringLiteral("ImTaverno/VestramoCF_125.jpg"))));
    openPractical();
    EXPECT_EQ(labelling().Picture1.Width(), labelling().Picture1.unitsX(689 * 12));
}

namespace {

// How far apart a box and a point are, 0 when the point is in the box.
double gap(const QRectF& r, QPointF p) {
    const double dx = std::max({r.left() - p.x(), p.x() - r.right(), 0.0});
    const double dy = std::max({r.top() - p.y(), p.y() - r.bottom(), 0.0});
    return std::hypot(dx, dy);
}

// How far a part lies from a box, 0 where they touch: a fitting by its box, a pipe by its stroke.
double gap(const QRectF& r, const QRectF& part) {
    return std::hypot(std::max({part.left() - r.right(), r.left() - part.right(), 0.0}),
                      std::max({part.top() - r.bottom(), r.top() - part.bottom(), 0.0}));
}
double gap(const QRectF& r, const svgpipes::Pipe& pipe, double scale) {
    double best = 1e9;
    for (int i = 1; i < pipe.points.size(); ++i) {
        const QLineF s(pipe.points[i - 1] / scale, pipe.points[i] / scale);
        for (double t = 0; t <= s.length(); t += 0.5)
            best = std::min(best, gap(r, s.pointAt(s.length() > 0 ? t / s.length() : 0)));
    }
    return best - pipe.width / scale / 2;
}

struct MarksScale : Practical, ::testing::WithParamInterface<int> {};

} // namespace

// Each numbered mark stands right beside the part of the drawing whose name is its answer, at both
// screen scales, as the window lays the number over the drawing: a trainee is never shown a mark
// beside one part and told it names another. Marks 9 and 12 reach their parts through the short
// lines drawn beside them.
TEST_P(MarksScale, EachMarkStandsBesideThePartItNames) {
    const int tpp = GetParam();
    forms::screen().setTwipsPerPixel(tpp);
    QDir(folder.path()).mkpath(QStringLiteral("ImTaverno"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/VestramoCF_125.jpg"),
                            path(QStringLiteral("ImTaverno/VestramoCF_125.jpg"))));
    start(0, 0);
    openPractical();
    const svgpipes::Drawing d = svgpipes::Drawing::read(
        QStringLiteral(DRAWN_DIR "/practical/") +
        (tpp == 12 ? QLatin1String("VestramoCF_125.svg") : QLatin1String("VestramoCF.svg")));
    // The part each answer names, as the drawing calls it: a fitting's box or a pipe.
    const std::map<std::string, const char*> parts = {
        {"Reservoir liquide", "receiver"},
        {"Piège à huile", "oil-trap"},
        {"Détendeur", "expansion-valve"},
        {"Vanne départ liquide", "king-valve"},
        {"Eliminateur de vibrations", "vibration-eliminator"},
        {"Vanne de charge", "charging-valve"},
        {"Déshydrateur", "drier"},
        {"Voyant liquide", "sight-glass"},
        {"Distributeur de liquide", "distributor"},
        {"Vanne d'aspiration", "suction-valve"},
        {"Condenseur", "condenser"},
        {"Vanne de refoulement", "discharge-valve"},
        {"Egalisation externe", "equaliser"},
        {"Tube liquide", "liquid"},
        {"Pressostat sécurité HP", "hp-switch"},
        {"Evaporateur", "evaporator"},
        {"Tube d'aspiration", "suction"},
    };
    // The two short lines beside marks 9 and 12, in twips.
    const std::map<int, QLineF> leaders = {{9, QLineF(7890, 1650, 7670, 1590)},
                                           {12, QLineF(1800, 6960, 1660, 7080)}};
    const double scale = tpp;
    for (int m = 1; m <= practical::kMarks; ++m) {
        SCOPED_TRACE(m);
        const QRectF box = QRectF(t::widget(*labelling().Repere[m - 1])->geometry());
        const char* part = parts.at(kMarkNames[m - 1]);
        const bool pipe = d.boxes.count(QLatin1String(part)) == 0;
        auto from = [&](const QRectF& r) {
            return pipe ? gap(r, d.pipe(part), scale)
                        : gap(r, QRectF(d.box(part).topLeft() / scale, d.box(part).size() / scale));
        };
        double apart = from(box);
        if (leaders.count(m)) {
            // The line starts at the mark; its other end is where the mark reaches.
            QPointF near = leaders.at(m).p1() / scale, far = leaders.at(m).p2() / scale;
            if (gap(box, far) < gap(box, near)) std::swap(near, far);
            EXPECT_LT(gap(box, near), 4) << "the line starts away from the mark";
            apart = std::min(apart, from(QRectF(far, QSizeF(0, 0))));
        }
        EXPECT_LE(apart, 5) << tpp << " twips a pixel: mark " << m << " (" << kMarkNames[m - 1] << ") stands "
                            << apart << " pixels from the " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MarksScale, ::testing::Values(15, 12));

namespace {

// A commissioning reopened in a later attempt goes on at the step after the one shown at its close,
// with that step's first list, whatever branch was taken before (the first order had taken 4b and
// 6b).
struct Reopening {
    int step; // the step it goes on at
    const char* tasks[8];
};
const Reopening kReopenings[] = {
    {4,
     {"Essai d'étanchéité", "Tirage au vide", "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Pré charge de sécurité"}},
    {5,
     {"Tirage au vide", "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Pré charge de sécurité", "Mettre en route le compresseur"}},
    {6,
     {"Vérifier les connexions électriques et les sécurités", "Régler le thermostat",
      "Régler les pressostats", "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Remplacer le déshydrateur", "Contrôler le débit d'air de l'évaporateur",
      "Mettre en route le compresseur"}},
    {7,
     {"Prérégler les appareils de sécurité et de régulation", "Démonter les manomètres",
      "Essai de résistance à la pression", "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Remplacer le déshydrateur", "Contrôler le débit d'air de l'évaporateur",
      "Mettre en route le compresseur"}},
};
struct ReopenedCommissioning : Practical, ::testing::WithParamInterface<Reopening> {};

TEST_P(ReopenedCommissioning, OffersTheFirstListOfTheStepItGoesOnAt) {
    const Reopening& r = GetParam();
    start(0, 0);
    openPractical();
    label();
    t::choose(labelling().Manu_Continuer);
    for (int s = 1; s <= r.step - 2; ++s)
        choose(s, kFirstOrder[s - 1]);
    ASSERT_EQ(commissioning().Commissioning.NumeroEtape, r.step - 1);
    t::choose(main().Menu_Cours);
    t::choose(forms::form<Cours>().MenuCours_Fermer);
    openPractical();
    t::choose(labelling().Menu_fermer);
    openPractical();
    label();
    t::choose(labelling().Manu_Continuer);
    ASSERT_EQ(commissioning().Commissioning.NumeroEtape, r.step);
    const forms::ComboBox& list = *commissioning().Combo[r.step - 1];
    EXPECT_TRUE(list.Visible());
    QStringList offered, expected;
    for (int i = 0; i < list.ListCount(); ++i)
        offered << list.List(i);
    for (const char* task : r.tasks)
        expected << QString::fromUtf8(task);
    offered.sort(); // the list shows its entries sorted
    expected.sort();
    EXPECT_EQ(offered.join(u'|').toStdString(), expected.join(u'|').toStdString());
}
INSTANTIATE_TEST_SUITE_P(Steps, ReopenedCommissioning, ::testing::ValuesIn(kReopenings),
                         [](const auto& i) { return "Step" + std::to_string(i.param.step); });

} // namespace
