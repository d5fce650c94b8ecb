// A program folder of its own for the refrigerants module: a hand-over record and a group file whose
// every byte is known, so that what the module writes can be compared byte for byte.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/testing.h"
#include "refrigerants/frame/etatsession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace tvbytes {
inline void put16(QByteArray& b, int offset, qint16 v) {
    qToLittleEndian<qint16>(v, b.data() + offset);
}
inline qint16 get16(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint16>(b.constData() + offset);
}
inline float getF(const QByteArray& b, int offset) {
    const quint32 u = qFromLittleEndian<quint32>(b.constData() + offset);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
} // namespace tvbytes

// Offsets of the user record's fields the module touches.
enum : int { kTotalPossible = 18, kTotalPoints = 20, kPerformance = 22, kPointsVestramo = 44 };
// The first byte of each exercise's triple (progress, points, possible).
enum : int { kFluide = 58, kCours = 64, kDiag134a = 70, kDiag410A = 76, kQCM = 82, kPratique = 88 };

class RefrigerantsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Groupes"));
        QDir(folder.path()).mkpath(QStringLiteral("Son"));
        writeFile(QStringLiteral("Son/SonMM.wav"), "RIFF");
        writeFile(QStringLiteral("Son/SonMCM.wav"), "RIFF");
        forms::app().setPath(folder.path());
        forms::app().setTitle(QStringLiteral("TAVERNO"));
        common::setProgramFolder(folder.path());
        refrigerants::reinitialiserEtat();
        refrigerants::etat().Fenetre.panneau = [this](int n, const QString& t) { panels[n] = t; };
        refrigerants::etat().Fenetre.visage = [this](int i) { faces.push_back(i); };
        refrigerants::etat().Fenetre.armerTimer = [this] { ++timerArmed; };
    }
    void TearDown() override { refrigerants::reinitialiserEtat(); }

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
    // Twenty records of letters (every byte known); record 3 holds the given totals, and the triple
    // at `triple` the given progress, points and possible points (the other triples keep letters).
    static QByteArray groupBytes(qint16 total, qint16 possible, int triple = kCours, qint16 progress = 0,
                                 qint16 points = 0, qint16 stored = 0) {
        QByteArray all;
        for (int r = 1; r <= 20; ++r) {
            QByteArray rec(302, '\0');
            for (int i = 0; i < 302; ++i)
                rec[i] = char('A' + (i + r) % 26);
            for (int i = 3; i < 18; ++i)
                rec[i] = i - 3 < 7 ? "DUPONT "[i - 3] : ' ';
            if (r == 3) {
                tvbytes::put16(rec, kTotalPossible, possible);
                tvbytes::put16(rec, kTotalPoints, total);
                tvbytes::put16(rec, triple, progress);
                tvbytes::put16(rec, triple + 2, points);
                tvbytes::put16(rec, triple + 4, stored);
            }
            all += rec;
        }
        return all;
    }
    static QByteArray record(const QByteArray& group, int n) { return group.mid((n - 1) * 302, 302); }

    // Writes the two records and runs the module's first read.
    void startWith(const QByteArray& group, const QByteArray& pilote = piloteBytes()) {
        writeFile(QStringLiteral("pilote.kor"), pilote);
        writeFile(QStringLiteral("Groupes/TEST.KM4"), group);
    }

    QTemporaryDir folder;
    forms::testing::Session session;
    std::map<int, QString> panels;
    std::vector<int> faces;
    int timerArmed = 0;
};
