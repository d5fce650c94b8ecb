// What the one owner of a module's run tells when its write-back fails only in part.
#include "common_fixture.h"
#include "support/protectedfile.h"

#include "common/runowner.h"

#include <QFileInfo>

using namespace common;

using RunOwnerWriteBack = ProgramFolder;

// The trainee's record written, the hand-over record protected: the trainee is told that the result
// is recorded and what was not, not that nothing was.
TEST_F(RunOwnerWriteBack, AResultRecordedIsNotToldAsLost) {
    const QString group = path("Groupes/GRP.KM4");
    FicheUtilisateur trainee;
    trainee.NomUtilisateur = fitted(QStringLiteral("Hugo"), 15);
    trainee.CodeUtilisateur = QStringLiteral("456");
    put(group, pattern(302, 1) + trainee.toBytes() + pattern(18 * 302, 2));
    FichePilote p;
    p.Lancement = 1;
    p.NumUtilisateur = 2;
    p.NomGroupe = fitted(QStringLiteral("GRP.KM4"), 15);
    p.Reserve2 = fitted(QStringLiteral("VESTRAMO"), 15);
    put(path("pilote.kor"), p.toBytes());
    RunOwner owner(Module::Installation);
    ASSERT_TRUE(owner.start(WhenNotLaunched::Training, true).trainee.evaluation);

    const QByteArray launchTaken = get(path("pilote.kor"));
    QFile::remove(path("pilote.kor"));
    const ProtectedFile readOnly(QFileInfo(path("pilote.kor")).absolutePath(), QStringLiteral("pilote.kor"),
                                 launchTaken);
    ASSERT_TRUE(readOnly.error().isEmpty()) << readOnly.error().toStdString();
    FicheUtilisateur image = trainee;
    image.PointsVestramo = 7, image.PossibleVestramo = 10;
    FichePilote bip = FichePilote::fromBytes(launchTaken);
    bip.BipCoupe = -1;
    EXPECT_EQ(owner.writeBack(image, &bip),
              QStringList{
                  QStringLiteral("Le résultat a été enregistré, mais le fichier « pilote.kor » ne peut pas "
                                 "être écrit (fichier ou dossier protégé en écriture ?) : le réglage du son "
                                 "n’y a pas été enregistré.")});
    EXPECT_EQ(FicheUtilisateur::fromBytes(get(group).mid(302, 302)).PointsVestramo, 7);
    EXPECT_EQ(get(path("pilote.kor")), launchTaken);
}
