// The user record `FicheUtilisateur` (302 bytes) and the group file that holds twenty of them, one per
// trainee, record n for user number n. The launcher edits names, codes and the minimum efficiency;
// each module stores its points in its own fields and in the three totals.
#pragma once

#include "common/fichepilote.h"
#include "common/score.h"

#include <QList>
#include <QString>

namespace common {

// One of the eight reserved blocks at the end of the record: no program reads them, and only the reset
// writes them (blanks in the texts, zeros elsewhere). The eighth block stops after int1.
struct ReservedBlock {
    QString text6 = QString(6, QLatin1Char(' '));
    QString text10 = QString(10, QLatin1Char(' '));
    QByteArray bytes4 = QByteArray(4, '\0');
    qint16 int1 = 0;
    qint16 int2 = 0;
    qint16 int3 = 0;
};

struct FicheUtilisateur {
    static constexpr int kLength = 302;
    static constexpr int kCodeWidth = 3;  // `CodeUtilisateur`
    static constexpr int kNameWidth = 15; // `NomUtilisateur`

    QString CodeUtilisateur = QString(3, QLatin1Char(' '));
    QString NomUtilisateur = QString(15, QLatin1Char(' '));
    qint16 TotalPossible = 0;
    qint16 TotalPoints = 0;
    float Performance = 0.0f;
    QByteArray Reserve1 = QByteArray(4, '\0');
    float EfficaciteMini = 0.0f;
    qint16 Reserve2 = 0;
    qint16 Reserve3 = 0;
    qint16 PointsPalundre = 0;
    qint16 PossiblePalundre = 0;
    qint16 Reserve4 = 0;
    qint16 PointsVestramo = 0;
    qint16 PossibleVestramo = 0;
    qint16 Reserve5 = 0;
    QByteArray Reserve6 = QByteArray(8, '\0');
    qint16 AvancementFluide = 0;
    qint16 PointsFluide = 0;
    qint16 PossibleFluide = 0;
    qint16 AvancementCours = 0;
    qint16 PointsCours = 0;
    qint16 PossibleCours = 0;
    qint16 AvancementDiag134a = 0;
    qint16 PointsDiag134a = 0;
    qint16 PossibleDiag134a = 0;
    qint16 AvancementDiag410A = 0;
    qint16 PointsDiag410A = 0;
    qint16 PossibleDiag410A = 0;
    qint16 AvancementQCM = 0;
    qint16 PointsQCM = 0;
    qint16 PossibleQCM = 0;
    qint16 AvancementPratique = 0;
    qint16 PointsPratique = 0;
    qint16 PossiblePratique = 0;
    qint16 Reserve7 = 0;
    qint16 Reserve8 = 0;
    std::array<ReservedBlock, 8> BlocsReserves;

    QString code() const { return withoutPadding(CodeUtilisateur); }
    QString name() const { return withoutPadding(NomUtilisateur); }

    QByteArray toBytes() const;
    static FicheUtilisateur fromBytes(QByteArrayView bytes);
    static QByteArray blank();
};

inline constexpr std::array<Field<FicheUtilisateur>, 82> kFicheUtilisateurFields = {{
    COMMON_FIELD(FicheUtilisateur, CodeUtilisateur, 0, 3, Text),
    COMMON_FIELD(FicheUtilisateur, NomUtilisateur, 3, 15, Text),
    COMMON_FIELD(FicheUtilisateur, TotalPossible, 18, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, TotalPoints, 20, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Performance, 22, 4, Single),
    COMMON_FIELD(FicheUtilisateur, Reserve1, 26, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, EfficaciteMini, 30, 4, Single),
    COMMON_FIELD(FicheUtilisateur, Reserve2, 34, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Reserve3, 36, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsPalundre, 38, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossiblePalundre, 40, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Reserve4, 42, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsVestramo, 44, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossibleVestramo, 46, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Reserve5, 48, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Reserve6, 50, 8, Bytes),
    COMMON_FIELD(FicheUtilisateur, AvancementFluide, 58, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsFluide, 60, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossibleFluide, 62, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, AvancementCours, 64, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsCours, 66, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossibleCours, 68, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, AvancementDiag134a, 70, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsDiag134a, 72, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossibleDiag134a, 74, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, AvancementDiag410A, 76, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsDiag410A, 78, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossibleDiag410A, 80, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, AvancementQCM, 82, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsQCM, 84, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossibleQCM, 86, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, AvancementPratique, 88, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PointsPratique, 90, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, PossiblePratique, 92, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Reserve7, 94, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, Reserve8, 96, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[0].text6, 98, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[0].text10, 104, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[0].bytes4, 114, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[0].int1, 118, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[0].int2, 120, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[0].int3, 122, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[1].text6, 124, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[1].text10, 130, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[1].bytes4, 140, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[1].int1, 144, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[1].int2, 146, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[1].int3, 148, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[2].text6, 150, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[2].text10, 156, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[2].bytes4, 166, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[2].int1, 170, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[2].int2, 172, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[2].int3, 174, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[3].text6, 176, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[3].text10, 182, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[3].bytes4, 192, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[3].int1, 196, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[3].int2, 198, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[3].int3, 200, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[4].text6, 202, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[4].text10, 208, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[4].bytes4, 218, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[4].int1, 222, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[4].int2, 224, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[4].int3, 226, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[5].text6, 228, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[5].text10, 234, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[5].bytes4, 244, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[5].int1, 248, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[5].int2, 250, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[5].int3, 252, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[6].text6, 254, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[6].text10, 260, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[6].bytes4, 270, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[6].int1, 274, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[6].int2, 276, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[6].int3, 278, 2, Integer),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[7].text6, 280, 6, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[7].text10, 286, 10, Text),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[7].bytes4, 296, 4, Bytes),
    COMMON_FIELD(FicheUtilisateur, BlocsReserves[7].int1, 300, 2, Integer),
}};
static_assert(contiguous(kFicheUtilisateurFields, FicheUtilisateur::kLength));

inline QByteArray FicheUtilisateur::toBytes() const {
    return encode(*this, kFicheUtilisateurFields, kLength);
}
inline FicheUtilisateur FicheUtilisateur::fromBytes(QByteArrayView bytes) {
    FicheUtilisateur u;
    decode(u, bytes, kFicheUtilisateurFields, kLength);
    return u;
}
inline QByteArray FicheUtilisateur::blank() {
    return blankBytes(kFicheUtilisateurFields, kLength);
}

// A group file holds exactly this many records; a group file's name fits `NomGroupe`.
inline constexpr int kUsersPerGroup = 20;

// The values the group editor offers for `EfficaciteMini`, as singles.
inline constexpr std::array<float, 5> kEfficaciteMiniOptions = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};

// Clears the results of a trainee in an image: totals, performance, every module's fields and the
// reserved fields (blanks in the reserved blocks' texts); the code, the name, `EfficaciteMini` and
// `Reserve6` stay as they are.
void EffacerResultatsUtilisateur(FicheUtilisateur& utilisateur);

// Record number of a group file (a full path); a short or missing file gives a blank image and says so.
Loaded<FicheUtilisateur> readUserRecord(const QString& groupFile, int number);

// Records 1 to 20 of a group file, read in one opening.
QList<Loaded<FicheUtilisateur>> readGroup(const QString& groupFile);

} // namespace common
