// A result file as the results view reads it (its first twenty answers, opened for reading only),
// and the name of the next series' file made from the trainee name it holds.
#include "fuzz_support.h"

#include "common/ficheqcm.h"

#include <QFileInfo>

using namespace common;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int L = FicheReponseQCM::kLength;
    const QByteArray input = fuzz::bytes(data, size);
    const QString file = fuzz::put(QStringLiteral("Résultats/R.KOR"), data, size);

    const Answers a = readAnswers(file);
    FUZZ_CHECK(a.fileLength == input.size());
    FUZZ_CHECK(a.records.size() == std::min(countAnswers(input.size()), kMaxAnswersQCM));
    for (int k = 1; k <= a.records.size(); ++k) {
        const qint64 start = qint64(k - 1) * L;
        const QByteArray bytes = a.records[k - 1].toBytes();
        if (input.size() >= start + L)
            FUZZ_CHECK(bytes == input.mid(start, L));
        else
            FUZZ_CHECK(bytes.left(input.size() - start) == input.mid(start));
    }
    FUZZ_CHECK(fuzz::get(file) == input); // reading wrote nothing

    // The name of a new series' file from the stored name: 24 characters, a plain name, a new file.
    if (a.records.isEmpty()) return 0;
    const QString nameField = a.records[0].NomUtilisateur;
    const QDateTime at(
        QDate(2020 + a.records[0].NumQuestion % 10, 1 + (a.records[0].Points & 0x7FFF) % 12, 28),
        QTime(23, 59, 50));
    const QString name = resultFileName(nameField, at);
    FUZZ_CHECK(name.size() == 24);
    FUZZ_CHECK(isPlainName(name));
    const NewResultFile made = createResultFile(nameField, at);
    FUZZ_CHECK(made.status.ok);
    FUZZ_CHECK(QFileInfo(made.path).absolutePath() == QFileInfo(resultsFolder()).absoluteFilePath());
    FUZZ_CHECK(QFileInfo(made.path).size() == 0);
    FUZZ_CHECK(fuzz::get(file) == input);
    QFile::remove(made.path);
    return 0;
}
