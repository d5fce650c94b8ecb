// A program folder of its own for the basics module: a hand-over record and a group file whose every
// byte is known, so that what the module writes can be compared byte for byte.
#pragma once

#include "basics/etatsession.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace bytes {
inline void put16(QByteArray& b, int offset, qint16 v) {
    qToLittleEndian<qint16>(v, b.data() + offset);
}
inline void putF(QByteArray& b, int offset, float v) {
    quint32 u;
    std::memcpy(&u, &v, 4);
    qToLittleEndian<quint32>(u, b.data() + offset);
}
inline qint16 get16(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint16>(b.constData() + offset);
}
} // namespace bytes

// Offsets of the user record's fields the module owns.
enum : int {
    kTotalPossible = 18,
    kTotalPoints = 20,
    kPerformance = 22,
    kPointsPalundre = 38,
    kPossiblePalundre = 40
};

class BasicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Groupes"));
        QDir(folder.path()).mkpath(QStringLiteral("Son"));
        writeFile(QStringLiteral("Son/SonMM.wav"), "RIFF");
        writeFile(QStringLiteral("Son/SonMCM.wav"), "RIFF");
        forms::app().setPath(folder.path());
        forms::app().setTitle(QStringLiteral("PALUNDRE"));
        common::setProgramFolder(folder.path());
        basics::reinitialiserEtat();
        basics::etat().Fenetre.panneau = [this](int n, const QString& t) { panels[n] = t; };
        basics::etat().Fenetre.visage = [this](int i) { faces.push_back(i); };
        basics::etat().Fenetre.boutonSuite = [this](bool on) { suite = on; };
    }
    void TearDown() override { basics::reinitialiserEtat(); }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& b) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A hand-over record: launched, trainee 3 of "TEST.KM4", every other field distinctive.
    static QByteArray piloteBytes(qint16 lancement = 1, qint16 numero = 3, const char* groupe = "TEST.KM4") {
        common::FichePilote p;
        p.Lancement = lancement;
        p.MotPasse = QStringLiteral("SECRET      ");
        p.NumUtilisateur = numero;
        p.BipCoupe = 0;
        p.Reserve1 = 0x7978;
        p.NomGroupe = QString::fromLatin1(groupe).leftJustified(15, u' ', true);
        p.Reserve2 = QStringLiteral("RESERVE2RESERVE");
        p.CompteurQCM = 7;
        return p.toBytes();
    }
    // Twenty records of letters, with the given totals and previous pair on record 3.
    static QByteArray groupBytes(qint16 total, qint16 possible, float performance, qint16 pal,
                                 qint16 palPossible) {
        QByteArray all;
        for (int r = 1; r <= 20; ++r) {
            QByteArray rec(302, '\0');
            for (int i = 0; i < 302; ++i)
                rec[i] = char('A' + (i + r) % 26);
            bytes::put16(rec, kTotalPossible, qint16(300 + r));
            bytes::put16(rec, kTotalPoints, qint16(200 + r));
            bytes::putF(rec, kPerformance, 0.5f);
            if (r == 3) {
                bytes::put16(rec, kTotalPossible, possible);
                bytes::put16(rec, kTotalPoints, total);
                bytes::putF(rec, kPerformance, performance);
                bytes::put16(rec, kPointsPalundre, pal);
                bytes::put16(rec, kPossiblePalundre, palPossible);
            }
            all += rec;
        }
        return all;
    }
    static QByteArray record(const QByteArray& group, int n) { return group.mid((n - 1) * 302, 302); }

    QTemporaryDir folder;
    forms::testing::Session session;
    std::map<int, QString> panels;
    std::vector<int> faces;
    bool suite = false;
};
