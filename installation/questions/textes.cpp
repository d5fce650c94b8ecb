/*
 * Loads the program's numbered texts once, from a built-in resource whose lines hold a number, a
 * tab and the text. Texte(n) looks a number up in that table. tranche cuts a 1-based slice out of
 * a text, and the question windows use it to print their explanations in pieces.
 */
#include "installation/questions/textes.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

namespace installation {

// Trailing CR is dropped, and blank lines and lines starting with # are skipped. The number before
// the first tab must be a positive integer that has not been seen before. A line starting with a
// tab fails because tab must be greater than 0. Any bad line empties the whole table and reports
// its 1-based line number. For example, "12\tabc" maps 12 to "abc".
TableTextes lireTableTextes(const QByteArray& contenu) {
    TableTextes t;
    const QStringList lignes = QString::fromUtf8(contenu).split(u'\n');
    for (int i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
        const qsizetype tab = ligne.indexOf(u'\t');
        bool ok = false;
        const int n = tab > 0 ? ligne.left(tab).toInt(&ok) : 0;
        if (!ok || n <= 0 || t.textes.contains(n)) {
            t.textes.clear();
            t.erreur = QStringLiteral("Table des textes illisible à la ligne %1.").arg(i + 1);
            return t;
        }
        t.textes.insert(n, ligne.mid(tab + 1));
    }
    return t;
}

QString Texte(int n) {
    // Initialised once, on the first call. A table that failed to load stays empty, so every
    // lookup then gives an empty string.
    static const TableTextes table = [] {
        QFile f(QStringLiteral(":/installation/vestramo_textes.txt"));
        TableTextes t = f.open(QIODevice::ReadOnly)
                            ? lireTableTextes(f.readAll())
                            : TableTextes{{}, QStringLiteral("Table des textes absente.")};
        // The table is built into the program: a fault here is a fault of the build.
        if (!t.erreur.isEmpty()) std::fprintf(stderr, "VESTRAMO : %s\n", qPrintable(t.erreur));
        return t;
    }();
    // A number not in the table gives an empty QString.
    return table.textes.value(n);
}

// debut is 1-based. For example, tranche(t, 53, 55) is t.mid(52, 55), which covers characters 53
// to 107. A start below 1 or a non-positive length gives an empty string, and mid clips a slice
// that runs past the end.
QString tranche(const QString& texte, int debut, int longueur) {
    if (debut < 1 || longueur <= 0) return {};
    return texte.mid(debut - 1, longueur);
}

} // namespace installation
