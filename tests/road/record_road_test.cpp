// Two modules of one trainee run side by side (the launcher lets a second module start beside the
// first), and the group file may change under a run. Each status band shows, at each score, the
// totals that the trainee's record will hold: the other modules' pairs as the record holds them
// then, and the run's own pair as its write will store it. A write goes only into the record its run
// started from: where that record is gone or names nobody, nothing is written and the trainee is
// told the points that could not be recorded.
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/score.h"
#include "common/writeback.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "launcher/etatlanceur.h"
#include "launcher/grputili.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/practical/labelling.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "support/firstanswers.h"
#include "support/practicalanswers.h"
#include "support/programroad.h"

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>

namespace ft = forms::testing;
using Fiche = common::FicheUtilisateur;

namespace {

const QString kDemo = QStringLiteral("DEMO.KM4");

struct RecordRoad : road::ProgramRoad {
    QString module = QStringLiteral("VESTRAMO");
    QString moduleProgram() const override { return module; }
    void resetModule() override {
        installation::reinitialiserEtat();
        refrigerants::reinitialiserEtat();
    }

    // The trainee's record with only these pairs stored (installation, basics, practical), its
    // totals theirs.
    void storePairs(common::ScorePair vestramo, common::ScorePair palundre, common::ScorePair pratique) {
        Fiche r = record(2);
        common::EffacerResultatsUtilisateur(r);
        r.PointsVestramo = qint16(vestramo.points), r.PossibleVestramo = qint16(vestramo.possible);
        r.PointsPalundre = qint16(palundre.points), r.PossiblePalundre = qint16(palundre.possible);
        r.PointsPratique = qint16(pratique.points), r.PossiblePratique = qint16(pratique.possible);
        const common::ScorePair totals = common::recordTotals(r);
        r.TotalPoints = qint16(totals.points), r.TotalPossible = qint16(totals.possible);
        writeRecord(kDemo, 2, r);
    }

    // The basics module's close, running beside: its run's pair into the trainee's record, as its
    // write stores it.
    void palundreWrites(common::ScorePair run) {
        Fiche image;
        image.PointsPalundre = qint16(run.points), image.PossiblePalundre = qint16(run.possible);
        ASSERT_TRUE(
            common::writeModuleScore({true, path(groupFile(kDemo)), 2, record(2).name(), record(2).code()},
                                     common::Module::Basics, image)
                .ok);
    }
};

// The solenoid valve's questions in their first variants: the first one right (10 of 10), then,
// after `meanwhile`, two more right and a wrong fourth one (29 of 40), "&Suite" and the close;
// or, where the logout's signal comes after the first answer, nothing more.
void solenoidValve(installation::Vestramo& w, const std::function<void()>& meanwhile, bool logout = false) {
    road::answerSolenoidValve(w);
    meanwhile();
    if (logout) {
        std::raise(SIGTERM);
        return;
    }
    road::finishSolenoidValve(w);
}

int percent(const Fiche& r) {
    return int(common::percentOf(r.TotalPoints, r.TotalPossible));
}

// VESTRAMO runs while PALUNDRE, started beside it, closes and writes its run: the installation's
// band goes on from the basics pair now on file, and shows what the record holds at the end.
TEST_F(RecordRoad, TheInstallationsBandCountsThePairAModuleBesideItWrote) {
    storePairs({20, 40}, {30, 40}, {6, 20});
    handOver(2, module);
    QString points, pourcent;
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        ft::at(2, [&] {
            solenoidValve(w, [&] {
                // 30 of 40 on file for the basics when the run started; PALUNDRE's run stores 0 of 40.
                palundreWrites({0, 40});
            });
            points = w.Label5.Caption();
            pourcent = w.Label7.Caption();
        });
        w.Show();
        EXPECT_TRUE(forms::Ended());
    });
    const Fiche after = record(2);
    // The run's 29 of 40 beside the basics' 0 of 40 and the practical's 6 of 20: 35 of 100.
    EXPECT_EQ(after.TotalPoints, 35);
    EXPECT_EQ(after.TotalPossible, 100);
    EXPECT_EQ(points, QStringLiteral("35"));
    EXPECT_EQ(pourcent, QString::number(percent(after)));
}

