// Writes the record files the suite ships in its program folder: a "pilote.kor" that starts nobody
// (blank manager password, set at first use), two groups of twenty blank trainees to be filled in by
// the manager, and a demonstration group of three trainees ready to log in.
// Build with the target make-program-records, run by hand, commit the output:
//     make-program-records <repository>/data/program
#include "common/ficheutilisateur.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace common;

namespace {

bool save(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every slot, used or not, holds the group's one minimum efficiency (an option of the group editor):
// the editor shows the last record's, and its "Valider" writes it over the whole group.
QByteArray group(const QList<std::pair<QString, QString>>& trainees, float efficacite) {
    QByteArray out;
    for (int n = 0; n < kUsersPerGroup; ++n) {
        FicheUtilisateur u;
        u.EfficaciteMini = efficacite;
        if (n < trainees.size()) {
            u.CodeUtilisateur = fitted(trainees[n].first, FicheUtilisateur::kCodeWidth);
            u.NomUtilisateur = fitted(trainees[n].second, FicheUtilisateur::kNameWidth);
        }
        out += u.toBytes();
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("Groupes"))) return 1;
    bool ok = save(folder.filePath(QStringLiteral("pilote.kor")), FichePilote().toBytes());
    ok = save(folder.filePath(QStringLiteral("Groupes/GROUPE1.KM4")), group({}, 0.5f)) && ok;
    ok = save(folder.filePath(QStringLiteral("Groupes/GROUPE2.KM4")), group({}, 0.5f)) && ok;
    ok = save(folder.filePath(QStringLiteral("Groupes/DEMO.KM4")),
              group({{QStringLiteral("123"), QStringLiteral("Camille Durand")},
                     {QStringLiteral("456"), QStringLiteral("Hugo Lefèvre")},
                     {QStringLiteral("789"), QStringLiteral("Léa Bonnet")}},
                    0.7f)) &&
         ok;
    return ok ? 0 : 1;
}
