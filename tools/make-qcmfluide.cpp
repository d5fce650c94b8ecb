// Builds the refrigerants quiz file "QCMCV2L.KOR" from its text source (data/texts/qcmfluide.txt):
// one 771-byte record a question, in the order of the source. The build runs it:
//     make-qcmfluide <source> <output>
// A text too long for its field or outside Windows-1252, a missing answer or a right letter other
// than a to d stops it with the line at fault.
#include "common/cp1252.h"
#include "common/ficheqcmfluide.h"
#include "common/quiz.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

using common::FicheQuestionFluide;

namespace {

// Says what is wrong and where; false, so that a caller can return it.
bool faute(int ligne, const char* quoi) {
    std::fprintf(stderr, "qcmfluide.txt:%d: %s\n", ligne, quoi);
    return false;
}

int echec(int ligne, const char* quoi) {
    faute(ligne, quoi);
    return 1;
}

bool champ(FicheQuestionFluide& q, QChar cle, const QString& texte, int ligne) {
    const int largeur = cle == u'I'   ? FicheQuestionFluide::kImageWidth
                        : cle == u'R' ? 1
                                      : FicheQuestionFluide::kTextWidth;
    if (texte.size() > largeur) return faute(ligne, "text too long for its field");
    if (!common::unencodable(texte).isEmpty()) return faute(ligne, "text outside Windows-1252");
    const QString v = common::fitted(texte, largeur);
    switch (cle.unicode()) {
    case u'Q':
        q.Question = v;
        break;
    case u'A':
        q.ReponseA = v;
        break;
    case u'B':
        q.ReponseB = v;
        break;
    case u'C':
        q.ReponseC = v;
        break;
    case u'D':
        q.ReponseD = v;
        break;
    case u'R':
        if (common::quizAnswerIndex(texte) < 0) return faute(ligne, "right letter not a to d");
        q.BonneReponse = v;
        break;
    case u'I':
        q.NomImage = v;
        break;
    default:
        return faute(ligne, "unknown key");
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source> <output>\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return echec(0, "cannot read the source");
    const QStringList lignes = QString::fromUtf8(source.readAll()).split(u'\n');

    QByteArray sortie;
    FicheQuestionFluide q;
    int champs = 0, debut = 0;
    auto fermer = [&](int ligne) {
        if (champs == 0) return true;
        if (q.Question.trimmed().isEmpty() || q.ReponseA.trimmed().isEmpty() ||
            q.ReponseB.trimmed().isEmpty() || q.ReponseC.trimmed().isEmpty() ||
            q.ReponseD.trimmed().isEmpty() || q.BonneReponse.trimmed().isEmpty())
            return faute(debut ? debut : ligne, "question without its text, four answers and right letter");
        sortie += q.toBytes();
        q = FicheQuestionFluide{};
        champs = 0;
        return true;
    };
    for (int i = 0; i < lignes.size(); ++i) {
        const QString l = lignes[i].trimmed();
        if (l.startsWith(u'#')) continue;
        if (l.isEmpty()) {
            if (!fermer(i + 1)) return 1;
            continue;
        }
        if (l.size() < 2 || l[1] != u':') return echec(i + 1, "expected 'X: text'");
        if (champs++ == 0) debut = i + 1;
        if (!champ(q, l[0], l.mid(2).trimmed(), i + 1)) return 1;
    }
    if (!fermer(int(lignes.size()))) return 1;
    if (sortie.size() / FicheQuestionFluide::kLength > common::kQuestionsMax)
        return echec(0, "more than 34 questions");

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(sortie) != sortie.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
