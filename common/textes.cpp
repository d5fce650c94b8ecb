/*
 * Parses a numbered-text table from bytes and caches one parsed table per resource path behind a
 * mutex, so each resource is opened and parsed at most once per process, even from several
 * threads. A missing or faulty table is cached too, with its error printed once, so later lookups
 * return empty texts without retrying.
 */
#include "common/textes.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <map>
#include <mutex>

namespace common {

TableTextes lireTableTextes(const QByteArray& contenu) {
    TableTextes t;
    const QStringList lignes = QString::fromUtf8(contenu).split(u'\n');
    for (int i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
        const qsizetype tab = ligne.indexOf(u'\t');
        bool ok = false;
        // tab > 0 refuses a line with no tab or with nothing before it; "12\tBonjour" stores 12
        // with "Bonjour".
        const int n = tab > 0 ? ligne.left(tab).toInt(&ok) : 0;
        // One bad line empties the whole table rather than keeping the lines read so far.
        if (!ok || n <= 0 || t.textes.contains(n)) {
            t.textes.clear();
            t.erreur = QStringLiteral("Table des textes illisible à la ligne %1.").arg(i + 1);
            return t;
        }
        t.textes.insert(n, ligne.mid(tab + 1));
    }
    return t;
}

QString texteNumerote(const QString& ressource, int n) {
    static std::mutex garde;
    static std::map<QString, TableTextes> tables;
    const std::lock_guard<std::mutex> verrou(garde);
    auto it = tables.find(ressource);
    if (it == tables.end()) {
        QFile f(ressource);
        TableTextes t =
            f.open(QIODevice::ReadOnly)
                ? lireTableTextes(f.readAll())
                : TableTextes{{}, QStringLiteral("Table des textes absente : %1.").arg(ressource)};
        if (!t.erreur.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(t.erreur));
        it = tables.emplace(ressource, std::move(t)).first;
    }
    return it->second.textes.value(n);
}

} // namespace common
