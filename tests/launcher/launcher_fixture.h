// A launcher on a program folder of its own: the shipped data files copied into a temporary
// folder, with stand-ins for the three module programs.
#pragma once

#include "common/fichepilote.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/testing.h"
#include "launcher/etatlanceur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class LauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        copyTree(QStringLiteral(PROGRAM_DIR), folder.path());
        for (const char* program : {"VESTRAMO", "PALUNDRE", "TAVERNO"}) writeFile(program, "#!/bin/sh\n");
        forms::app().setPath(folder.path());
        common::setProgramFolder(folder.path());
        launcher::reinitialiserEtat();
    }
    void TearDown() override { launcher::reinitialiserEtat(); }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    common::FichePilote pilote() const { return common::FichePilote::fromBytes(readFile("pilote.kor")); }

    static void copyTree(const QString& from, const QString& to) {
        QDir source(from);
        for (const QFileInfo& info : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = QDir(to).filePath(info.fileName());
            if (info.isDir()) {
                QDir().mkpath(target);
                copyTree(info.filePath(), target);
            } else if (!info.isExecutable()) {
                QFile::copy(info.filePath(), target);
            }
        }
    }

    QTemporaryDir folder;
    forms::testing::Session session;
};
