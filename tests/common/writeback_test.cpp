// Each writer changes only the bytes it owns, whatever the record holds, and the totals stay the
// sums of the modules' stored pairs whatever order the modules write in.
#include "common_fixture.h"

#include "common/writeback.h"

#include <algorithm>
#include <numeric>

using namespace common;

namespace {

using Range = std::pair<int, int>;

class WriteBack : public ProgramFolder {
  protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        group = path("Groupes/GRP.KM4");
        QByteArray all;
        for (int n = 1; n <= 20; ++n)
            all += pattern(302, n);
        put(group, all);
        put(path("pilote.kor"), pattern(52, 99));
    }
    QByteArray record(int n) const { return get(group).mid((n - 1) * 302, 302); }
    // The trainee of record n as a module started now finds him.
    Trainee ran(int n) const {
        const FicheUtilisateur r = FicheUtilisateur::fromBytes(record(n));
        return {true, group, n, r.name(), r.code()};
    }
    // Runs a write of record 5 and checks that only the given ranges moved, in that record alone.
    void expectOnly(const std::function<FileStatus()>& write, std::initializer_list<Range> owned) {
        const QByteArray before = get(group);
        const FileStatus s = write();
        ASSERT_TRUE(s.ok) << s.message.toStdString();
        const QByteArray after = get(group);
        ASSERT_EQ(after.size(), 6040);
        EXPECT_EQ(after.left(4 * 302), before.left(4 * 302));
        EXPECT_EQ(after.mid(5 * 302), before.mid(5 * 302));
        const QList<int> changed = changedOffsets(before.mid(4 * 302, 302), after.mid(4 * 302, 302));
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_TRUE(within(changed, owned)) << "first changed byte outside: " << changed.first();
    }
    QString group;
};

FicheUtilisateur withModuleValues(FicheUtilisateur u) {
    u.PointsVestramo = 30, u.PossibleVestramo = 40;
    u.PointsPalundre = 20, u.PossiblePalundre = 50;
    u.AvancementFluide = 3, u.PointsFluide = 10, u.PossibleFluide = 20;
    u.PointsPratique = 5, u.PossiblePratique = 30, u.AvancementPratique = 2;
    u.CodeUtilisateur = QStringLiteral("999"), u.NomUtilisateur = QStringLiteral("Autre nom");
    u.EfficaciteMini = 0.9f, u.Reserve2 = 0;
    u.TotalPoints = 1, u.TotalPossible = 1, u.Performance = 0.5f; // a module's totals are never copied
    u.Reserve6 = "IMAGE!!!";
    return u;
}

} // namespace

