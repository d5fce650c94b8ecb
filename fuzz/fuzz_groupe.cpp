// A group file as a whole: its twenty records read in one opening, then the group editor's writes of
// one trainee, which leave the other records and the rest of the file as they were.
#include "fuzz_support.h"

#include "common/writeback.h"

using namespace common;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int L = FicheUtilisateur::kLength;
    const QByteArray input = fuzz::bytes(data, size);
    const QString group = fuzz::put(QStringLiteral("Groupes/G.KM4"), data, size);

    const QList<Loaded<FicheUtilisateur>> all = readGroup(group);
    FUZZ_CHECK(all.size() == kUsersPerGroup);
    for (int n = 1; n <= kUsersPerGroup; ++n) {
        const Loaded<FicheUtilisateur>& r = all[n - 1];
        const qint64 start = qint64(n - 1) * L;
        if (input.size() >= start + L) {
            FUZZ_CHECK(r.state == RecordState::Whole);
            FUZZ_CHECK(r.record.toBytes() == input.mid(start, L));
        } else if (input.size() > start) {
            FUZZ_CHECK(r.state == RecordState::Partial);
            FUZZ_CHECK(r.record.toBytes().left(input.size() - start) == input.mid(start));
        } else {
            FUZZ_CHECK(r.state == RecordState::Absent);
            FUZZ_CHECK(r.record.toBytes() == FicheUtilisateur::blank());
        }
        FUZZ_CHECK(r.whole() == r.message.isEmpty());
    }
    FUZZ_CHECK(groupFileNames().contains(QStringLiteral("G.KM4")));

    // The editor renames one trainee, then resets him: nothing else of the file changes.
    const int n = size ? 1 + data[0] % kUsersPerGroup : 1;
    FicheUtilisateur image = all[n - 1].record;
    image.NomUtilisateur = fitted(QStringLiteral("Renommé"), FicheUtilisateur::kNameWidth);
    FicheUtilisateur written;
    FUZZ_CHECK(writeUserFields(group, n, image, UserField::NomUtilisateur, &written).ok);
    FUZZ_CHECK(resetUserRecord(group, n, &written).ok);
    FUZZ_CHECK(written.name() == QStringLiteral("Renommé"));
    const QByteArray after = fuzz::get(group);
    const qint64 start = qint64(n - 1) * L;
    FUZZ_CHECK(after.size() == std::max<qint64>(input.size(), start + L));
    FUZZ_CHECK(after.left(start) == input.left(start) || input.size() < start);
    FUZZ_CHECK(after.mid(start, L) == written.toBytes());
    FUZZ_CHECK(after.mid(start + L) == input.mid(start + L));
    return 0;
}
