// The hand-over record `FichePilote`: the one 52-byte record of "pilote.kor", by which the launcher
// tells a module whether it was started for a trainee, and which trainee of which group.
#pragma once

#include "common/recordfields.h"
#include "common/recordfile.h"

#include <QString>

namespace common {

struct FichePilote {
    static constexpr int kLength = 52;
    static constexpr int kPasswordWidth = 12;  // `MotPasse`
    static constexpr int kGroupNameWidth = 15; // `NomGroupe`

    qint16 Lancement = 0;
    QString MotPasse = QString(12, QLatin1Char(' '));
    qint16 NumUtilisateur = 0;
    qint16 BipCoupe = 0;
    qint16 Reserve1 = 0;
    QString NomGroupe = QString(15, QLatin1Char(' '));
    QString Reserve2 = QString(15, QLatin1Char(' '));
    qint16 CompteurQCM = 0;

    // `NomGroupe` as the modules and the launcher use it: without its padding blanks.
    QString groupName() const { return withoutPadding(NomGroupe); }
    // The module a launch was written for ("VESTRAMO"): the launcher names it in `Reserve2`, a
    // field that no program reads otherwise, so that the record keeps its layout byte for byte.
    QString moduleName() const { return withoutPadding(Reserve2); }

    QByteArray toBytes() const;
    // Shorter input (a record cut by the end of its file) leaves the rest blank.
    static FichePilote fromBytes(QByteArrayView bytes);
    static QByteArray blank();
};

inline constexpr std::array<Field<FichePilote>, 8> kFichePiloteFields = {{
    COMMON_FIELD(FichePilote, Lancement, 0, 2, Integer),
    COMMON_FIELD(FichePilote, MotPasse, 2, 12, Text),
    COMMON_FIELD(FichePilote, NumUtilisateur, 14, 2, Integer),
    COMMON_FIELD(FichePilote, BipCoupe, 16, 2, Flag),
    COMMON_FIELD(FichePilote, Reserve1, 18, 2, Integer),
    COMMON_FIELD(FichePilote, NomGroupe, 20, 15, Text),
    COMMON_FIELD(FichePilote, Reserve2, 35, 15, Text),
    COMMON_FIELD(FichePilote, CompteurQCM, 50, 2, Integer),
}};
static_assert(contiguous(kFichePiloteFields, FichePilote::kLength));

inline QByteArray FichePilote::toBytes() const {
    return encode(*this, kFichePiloteFields, kLength);
}
inline FichePilote FichePilote::fromBytes(QByteArrayView bytes) {
    FichePilote p;
    decode(p, bytes, kFichePiloteFields, kLength);
    return p;
}
inline QByteArray FichePilote::blank() {
    return blankBytes(kFichePiloteFields, kLength);
}

// A record read from file with what became of the read; message is French, empty when whole.
template <class R> struct Loaded {
    R record;
    RecordState state = RecordState::Whole;
    QString message;
    bool whole() const { return state == RecordState::Whole; }
    bool failed() const { return state == RecordState::Unreadable; }
};

// Record 1 of the program folder's "pilote.kor"; a missing or short file gives a blank image and
// says so.
Loaded<FichePilote> readPilote();

} // namespace common