TEST_F(WriteBack, EachUserRecordWriterTouchesOnlyItsOwnBytes) {
    // An image read long ago, holding other values everywhere.
    const FicheUtilisateur stale = withModuleValues(FicheUtilisateur::fromBytes(pattern(302, 42)));
    expectOnly([&] { return writeModuleScore(ran(5), Module::Installation, stale); }, {{18, 25}, {44, 47}});
    expectOnly([&] { return writeModuleScore(ran(5), Module::Basics, stale); }, {{18, 25}, {38, 41}});
    expectOnly([&] { return writeModuleScore(ran(5), Module::Refrigerants, stale); }, {{18, 25}, {58, 93}});
    expectOnly(
        [&] {
            return writeUserFields(group, 5, stale,
                                   UserField::CodeUtilisateur | UserField::NomUtilisateur |
                                       UserField::EfficaciteMini | UserField::Reserve2);
        },
        {{0, 17}, {30, 35}});
    expectOnly([&] { return resetUserRecord(group, 5); }, {{18, 29}, {34, 49}, {58, 301}});
    const FicheUtilisateur reset = FicheUtilisateur::fromBytes(record(5));
    EXPECT_EQ(reset.BlocsReserves[3].text10, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(reset.TotalPossible, 0);
    EXPECT_EQ(reset.NomUtilisateur, QStringLiteral("Autre nom      "));
}

TEST_F(WriteBack, EachHandOverWriterTouchesOnlyItsOwnBytes) {
    FichePilote image = FichePilote::fromBytes(pattern(52, 7));
    image.Lancement = 0;
    image.BipCoupe = -1;
    image.MotPasse = QStringLiteral("SECRET");
    image.NumUtilisateur = 7;
    image.NomGroupe = QStringLiteral("AUTRE.KM4");
    image.CompteurQCM = 12;
    const struct {
        PiloteFields fields;
        std::initializer_list<Range> owned;
    } writers[] = {
        {PiloteField::Lancement, {{0, 1}}},                                         // the refrigerants module
        {PiloteField::Lancement | PiloteField::BipCoupe, {{0, 1}, {16, 17}}},       // installation and basics
        {PiloteField::Lancement | PiloteField::NumUtilisateur, {{0, 1}, {14, 15}}}, // module start
        {PiloteField::NomGroupe, {{20, 34}}},                                       // log-in
        {PiloteField::MotPasse, {{2, 13}}},                                         // group editor
        {PiloteField::CompteurQCM, {{50, 51}}},                                     // quiz chooser
    };
    for (const auto& w : writers) {
        put(path("pilote.kor"), pattern(52, 99));
        ASSERT_TRUE(writePiloteFields(image, w.fields).ok);
        const QByteArray after = get(path("pilote.kor"));
        ASSERT_EQ(after.size(), 52);
        const QList<int> changed = changedOffsets(pattern(52, 99), after);
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_TRUE(within(changed, w.owned)) << int(w.fields) << " changed byte " << changed.first();
    }
    EXPECT_EQ(get(path("pilote.kor")).mid(50, 2), QByteArray("\x0C\x00", 2));
}

TEST_F(WriteBack, AMissingHandOverFileIsCreatedWholeAndAMissingGroupFileIsNot) {
    QFile::remove(path("pilote.kor"));
    FichePilote image;
    image.Lancement = 1;
    ASSERT_TRUE(writePiloteFields(image, PiloteField::Lancement).ok);
    QByteArray expected = FichePilote().toBytes();
    expected[0] = 1;
    EXPECT_EQ(get(path("pilote.kor")), expected);

    const FileStatus s =
        writeModuleScore(Trainee{true, path("Groupes/ABSENT.KM4"), 1}, Module::Basics, FicheUtilisateur());
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("Groupes/ABSENT.KM4")));
    EXPECT_FALSE(writeModuleScore(Trainee{true, group, 21}, Module::Basics, FicheUtilisateur()).ok);
    EXPECT_EQ(get(group).size(), 6040);
}

TEST_F(WriteBack, TotalsStayTheSumsOfTheStoredPairs) {
    QByteArray all;
    for (int n = 1; n <= 20; ++n)
        all += FicheUtilisateur::blank();
    put(group, all);
    FicheUtilisateur named;
    named.NomUtilisateur = QStringLiteral("Stagiaire");
    ASSERT_TRUE(writeUserFields(group, 3, named, UserField::NomUtilisateur).ok);
    auto run = [&](Module m, auto set) {
        FicheUtilisateur image = FicheUtilisateur::fromBytes(record(3)); // read at the module's start
        set(image);
        ASSERT_TRUE(writeModuleScore(ran(3), m, image).ok);
        const FicheUtilisateur u = FicheUtilisateur::fromBytes(record(3));
        int points = 0, possible = 0;
        for (Module each : {Module::Installation, Module::Basics, Module::Refrigerants}) {
            points += modulePair(u, each).points;
            possible += modulePair(u, each).possible;
        }
        EXPECT_EQ(u.TotalPoints, points);
        EXPECT_EQ(u.TotalPossible, possible);
    };
    run(Module::Installation, [](FicheUtilisateur& u) { u.PointsVestramo = 30, u.PossibleVestramo = 40; });
    run(Module::Basics, [](FicheUtilisateur& u) { u.PointsPalundre = 20, u.PossiblePalundre = 50; });
    run(Module::Refrigerants, [](FicheUtilisateur& u) { u.PointsCours = 7, u.PossibleCours = 10; });
    // Re-doing a module replaces its pair.
    run(Module::Installation, [](FicheUtilisateur& u) { u.PointsVestramo = -3, u.PossibleVestramo = 20; });
    const FicheUtilisateur u = FicheUtilisateur::fromBytes(record(3));
    EXPECT_EQ(u.TotalPoints, 24);
    EXPECT_EQ(u.TotalPossible, 80);
    EXPECT_EQ(u.Performance, float(24.0 / 80.0));

    // Two modules started from the same record, writing in turn, keep each other's points, and a
    // name changed by the launcher meanwhile survives both.
    const FicheUtilisateur startA = FicheUtilisateur::fromBytes(record(3));
    FicheUtilisateur startB = startA;
    FicheUtilisateur renamed;
    renamed.NomUtilisateur = QStringLiteral("Nouveau nom");
    ASSERT_TRUE(writeUserFields(group, 3, renamed, UserField::NomUtilisateur).ok);
    FicheUtilisateur a = startA;
    a.PointsPalundre = 50, a.PossiblePalundre = 50;
    startB.PointsFluide = 20, startB.PossibleFluide = 20;
    ASSERT_TRUE(writeModuleScore(ran(3), Module::Basics, a).ok);
    ASSERT_TRUE(writeModuleScore(ran(3), Module::Refrigerants, startB).ok);
    const FicheUtilisateur end = FicheUtilisateur::fromBytes(record(3));
    EXPECT_EQ(end.name(), QStringLiteral("Nouveau nom"));
    EXPECT_EQ(end.TotalPoints, -3 + 50 + 7 + 20);
    EXPECT_EQ(end.TotalPossible, 20 + 50 + 10 + 20);
}

