// What a module accepts from the hand-over record before it touches a group file.
#include "common_fixture.h"
#include "support/protectedfile.h"

#include <QFileInfo>

#include "common/handover.h"

using namespace common;

using HandOverCheck = ProgramFolder;

TEST_F(HandOverCheck, ATrustedRecordNamesAnExistingGroupFileAndATrainee) {
    put(path("Groupes/GRP.KM4"), QByteArray(6040, ' '));
    FichePilote p;
    p.NomGroupe = fitted(QStringLiteral("grp.km4"), 15);
    p.NumUtilisateur = 20;
    const HandOver h = checkHandOver(p);
    EXPECT_TRUE(h.trainee.evaluation);
    EXPECT_EQ(h.trainee.groupFile, path("Groupes/GRP.KM4"));
    EXPECT_EQ(h.trainee.userNumber, 20);
    EXPECT_TRUE(h.reason.isEmpty());

    p.NumUtilisateur = 0; // training: nothing to check, nothing to say
    const HandOver training = checkHandOver(p);
    EXPECT_FALSE(training.trainee.evaluation);
    EXPECT_TRUE(training.reason.isEmpty());
}

TEST_F(HandOverCheck, BadValuesGiveTrainingModeWithAReason) {
    put(path("Groupes/GRP.KM4"), QByteArray(6040, ' '));
    put(path("X.KM4"), QByteArray(6040, ' ')); // outside the groups folder
    QDir(path("Groupes")).mkdir(QStringLiteral("DOSSIER.KM4"));
    const struct {
        const char* name;
        int number;
        const char* reasonStart;
    } cases[] = {
        {"..\\X.KM4", 3, "Le nom de groupe « ..\\X.KM4 »"},
        {"../X.KM4", 3, "Le nom de groupe"},
        {"a/b.KM4", 3, "Le nom de groupe"},
        {"", 3, "Aucun nom de groupe n’a été transmis par le lanceur."},
        {".KM4", 3, "Le nom de groupe"},
        {"GRP.TXT", 3, "Le nom de groupe"},
        {"ABSENT.KM4", 3, "Le fichier de groupe « ABSENT.KM4 » est introuvable dans le dossier Groupes."},
        {"DOSSIER.KM4", 3, "Le fichier de groupe « DOSSIER.KM4 » est introuvable"},
        {"GRP.KM4", 21, "Le numéro de stagiaire 21 transmis par le lanceur n’est pas valable (de 0 à 20)."},
        {"GRP.KM4", -1, "Le numéro de stagiaire -1"},
    };
    for (const auto& c : cases) {
        FichePilote p;
        p.NomGroupe = fitted(QString::fromUtf8(c.name), 15);
        p.NumUtilisateur = qint16(c.number);
        const HandOver h = checkHandOver(p);
        EXPECT_FALSE(h.trainee.evaluation) << c.name << " " << c.number;
        EXPECT_TRUE(h.reason.startsWith(QString::fromUtf8(c.reasonStart))) << h.reason.toStdString();
        EXPECT_TRUE(h.reason.endsWith(QStringLiteral("aucun résultat ne sera enregistré.")));
    }
}

// A launch belongs to one module and one live launcher: the module it names takes it while the
// launcher that wrote it runs, clearing only the flag; any other start finds no launch, and leaves
// the record as it is.
TEST_F(HandOverCheck, OnlyTheModuleNamedTakesTheLaunchWhileItsLauncherRuns) {
    put(path("Groupes/GRP.KM4"), QByteArray(6040, ' '));
    FichePilote p = FichePilote::fromBytes(pattern(52, 3));
    p.Lancement = 1;
    p.NumUtilisateur = 4;
    p.NomGroupe = QStringLiteral("GRP.KM4");
    p.Reserve2 = fitted(QStringLiteral("VESTRAMO"), 15);
    const QByteArray launch = p.toBytes();
    const struct {
        const char* name;
        const char* program;
        bool launcherRuns;
    } others[] = {{"another module", "PALUNDRE", true}, {"the launcher gone", "VESTRAMO", false}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.name);
        put(path("pilote.kor"), launch);
        const ModuleStart start = takeHandOver(QString::fromUtf8(o.program), o.launcherRuns);
        EXPECT_FALSE(start.launched);
        EXPECT_FALSE(start.handOver.trainee.evaluation);
        EXPECT_TRUE(start.messages.isEmpty());
        EXPECT_EQ(get(path("pilote.kor")), launch);
    }

    // The module named, its launcher running.
    const ModuleStart start = takeHandOver(QStringLiteral("VESTRAMO"), true);
    EXPECT_TRUE(start.launched);
    EXPECT_TRUE(start.handOver.trainee.evaluation);
    EXPECT_EQ(start.handOver.trainee.userNumber, 4);
    EXPECT_TRUE(start.messages.isEmpty());
    QByteArray expected = launch;
    expected[0] = 0;
    EXPECT_EQ(get(path("pilote.kor")), expected);

    // Started again by hand: the flag is 0, so nobody is evaluated.
    const ModuleStart again = takeHandOver(QStringLiteral("VESTRAMO"), true);
    EXPECT_FALSE(again.launched);
    EXPECT_FALSE(again.handOver.trainee.evaluation);

    // A record that cannot be written: the launch is not taken, and the start says why.
    QFile::remove(path("pilote.kor"));
    {
        const ProtectedFile readOnly(QFileInfo(path("pilote.kor")).absolutePath(),
                                     QStringLiteral("pilote.kor"), launch);
        ASSERT_TRUE(readOnly.error().isEmpty()) << readOnly.error().toStdString();
        const ModuleRun run = startModule(QStringLiteral("VESTRAMO"), WhenNotLaunched::Training, true);
        EXPECT_FALSE(run.launched);
        EXPECT_FALSE(run.trainee.evaluation);
        ASSERT_EQ(run.messages.size(), 1);
        EXPECT_EQ(run.messages[0],
                  QStringLiteral("Le fichier « pilote.kor » ne peut pas être écrit (fichier ou "
                                 "dossier protégé en écriture ?) : le lancement préparé par "
                                 "KORMILAN n’a pas pu y être effacé, et n’est pas pris.") +
                      trainingNotice());
        EXPECT_EQ(get(path("pilote.kor")), launch);
    }

    // No hand-over file at all: told, and none is made.
    QFile::remove(path("pilote.kor"));
    const ModuleStart none = takeHandOver(QStringLiteral("VESTRAMO"), true);
    EXPECT_FALSE(none.launched);
    EXPECT_EQ(none.messages, QStringList{QStringLiteral("Le fichier « pilote.kor » est introuvable.")});
    EXPECT_FALSE(QFile::exists(path("pilote.kor")));
}