// The installation's evaluation opened again: before its first answer the band shows what the
// record holds (41 of 50, 82 %: its earlier 21 of 30 beside the basics' 20 of 20), since a run that
// scores nothing writes nothing; from the first answer on, the run's pair replaces the earlier one
// (10 of 10 beside 20 of 20).
TEST_F(RecordRoad, TheInstallationsBandShowsTheRecordsTotalsUntilTheFirstAnswer) {
    storePairs({21, 30}, {20, 20}, {0, 0});
    handOver(2, module);
    QStringList before, after;
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        forms::closeAtSessionEnd();
        ft::at(2, [&] {
            before = {w.Label5.Caption(), w.Label7.Caption()};
            road::answerSolenoidValve(w);
            after = {w.Label5.Caption(), w.Label7.Caption()};
            std::raise(SIGTERM);
        });
        w.Show();
    });
    EXPECT_EQ(before, (QStringList{QStringLiteral("41"), QStringLiteral("82")}));
    EXPECT_EQ(after, (QStringList{QStringLiteral("30"), QStringLiteral("100")}));
}

void pick(forms::ComboBox& c, const QString& name, bool right) {
    for (int i = 0; i < c.ListCount(); ++i)
        if ((c.List(i) == name) == right) return c.setListIndex(i);
    ADD_FAILURE() << "no choice beside " << name.toStdString();
}

// A practical attempt that ends below zero (every mark wrongly named, 0 of 170, then a refused
// first step of the commissioning, "Vous perdez 1 point.") is stored as 0 of 180: the band says
// what the record will hold, 12 of 200 and 6 %, not 11 and 5 %.
TEST_F(RecordRoad, TheRefrigerantsBandShowsANegativeAttemptAsItWillBeStored) {
    module = QStringLiteral("TAVERNO");
    storePairs({0, 0}, {12, 20}, {0, 0});
    handOver(2, module);
    QString points, pourcent;
    program(QStringLiteral("TAVERNO"), [&] {
        auto& w = forms::form<refrigerants::DepartTV>();
        forms::setMainForm(&w);
        w.Show();
        ft::choose(w.Menu_Questions);
        auto& q = forms::form<refrigerants::Questions>();
        for (int m = 1; m <= refrigerants::practical::kMarks; ++m) {
            if (m == refrigerants::practical::kMarks) ft::expectMsgBox(forms::vbOK);
            pick(*q.Combo[m - 1], QString::fromUtf8(practicalanswers::kMarkNames[m - 1]), false);
        }
        ft::choose(q.Manu_Continuer);
        auto& s = forms::form<refrigerants::MisService>();
        ft::expectMsgBox(forms::vbOK);
        pick(*s.Combo[0], QStringLiteral("Essai de résistance à la pression"), true);
        EXPECT_TRUE(ft::msgBoxes().back().text.endsWith(QStringLiteral("Vous perdez 1 point.")));
        points = w.StatusBar1.Panels(refrigerants::ModFluide::panneaux::Points).Text();
        pourcent = w.StatusBar1.Panels(refrigerants::ModFluide::panneaux::Efficacite).Text();
        ft::choose(s.Menu_fermer);
        ft::choose(w.Menu_quitter);
        EXPECT_TRUE(forms::Ended());
    });
    const Fiche after = record(2);
    EXPECT_EQ(after.PointsPratique, 0);
    EXPECT_EQ(after.PossiblePratique, 180);
    EXPECT_EQ(after.TotalPoints, 12);
    EXPECT_EQ(after.TotalPossible, 200);
    EXPECT_EQ(points, QStringLiteral("12"));
    EXPECT_EQ(pourcent, QStringLiteral(" 6 %"));
}

// What happens to the group file under the run, after its first answer.
enum class Change {
    CutToFirstRecord,
    ReplacedByBlankGroup,
    ReplacedByAnotherGroup,
    InitForAnother,
    Renamed,
    Recoded
};
struct GoneCase {
    const char* name;
    Change change;
    bool bySignal;   // the run ends by the logout's signal after its first answer
    const char* why; // the end of the message; empty: the run is written
};
const char* const kAnother =
    "la fiche n° 2 du groupe DEMO.KM4 est maintenant celle d’un autre stagiaire (Paul Martin).";
const GoneCase kGone[] = {
    {"CutToFirstRecord", Change::CutToFirstRecord, false, "la fiche n° 2 du groupe DEMO.KM4 n’existe plus."},
    {"ReplacedByBlankGroup", Change::ReplacedByBlankGroup, false,
     "la fiche n° 2 du groupe DEMO.KM4 ne porte plus le nom d’aucun stagiaire."},
    {"ReplacedThenLogout", Change::ReplacedByBlankGroup, true,
     "la fiche n° 2 du groupe DEMO.KM4 ne porte plus le nom d’aucun stagiaire."},
    {"ReplacedByAnotherGroup", Change::ReplacedByAnotherGroup, false, kAnother},
    {"InitForAnother", Change::InitForAnother, false, kAnother},
    {"Renamed", Change::Renamed, false, ""},
    {"Recoded", Change::Recoded, false, ""},
};

