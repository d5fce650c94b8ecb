// The hand-over file "pilote.kor" as a module takes it at its start: read, launch flag written back
// at once when the launch is the module's, the named trainee checked before any group file is
// touched; any other record left as it is.
#include "fuzz_support.h"

#include "common/ficheutilisateur.h"
#include "common/handover.h"

#include <QFileInfo>

using namespace common;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool groups = [] {
        // Two group files the record may name, whatever the case it names them in.
        const QByteArray blank = FicheUtilisateur::blank().repeated(kUsersPerGroup);
        for (const char* name : {"Groupes/DEMO.KM4", "Groupes/groupe1.km4"}) {
            const QString file = QString::fromUtf8(name);
            fuzz::put(file, reinterpret_cast<const uint8_t*>(blank.constData()), size_t(blank.size()));
        }
        return true;
    }();
    (void)groups;
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::put(QStringLiteral("pilote.kor"), data, size);

    const ModuleStart start = takeHandOver(QStringLiteral("VESTRAMO"), true);

    const QByteArray after = fuzz::get(path);
    const FichePilote record = FichePilote::fromBytes(input);
    const bool itsLaunch = record.Lancement != 0 && record.moduleName() == QLatin1String("VESTRAMO");
    FUZZ_CHECK(start.launched == itsLaunch);
    FUZZ_CHECK(start.pilote.Lancement == 0);
    if (!itsLaunch) {
        FUZZ_CHECK(after == input);
        FUZZ_CHECK(!start.handOver.trainee.evaluation);
        return 0;
    }
    // Only the launch flag was written: a whole record keeps every other byte, a short one is
    // completed to a whole record and keeps the bytes it had.
    FUZZ_CHECK(after.size() == std::max<qsizetype>(input.size(), FichePilote::kLength));
    FUZZ_CHECK(after.left(2) == QByteArray(2, '\0'));
    if (input.size() > 2) FUZZ_CHECK(after.mid(2, input.size() - 2) == input.mid(2));
    if (input.size() >= FichePilote::kLength) {
        FUZZ_CHECK(FichePilote::fromBytes(input).toBytes() == input.left(FichePilote::kLength));
        FUZZ_CHECK(start.messages.isEmpty() || start.launched);
    }
    // A trainee is served only from an existing group file of the groups folder, number 1 to 20.
    if (start.handOver.trainee.evaluation) {
        FUZZ_CHECK(start.launched);
        FUZZ_CHECK(start.handOver.trainee.userNumber >= 1 &&
                   start.handOver.trainee.userNumber <= kUsersPerGroup);
        const QFileInfo group(start.handOver.trainee.groupFile);
        FUZZ_CHECK(group.isFile());
        FUZZ_CHECK(group.absolutePath() == QFileInfo(groupsFolder()).absoluteFilePath());
    } else if (start.launched && start.pilote.NumUtilisateur != 0) {
        FUZZ_CHECK(!start.handOver.reason.isEmpty());
    }
    return 0;
}
