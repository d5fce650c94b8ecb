/*
 * Reads the R427A database through the SQLite C API. ouvrir checks once that the file is a
 * readable database and keeps only its path. Each ouvrirTable opens a fresh read-only connection,
 * copies every numeric column of every row into lignes_, and closes the connection on return.
 * Lookups work on that copy alone, so trouverPremier needs a successful ouvrirTable first. A
 * failed ouvrirTable leaves no rows.
 */
#include "refrigerants/diagrams/base427a.h"
#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace refrigerants {

namespace {
// Deleters for the owning pointers, so every return path closes the connection and finalizes the
// statement.
struct FermeBase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FermeRequete {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using BaseSqlite = std::unique_ptr<sqlite3, FermeBase>;
using Requete = std::unique_ptr<sqlite3_stmt, FermeRequete>;

BaseSqlite ouvrirLecture(const QString& chemin) {
    sqlite3* db = nullptr;
    const QByteArray nom = QFile::encodeName(chemin);
    // Read only and never created (a missing file is an error, not an empty database).
    const int rc = sqlite3_open_v2(nom.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Wrapped before rc is tested: SQLite can hand back a handle even when opening fails, and that
    // handle still has to be closed.
    BaseSqlite base(db);
    if (rc != SQLITE_OK) return {};
    return base;
}
} // namespace

bool Base427A::ouvrir(const QString& chemin) {
    fermer();
    // A missing path or a directory is refused before SQLite sees it.
    if (!QFileInfo(chemin).isFile()) return false;
    BaseSqlite base = ouvrirLecture(chemin);
    if (!base) return false;
    // An unreadable or foreign file fails here rather than at the first query.
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(base.get(), "SELECT count(*) FROM sqlite_master", -1, &s, nullptr) != SQLITE_OK)
        return false;
    Requete essai(s);
    if (sqlite3_step(s) != SQLITE_ROW) return false;
    // Only the path is kept; the connection closes when `base` goes out of scope.
    chemin_ = chemin;
    ouverte_ = true;
    return true;
}

void Base427A::fermer() {
    ouverte_ = false;
    lignes_.clear();
}

std::optional<double> Base427A::Ligne::champ(const QString& nom) const {
    // Case-insensitive, and the first match wins, so "tr" finds a column named "Tr".
    for (const auto& [n, v] : champs)
        if (n.compare(nom, Qt::CaseInsensitive) == 0) return v;
    return std::nullopt;
}

bool Base427A::ouvrirTable(const QString& table) {
    lignes_.clear();
    if (!ouverte_) return false;
    BaseSqlite base = ouvrirLecture(chemin_);
    if (!base) return false;
    // The table's name is one of the tool's own, never typed: quoted all the same.
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8().replace('"', "\"\"") + "\"";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(base.get(), sql.constData(), -1, &s, nullptr) != SQLITE_OK) return false;
    Requete requete(s);
    const int colonnes = sqlite3_column_count(s);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Ligne l;
        for (int i = 0; i < colonnes; ++i) {
            const int type = sqlite3_column_type(s, i);
            // NULL, text and blob values are left out, so champ reports nothing for them.
            if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) continue; // no number, no field
            l.champs.emplace_back(QString::fromUtf8(sqlite3_column_name(s, i)), sqlite3_column_double(s, i));
        }
        lignes_.push_back(std::move(l));
    }
    // A step error partway through discards the rows already read.
    if (rc != SQLITE_DONE) {
        lignes_.clear();
        return false;
    }
    return true;
}

std::optional<Base427A::Ligne> Base427A::trouverPremier(const QString& champ, Comparaison c,
                                                        double valeur) const {
    for (const Ligne& l : lignes_) {
        const auto v = l.champ(champ);
        if (!v) continue;
        // Rows are scanned in stored order, not sorted. For SuperieurOuEgal 25 over Tb values 20,
        // 24, 26, 30, the row with 26 is returned. Rows lacking the field are skipped.
        if (c == Comparaison::Egal ? *v == valeur : *v >= valeur) return l;
    }
    return std::nullopt;
}

} // namespace refrigerants
