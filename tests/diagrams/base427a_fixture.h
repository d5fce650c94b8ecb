#pragma once
// A small R427A database in a temporary folder, with rows whose values the tests know: vapour
// rows for a few dew temperatures, superheat columns up to a reach the test chooses, and liquid rows
// every degree from 20 to 45 degC.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fixture427a {

// Vapour row of dew temperature tr: P just under the dew table's bound, Y, and the enthalpy at
// s kelvins of superheat 400 + tr / 2 + 0.8 s.
inline double pression(int tr) {
    switch (tr) {
    case -10:
        return 3.10;
    case -5:
        return 3.70;
    case 0:
        return 4.46;
    case 45:
        return 16.97;
    case 46:
        return 17.42;
    default:
        return 0;
    }
}
inline double hauteur(int tr) {
    return 150 + 3 * tr; // Y, counted up from the bottom
}
inline double enthalpie(int tr, int s) {
    return 400 + tr / 2.0 + 0.8 * s;
}
// Liquid row at tb: bubble pressure 0.55 tb - 5 (bar abs), liquid enthalpy 200 + 1.5 tb.
inline double bulle(int tb) {
    return 0.55 * tb - 5;
}
inline double liquide(int tb) {
    return 200 + 1.5 * tb;
}

class Base {
  public:
    explicit Base(int surchauffes = 27) {
        EXPECT_TRUE(dir_.isValid());
        chemin_ = dir_.filePath(QStringLiteral("R427A.mdb"));
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(chemin_).constData(), &db), SQLITE_OK);
        QByteArray sql = "BEGIN; CREATE TABLE H_vapeur_427 (P REAL, Tr INTEGER, Y REAL";
        for (int s = 0; s <= surchauffes; ++s)
            sql += ", \"" + QByteArray::number(s) + "s\" REAL";
        sql += ");";
        for (int tr : {-10, -5, 0, 45, 46}) {
            sql += "INSERT INTO H_vapeur_427 VALUES (" + QByteArray::number(pression(tr)) + "," +
                   QByteArray::number(tr) + "," + QByteArray::number(hauteur(tr));
            for (int s = 0; s <= surchauffes; ++s)
                sql += "," + QByteArray::number(enthalpie(tr, s));
            sql += ");";
        }
        sql += "CREATE TABLE H_liquide_427 (Tb REAL, Pb REAL, EL REAL);";
        for (int tb = 20; tb <= 45; ++tb)
            sql += "INSERT INTO H_liquide_427 VALUES (" + QByteArray::number(tb) + "," +
                   QByteArray::number(bulle(tb)) + "," + QByteArray::number(liquide(tb)) + ");";
        sql += "COMMIT;";
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const QString& chemin() const { return chemin_; }
    QString dossier() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QString chemin_;
};

} // namespace fixture427a
