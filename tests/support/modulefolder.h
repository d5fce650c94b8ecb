// A program folder of its own for a module's bookkeeping tests: a hand-over record and a group file
// whose every byte is known, so that what the module writes can be compared byte for byte, and the
// status bar's panels and faces the module shows, as its state's main-window hooks report them.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/programs.h"
#include "forms/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

// Little-endian fields of a record, as they stand on file.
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
inline float getF(const QByteArray& b, int offset) {
    const quint32 u = qFromLittleEndian<quint32>(b.constData() + offset);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
} // namespace bytes

// Offsets of the user record's totals, which every module writes.
enum : int { kTotalPossible = 18, kTotalPoints = 20, kPerformance = 22 };

class ModuleFolderTest : public ::testing::Test {
  protected:
    // `title`: the module's program title, which its messages carry.
    explicit ModuleFolderTest(QString title) : title_(std::move(title)) { module() = title_; }

    // The folder with its groups folder and the two answer sounds, the program's path and title on
    // it. The module's own fixture then puts its state back and hooks its main window.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Groupes"));
        QDir(folder.path()).mkpath(QStringLiteral("Son"));
        writeFile(QStringLiteral("Son/SonMM.wav"), "RIFF");
        writeFile(QStringLiteral("Son/SonMCM.wav"), "RIFF");
        forms::app().setPath(folder.path());
        forms::app().setTitle(title_);
        launcher = forms::RunOnce(QStringLiteral("KORMILAN5"));
        common::setProgramFolder(folder.path());
    }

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

    // A hand-over record: launched for the module under test, trainee 3 of "TEST.KM4", every other
    // field distinctive.
    static QByteArray piloteBytes(qint16 lancement = 1, qint16 numero = 3, const char* groupe = "TEST.KM4") {
        common::FichePilote p;
        p.Lancement = lancement;
        p.MotPasse = QStringLiteral("SECRET      ");
        p.NumUtilisateur = numero;
        p.BipCoupe = 0;
        p.Reserve1 = 0x7978;
        p.NomGroupe = QString::fromLatin1(groupe).leftJustified(15, u' ', true);
        p.Reserve2 = module().leftJustified(15, u' ');
        p.CompteurQCM = 7;
        return p.toBytes();
    }
    // Record n (1 to 20) of a group file's bytes.
    static QByteArray record(const QByteArray& group, int n) { return group.mid((n - 1) * 302, 302); }

    QTemporaryDir folder;
    forms::testing::Session session;
    // The launcher that wrote the hand-over, running beside the module; reset: gone.
    std::optional<forms::RunLock> launcher;
    std::map<int, QString> panels;
    std::vector<int> faces;

  private:
    // The module under test, which piloteBytes() names.
    static QString& module() {
        static QString name;
        return name;
    }
    QString title_;
};
