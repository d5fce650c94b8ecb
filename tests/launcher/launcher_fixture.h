// A launcher on a program folder of its own: the shipped data files copied into a temporary
// folder, with stand-ins for the three module programs.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/bienvenue.h"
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
        for (const char* program : {"VESTRAMO", "PALUNDRE", "TAVERNO"})
            writeFile(program, "#!/bin/sh\n");
        forms::app().setPath(folder.path());
        common::setProgramFolder(folder.path());
        launcher::reinitialiserEtat();
        // A print where no printer is set up goes into this folder, never into the tester's own.
        forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Impression"),
                                 QStringLiteral("FichierPDF"), path(QStringLiteral("feuille.pdf")));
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

    // The launcher as it starts: its main window shown.
    launcher::Bienvenue& mainWindow() { return forms::form<launcher::Bienvenue>(); }
    void start() {
        auto& w = mainWindow();
        forms::setMainForm(&w);
        w.Show();
    }
    // Record n (1 to 20) of a group file, and the file with record n replaced.
    QString groupFile(const QString& name) const { return QStringLiteral("Groupes/") + name; }
    common::FicheUtilisateur record(const QString& group, int n) const {
        return common::FicheUtilisateur::fromBytes(
            readFile(groupFile(group))
                .mid((n - 1) * common::FicheUtilisateur::kLength, common::FicheUtilisateur::kLength));
    }
    void writeRecord(const QString& group, int n, const common::FicheUtilisateur& r) const {
        QByteArray bytes = readFile(groupFile(group));
        bytes.replace((n - 1) * common::FicheUtilisateur::kLength, common::FicheUtilisateur::kLength,
                      r.toBytes());
        writeFile(groupFile(group), bytes);
    }
    void setPassword(const QByteArray& twelve) const {
        QByteArray bytes = readFile("pilote.kor");
        bytes.replace(2, 12, twelve);
        writeFile("pilote.kor", bytes);
    }
    // The message boxes shown so far, their texts only.
    static QStringList boxTexts() {
        QStringList out;
        for (const auto& box : forms::testing::msgBoxes())
            out << box.text;
        return out;
    }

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