// A module's start: evaluation only with a launched, trusted hand-over and the trainee's whole
// record; otherwise training, told, with no trainee left in the hand-over and no record read.
TEST_F(HandOverCheck, AModuleStartsInEvaluationOnlyWithAWholeRecordOfATrustedTrainee) {
    FicheUtilisateur trainee;
    trainee.NomUtilisateur = fitted(QStringLiteral("Hugo"), 15);
    trainee.TotalPoints = 70;
    const QByteArray group = pattern(3 * 302, 1) + trainee.toBytes() + pattern(16 * 302, 2);
    const struct {
        const char* name;
        int lancement, number;
        int groupLength; // bytes of the group file
        bool evaluation, named;
        bool told; // one message, ending with the training notice
    } cases[] = {
        {"trusted", 1, 4, 6040, true, true, false},
        {"short record", 1, 4, 3 * 302 + 100, false, true, true},
        {"number 21", 1, 21, 6040, false, true, true},
        {"not launched", 0, 4, 6040, false, true, false},
        {"nobody named", 1, 0, 6040, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(path("Groupes/GRP.KM4"), group.left(c.groupLength));
        FichePilote p;
        p.Lancement = qint16(c.lancement);
        p.NumUtilisateur = qint16(c.number);
        p.NomGroupe = fitted(QStringLiteral("GRP.KM4"), 15);
        p.Reserve2 = fitted(QStringLiteral("VESTRAMO"), 15);
        put(path("pilote.kor"), p.toBytes());

        const ModuleRun run = startModule(QStringLiteral("VESTRAMO"), WhenNotLaunched::Training, true);
        EXPECT_EQ(run.trainee.evaluation, c.evaluation);
        EXPECT_EQ(run.namedTrainee, c.named);
        EXPECT_EQ(run.launched, c.lancement != 0);
        EXPECT_EQ(run.pilote.Lancement, 0);
        EXPECT_EQ(run.pilote.NumUtilisateur, c.evaluation ? c.number : 0);
        EXPECT_EQ(run.trainee.userNumber, c.evaluation ? c.number : 0);
        EXPECT_EQ(run.user.toBytes(), c.evaluation ? trainee.toBytes() : FicheUtilisateur().toBytes());
        if (c.told) {
            ASSERT_EQ(run.messages.size(), 1);
            EXPECT_TRUE(run.messages[0].endsWith(trainingNotice()));
        } else {
            EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'|').toStdString();
        }
        EXPECT_EQ(get(path("Groupes/GRP.KM4")), group.left(c.groupLength));
    }
}

// The modules that run only from the launcher refuse before writing anything; one of them refuses a
// short hand-over record as well.
TEST_F(HandOverCheck, AModuleThatNeedsTheLauncherRefusesBeforeWritingAnything) {
    constexpr auto Training = WhenNotLaunched::Training, Refuse = WhenNotLaunched::Refuse,
                   Short = WhenNotLaunched::RefuseAlsoShort;
    FichePilote p;
    p.NumUtilisateur = 4;
    p.NomGroupe = fitted(QStringLiteral("GRP.KM4"), 15);
    p.Reserve2 = fitted(QStringLiteral("PALUNDRE"), 15);
    const struct {
        WhenNotLaunched rule;
        int lancement, length; // bytes of pilote.kor; 0: no file
        bool refused;
    } cases[] = {
        {Refuse, 0, 52, true}, {Short, 0, 52, true}, {Training, 0, 52, false}, {Refuse, 1, 52, false},
        {Refuse, 1, 2, true},  {Short, 1, 2, true},  {Refuse, 0, 0, true},     {Short, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.rule) << " " << c.lancement << " " << c.length);
        QFile::remove(path("pilote.kor"));
        p.Lancement = qint16(c.lancement);
        if (c.length) put(path("pilote.kor"), p.toBytes().left(c.length));
        const QByteArray before = get(path("pilote.kor"));
        const ModuleRun run = startModule(QStringLiteral("PALUNDRE"), c.rule, true);
        EXPECT_EQ(run.refused, c.refused);
        if (c.refused) {
            EXPECT_EQ(get(path("pilote.kor")), before);
            EXPECT_EQ(QFile::exists(path("pilote.kor")), c.length != 0);
            EXPECT_TRUE(run.messages.isEmpty());
        } else {
            EXPECT_EQ(get(path("pilote.kor")).left(2), QByteArray(2, '\0'));
        }
    }
}
