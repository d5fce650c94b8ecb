// The refrigerants quiz file: each 771-byte question read and encoded again byte for byte, a
// question cut by the end of the file read as far as it goes, the texts never wider than their
// fields.
#include "fuzz_support.h"

#include "common/ficheqcmfluide.h"
#include "common/recordfile.h"

using namespace common;
using common::FicheQuestionFluide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int L = FicheQuestionFluide::kLength;
    const QByteArray input = fuzz::bytes(data, size);
    const QString quiz = fuzz::put(QStringLiteral("QCMCV2L.KOR"), data, size);
    const int records = int(input.size() / L) + 1;
    for (int k = 1; k <= std::min(records, 40); ++k) {
        const RecordRead r = readRecord(quiz, L, k);
        const FicheQuestionFluide q = FicheQuestionFluide::fromBytes(r.bytes);
        const qint64 start = qint64(k - 1) * L;
        if (input.size() >= start + L) {
            FUZZ_CHECK(r.whole());
            FUZZ_CHECK(q.toBytes() == input.mid(start, L));
        } else if (input.size() > start) {
            FUZZ_CHECK(r.state == RecordState::Partial);
            FUZZ_CHECK(q.toBytes().left(input.size() - start) == input.mid(start));
        } else {
            FUZZ_CHECK(r.state == RecordState::Absent);
        }
        FUZZ_CHECK(q.toBytes().size() == L);
        FUZZ_CHECK(q.Question.size() <= FicheQuestionFluide::kTextWidth);
        FUZZ_CHECK(q.NomImage.size() <= FicheQuestionFluide::kImageWidth);
        FUZZ_CHECK(q.BonneReponse.size() <= 1);
    }
    // The file is only read.
    FUZZ_CHECK(fuzz::get(quiz) == input);
    return 0;
}
