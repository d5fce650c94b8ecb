// TAVERNO's quiz question record `FicheQuestionFluide` (771 bytes), record n of the
// program folder's "QCMCV2L.KOR": the question, its four answers, the right letter ("a" to "d")
// and the name of its picture in ImQcm. Texts are Windows-1252 padded with blanks.
#pragma once

#include "common/recordfields.h"

#include <QString>

namespace common {

struct FicheQuestionFluide {
    static constexpr int kLength = 771;
    static constexpr int kTextWidth = 150; // `Question` and each answer
    static constexpr int kImageWidth = 20; // `NomImage`

    QString Question = QString(150, u' ');
    QString ReponseA = QString(150, u' ');
    QString ReponseB = QString(150, u' ');
    QString ReponseC = QString(150, u' ');
    QString ReponseD = QString(150, u' ');
    QString BonneReponse = QString(1, u' ');
    QString NomImage = QString(20, u' ');

    QByteArray toBytes() const;
    // Shorter input (a record cut by the end of its file) reads the rest as blank.
    static FicheQuestionFluide fromBytes(QByteArrayView bytes);
};

inline constexpr std::array<Field<FicheQuestionFluide>, 7> kFicheQuestionFluideFields = {{
    COMMON_FIELD(FicheQuestionFluide, Question, 0, 150, Text),
    COMMON_FIELD(FicheQuestionFluide, ReponseA, 150, 150, Text),
    COMMON_FIELD(FicheQuestionFluide, ReponseB, 300, 150, Text),
    COMMON_FIELD(FicheQuestionFluide, ReponseC, 450, 150, Text),
    COMMON_FIELD(FicheQuestionFluide, ReponseD, 600, 150, Text),
    COMMON_FIELD(FicheQuestionFluide, BonneReponse, 750, 1, Text),
    COMMON_FIELD(FicheQuestionFluide, NomImage, 751, 20, Text),
}};
static_assert(contiguous(kFicheQuestionFluideFields, FicheQuestionFluide::kLength));

inline QByteArray FicheQuestionFluide::toBytes() const {
    return encode(*this, kFicheQuestionFluideFields, kLength);
}
inline FicheQuestionFluide FicheQuestionFluide::fromBytes(QByteArrayView bytes) {
    FicheQuestionFluide q;
    decode(q, bytes, kFicheQuestionFluideFields, kLength);
    return q;
}

// The quiz file's name in the program folder.
inline const char* const kFichierQCM = "QCMCV2L.KOR";
// The most questions a quiz file holds: the quiz keeps one drawn-flag for each.
inline constexpr int kQuestionsMax = 34;

} // namespace common