TEST_F(WriteBack, TotalsSaturateAndThePerformanceRuleIsTheModules) {
    ASSERT_TRUE(updateUserRecord(group, 2, [](FicheUtilisateur& u) {
                    u = FicheUtilisateur();
                    u.NomUtilisateur = QStringLiteral("Stagiaire");
                    u.PossiblePalundre = 32700;
                    u.PointsPalundre = -32700;
                }).ok);
    FicheUtilisateur image;
    image.PossibleVestramo = 500;
    image.PointsVestramo = -500;
    FicheUtilisateur written;
    ASSERT_TRUE(
        writeModuleScore(
            ran(2), Module::Installation, image, [](const FicheUtilisateur&) { return 0.25f; }, &written)
            .ok);
    EXPECT_EQ(written.TotalPossible, 32767);
    EXPECT_EQ(written.TotalPoints, 0); // never below zero
    EXPECT_EQ(FicheUtilisateur::fromBytes(record(2)).Performance, 0.25f);

    FicheUtilisateur r;
    r.TotalPoints = 12, r.TotalPossible = 10;
    EXPECT_EQ(performanceFromTotals(r), 1.0f);
    r.TotalPoints = 0;
    EXPECT_EQ(performanceFromTotals(r), 0.0f);
    r.TotalPoints = 5, r.TotalPossible = 0, r.Performance = 0.4f;
    EXPECT_EQ(performanceFromTotals(r), 0.4f);
}