// The group editor, opened beside the run as the manager opens it, resets the trainee's line with
// another trainee's name and code typed into it ("Init").
void initForAnother(const QString& groups) {
    launcher::etat().CheminGroupes = groups + u'/';
    auto& editor = forms::form<launcher::GrpUtili>();
    editor.Show();
    for (const auto& [box, text] : {std::pair{2, "Paul Martin"}, std::pair{22, "555"}}) {
        editor.Text(box).SetFocus();
        ft::type(editor.Text(box), QString::fromUtf8(text));
    }
    ft::expectMsgBox(forms::vbYes);
    ft::click(editor.B_init(2));
    ft::click(editor.B_annuler);
}

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

struct GoneRecord : RecordRoad, ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneRecord, TheRunIsWrittenOnlyIntoTheRecordItStartedFrom) {
    const GoneCase& c = GetParam();
    handOver(2, module);
    const QByteArray demo = readFile(groupFile(kDemo));
    const int n = Fiche::kLength;
    QByteArray changed;
    std::vector<forms::MsgBoxRecord> boxes;
    QStringList unshown;
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        forms::closeAtSessionEnd();
        ft::at(2, [&] {
            solenoidValve(
                w,
                [&] {
                    switch (c.change) {
                    case Change::CutToFirstRecord:
                        writeFile(groupFile(kDemo), demo.left(n));
                        break;
                    case Change::ReplacedByBlankGroup:
                        writeFile(groupFile(kDemo), readFile(groupFile(QStringLiteral("GROUPE1.KM4"))));
                        break;
                    case Change::ReplacedByAnotherGroup: {
                        // Another group's file, whose second line names another trainee.
                        QByteArray other = readFile(groupFile(QStringLiteral("GROUPE1.KM4")));
                        Fiche r = Fiche::fromBytes(other.mid(n, n));
                        r.NomUtilisateur = common::fitted(QStringLiteral("Paul Martin"), Fiche::kNameWidth);
                        r.CodeUtilisateur = common::fitted(QStringLiteral("555"), Fiche::kCodeWidth);
                        other.replace(n, n, r.toBytes());
                        writeFile(groupFile(kDemo), other);
                        break;
                    }
                    case Change::InitForAnother:
                        initForAnother(path(QStringLiteral("Groupes")));
                        break;
                    case Change::Renamed:
                    case Change::Recoded: {
                        // The group editor renames the trainee, or changes the code.
                        Fiche r = record(2);
                        if (c.change == Change::Renamed)
                            r.NomUtilisateur =
                                common::fitted(QStringLiteral("Hugo Lefebvre"), Fiche::kNameWidth);
                        else
                            r.CodeUtilisateur = common::fitted(QStringLiteral("654"), Fiche::kCodeWidth);
                        writeRecord(kDemo, 2, r);
                        break;
                    }
                    }
                    changed = readFile(groupFile(kDemo));
                    if (*c.why && !c.bySignal) ft::expectMsgBox(forms::vbOK);
                },
                c.bySignal);
        });
        w.Show();
        EXPECT_TRUE(forms::Ended());
        boxes = ft::msgBoxes();
        unshown = ft::recorded(QStringLiteral("unshown"));
    });
    const QString run = c.bySignal ? QStringLiteral("10 points sur 10") : QStringLiteral("29 points sur 40");
    const QString told =
        QStringLiteral("Le résultat n’a pas pu être enregistré (%1) : %2").arg(run, QString::fromUtf8(c.why));
    if (!*c.why) {
        const Fiche after = record(2);
        const bool renamed = c.change == Change::Renamed;
        EXPECT_EQ(after.name(), renamed ? QStringLiteral("Hugo Lefebvre") : QStringLiteral("Hugo Lefèvre"));
        EXPECT_EQ(after.code(), renamed ? QStringLiteral("456") : QStringLiteral("654"));
        EXPECT_EQ(after.PointsVestramo, 29);
        EXPECT_EQ(after.PossibleVestramo, 40);
        EXPECT_TRUE(boxes.empty());
    } else {
        EXPECT_EQ(readFile(groupFile(kDemo)), changed);
        if (c.bySignal) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(unshown, QStringList{told});
        } else {
            // After the group editor's confirmation, where it was used.
            ASSERT_EQ(boxes.size(), c.change == Change::InitForAnother ? 2u : 1u);
            EXPECT_EQ(boxes.back().text, told);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, GoneRecord, ::testing::ValuesIn(kGone),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
