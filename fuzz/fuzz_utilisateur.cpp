// The user record as the modules read it and write their points back: decoded, encoded again, and
// a module's write-back on it, which must touch only that module's fields, the totals and the
// performance.
#include "fuzz_support.h"

#include "common/writeback.h"

#include <algorithm>
#include <cmath>

using namespace common;

namespace {
// The bytes each module owns in the record (inclusive ranges), besides the totals and performance.
std::pair<int, int> ownBytes(Module m) {
    switch (m) {
    case Module::Installation:
        return {44, 47};
    case Module::Basics:
        return {38, 41};
    case Module::Refrigerants:
        return {58, 93};
    }
    return {0, -1};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int L = FicheUtilisateur::kLength;
    const QByteArray input = fuzz::bytes(data, size);
    // The record on file, and after it (if any) the image the module holds.
    const QByteArray onFile = input.left(L);
    const FicheUtilisateur record = FicheUtilisateur::fromBytes(onFile);
    if (onFile.size() == L) FUZZ_CHECK(record.toBytes() == onFile); // every byte goes back as found
    FicheUtilisateur reset = record;
    EffacerResultatsUtilisateur(reset);
    FUZZ_CHECK(reset.toBytes().left(18) == record.toBytes().left(18));
    const float performance = performanceFromTotals(record);
    FUZZ_CHECK(std::isnan(performance) || performance <= 1.0f || performance == record.Performance);

    if (onFile.size() < L) return 0;
    const FicheUtilisateur image = FicheUtilisateur::fromBytes(input.mid(L));
    const Module module = Module(uint8_t(input.size() > L ? input.back() : 0) % 3);
    const QString group = fuzz::put(QStringLiteral("Groupes/U.KM4"), data, L);
    FicheUtilisateur written;
    // The run started from the image's trainee.
    const Trainee ran{true, group, 1, image.name(), image.code()};
    const FileStatus status = writeModuleScore(ran, module, image, performanceFromTotals, &written);
    // A record that names nobody, or another trainee, is not the trainee's: it stays as it is.
    if (!isTraineesRecord(ran, record)) {
        FUZZ_CHECK(!status.ok && !status.message.isEmpty());
        FUZZ_CHECK(fuzz::get(group) == onFile);
        return 0;
    }
    FUZZ_CHECK(status.ok);
    const QByteArray after = fuzz::get(group);
    FUZZ_CHECK(after.size() == L);
    FUZZ_CHECK(after == written.toBytes());
    const auto [from, to] = ownBytes(module);
    for (int i = 0; i < L; ++i)
        if ((i < 18 || i > 25) && (i < from || i > to)) FUZZ_CHECK(after[i] == onFile[i]);
    // The module's own pair is the image's. Each total is the sum of the stored pairs after the
    // write, within 16 bits and never below 0, whatever the totals on file were.
    const ScorePair mine = modulePair(written, module), wanted = modulePair(image, module);
    if (module != Module::Refrigerants)
        FUZZ_CHECK(mine.points == wanted.points && mine.possible == wanted.possible);
    ScorePair sum;
    for (Module each : {Module::Installation, Module::Basics, Module::Refrigerants})
        sum = sum + modulePair(written, each);
    FUZZ_CHECK(written.TotalPoints == sat16(std::max(0, sum.points)));
    FUZZ_CHECK(written.TotalPossible == sat16(std::max(0, sum.possible)));
    return 0;
}