// A trainee's totals are the sums of the modules' stored pairs, floored at zero, computed afresh at
// every write: the same whatever order the modules write in, whatever totals the file held before
// (here a total left by an older version), and after each write, not only the last.
TEST_F(WriteBack, TotalsAreTheFlooredSumsOfThePairsWhateverTheOrderOfTheWrites) {
    struct Write {
        Module module;
        int points, possible;
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
        int total, possible, percent;
    };
    constexpr auto V = Module::Installation, P = Module::Basics, T = Module::Refrigerants;
    const Case cases[] = {
        {"one wrong answer", {{V, -1, 10}}, 0, 10, 0},
        {"made up by another module", {{V, -1, 10}, {P, 10, 10}}, 9, 20, 45},
        {"not made up", {{V, -5, 10}, {P, 2, 10}}, 0, 20, 0},
        {"three modules", {{V, -5, 10}, {P, 2, 10}, {T, 7, 10}}, 4, 30, 13},
        {"all sound", {{V, 7, 10}, {P, 3, 10}, {T, 10, 20}}, 20, 40, 50},
    };
    for (const Case& c : cases) {
        std::vector<int> order(c.writes.size());
        std::iota(order.begin(), order.end(), 0);
        do {
            SCOPED_TRACE(testing::Message() << c.name << ", order " << testing::PrintToString(order));
            ASSERT_TRUE(updateUserRecord(group, 3, [](FicheUtilisateur& u) {
                            u = FicheUtilisateur();
                            u.NomUtilisateur = QStringLiteral("Stagiaire");
                            u.TotalPoints = 50, u.TotalPossible = 60, u.Performance = 0.8f;
                        }).ok);
            for (std::size_t i = 0; i < order.size(); ++i) {
                const Write& w = c.writes[std::size_t(order[i])];
                FicheUtilisateur image = FicheUtilisateur::fromBytes(record(3)); // read at the start
                if (w.module == V)
                    image.PointsVestramo = qint16(w.points), image.PossibleVestramo = qint16(w.possible);
                if (w.module == P)
                    image.PointsPalundre = qint16(w.points), image.PossiblePalundre = qint16(w.possible);
                if (w.module == T)
                    image.PointsCours = qint16(w.points), image.PossibleCours = qint16(w.possible);
                ASSERT_TRUE(writeModuleScore(ran(3), w.module, image).ok);
                const FicheUtilisateur u = FicheUtilisateur::fromBytes(record(3));
                int points = 0, possible = 0;
                for (std::size_t j = 0; j <= i; ++j) {
                    points += c.writes[std::size_t(order[j])].points;
                    possible += c.writes[std::size_t(order[j])].possible;
                }
                EXPECT_EQ(u.TotalPoints, std::max(0, points)) << "after write " << i + 1;
                EXPECT_EQ(u.TotalPossible, possible) << "after write " << i + 1;
            }
            const FicheUtilisateur u = FicheUtilisateur::fromBytes(record(3));
            EXPECT_EQ(u.TotalPoints, c.total);
            EXPECT_EQ(u.TotalPossible, c.possible);
            EXPECT_EQ(recordTotals(u), (ScorePair{c.total, c.possible}));
            EXPECT_FLOAT_EQ(u.Performance, float(c.total) / float(c.possible));
            EXPECT_EQ(shownPercent({u.TotalPoints, u.TotalPossible}, u.Performance, ScoreRule::Capped),
                      c.percent);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// A module's write goes only into the record its run started from: one that the file no longer
// holds, that names nobody (a name of blanks, a tab or a non-breaking space), or whose name and code
// both changed (the line given to another trainee, the file replaced by another group's) is left as
// it is, and the message gives the points that could not be recorded. A trainee renamed, or given
// a new code, is still the trainee.
TEST_F(WriteBack, AScoreIsWrittenOnlyIntoTheRecordOfTheTraineeWhoRan) {
    FicheUtilisateur image;
    image.PointsVestramo = 7, image.PossibleVestramo = 40;
    image.PointsPalundre = -2, image.PossiblePalundre = 10;
    image.PointsCours = 5, image.PointsPratique = 3, image.PossibleCours = 10, image.PossiblePratique = 20;
    const struct {
        Module module;
        const char* points; // the pair that the message gives
    } modules[] = {{Module::Installation, "(7 points sur 40)"},
                   {Module::Basics, "(-2 points sur 10)"},
                   {Module::Refrigerants, "(8 points sur 30)"}};
    FicheUtilisateur start = FicheUtilisateur::fromBytes(record(3));
    start.NomUtilisateur = QStringLiteral("Camille Durand");
    start.CodeUtilisateur = QStringLiteral("123");
    put(group, get(group).left(2 * 302) + start.toBytes() + get(group).mid(3 * 302));
    const QByteArray whole = get(group);
    const Trainee who = ran(3);
    // Record 3 with another name and code.
    const auto with = [&](const QString& name, const QString& code) {
        FicheUtilisateur r = start;
        r.NomUtilisateur = name.leftJustified(15, u' ');
        r.CodeUtilisateur = code.leftJustified(3, u' ');
        return whole.left(2 * 302) + r.toBytes() + whole.mid(3 * 302);
    };
    const char* nobody = "la fiche n° 3 du groupe GRP.KM4 ne porte plus le nom d’aucun stagiaire.";
    const struct {
        const char* name;
        QByteArray file;
        const char* why;
    } gone[] = {
        {"cut before it", whole.left(2 * 302), "la fiche n° 3 du groupe GRP.KM4 n’existe plus."},
        {"cut inside it", whole.left(2 * 302 + 100), "la fiche n° 3 du groupe GRP.KM4 n’existe plus."},
        {"names nobody", with({}, QStringLiteral("123")), nobody},
        {"a tab for a name", with(QStringLiteral("\t"), QStringLiteral("123")), nobody},
        {"a non-breaking space for a name", with(QStringLiteral("\u00A0\u00A0"), QStringLiteral("123")),
         nobody},
        {"another trainee", with(QStringLiteral("Paul Martin"), QStringLiteral("555")),
         "la fiche n° 3 du groupe GRP.KM4 est maintenant celle d’un autre stagiaire (Paul Martin)."},
    };
    for (const auto& m : modules)
        for (const auto& g : gone) {
            SCOPED_TRACE(testing::Message() << int(m.module) << ", " << g.name);
            put(group, g.file);
            const FileStatus s = writeModuleScore(who, m.module, image);
            EXPECT_FALSE(s.ok);
            EXPECT_EQ(s.message, QStringLiteral("Le résultat n’a pas pu être enregistré %1 : %2")
                                     .arg(QString::fromUtf8(m.points), QString::fromUtf8(g.why)));
            EXPECT_EQ(get(group), g.file);
        }
    // A group file that cannot be read (a folder in its place) is told as such, not as a record gone.
    QDir(path("Groupes")).mkdir(QStringLiteral("DOSSIER.KM4"));
    const FileStatus unreadable =
        writeModuleScore(Trainee{true, path("Groupes/DOSSIER.KM4"), 3}, Module::Installation, image);
    EXPECT_FALSE(unreadable.ok);
    EXPECT_EQ(unreadable.message, QStringLiteral("Le fichier « DOSSIER.KM4 » ne peut pas être lu. "
                                                 "L’enregistrement n’a pas été fait."));

    // Renamed, or given a new code, by the group editor: still the trainee's.
    for (const auto& [name, code] : {std::pair{"Camille Petit", "123"}, std::pair{"Camille Durand", "321"}}) {
        SCOPED_TRACE(name);
        put(group, with(QString::fromUtf8(name), QString::fromUtf8(code)));
        ASSERT_TRUE(writeModuleScore(who, Module::Installation, image).ok);
        const FicheUtilisateur after = FicheUtilisateur::fromBytes(record(3));
        EXPECT_EQ(after.name(), QString::fromUtf8(name));
        EXPECT_EQ(after.PointsVestramo, 7);
    }
}

// What a band shows at a score: the run's own pair beside the other parts' pairs as the record holds
// them now; where the record cannot be read whole, or names nobody, the pairs last read; in training,
// the pairs it has.
TEST_F(WriteBack, ABandTakesTheOtherPairsOnFileOrTheLastOnesRead) {
    FicheUtilisateur onFile = FicheUtilisateur::fromBytes(record(3));
    EffacerResultatsUtilisateur(onFile);
    onFile.PointsPalundre = 30, onFile.PossiblePalundre = 40;
    onFile.PointsCours = 7, onFile.PossibleCours = 10;
    onFile.PointsVestramo = 99, onFile.PossibleVestramo = 99; // the run's own, stored by its last run
    ASSERT_TRUE(updateUserRecord(group, 3, [&](FicheUtilisateur& u) { u = onFile; }).ok);

    FicheUtilisateur known; // as read at the run's start
    known.PointsPalundre = 5, known.PossiblePalundre = 10;
    known.PointsVestramo = 10, known.PossibleVestramo = 20;
    const Trainee trainee = ran(3);
    const auto installation = moduleFields(Module::Installation);
    EXPECT_EQ(bandTotals(trainee, installation, ScorePair{-5, 30}, known), (ScorePair{32, 80}));
    EXPECT_EQ(known.PointsPalundre, 30);
    EXPECT_EQ(known.PointsVestramo, 10);

    const QByteArray whole = get(group);
    FicheUtilisateur blank = onFile;
    blank.NomUtilisateur = QString(15, QLatin1Char(' '));
    blank.PointsPalundre = 0;
    for (const QByteArray& unread : {whole.left(2 * 302), whole.left(2 * 302) + blank.toBytes()}) {
        put(group, unread);
        EXPECT_EQ(bandTotals(trainee, installation, ScorePair{-40, 30}, known), (ScorePair{0, 80}));
        EXPECT_EQ(bandTotals(trainee, installation, ScorePair{3, 30}, known), (ScorePair{40, 80}));
    }
    put(group, whole);
    FicheUtilisateur alone;
    EXPECT_EQ(bandTotals(Trainee{}, installation, ScorePair{3, 30}, alone), (ScorePair{3, 30}));
}
