// A program folder of a test's own: the built suite's data copied into a temporary folder (the
// executables left out, so that no test starts a real program), its files read and written by
// name, and the trainees' records of its group files by number.
#pragma once

#include "common/ficheutilisateur.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

class ProgramCopy {
  public:
    // Copies the built program folder; false when the temporary folder could not be made.
    bool copy() {
        if (!folder.isValid()) return false;
        copyTree(QStringLiteral(PROGRAM_DIR), folder.path());
        return true;
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Record n (1 to 20) of a group file, and the file with record n replaced.
    static QString groupFile(const QString& name) { return QStringLiteral("Groupes/") + name; }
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

    // Copies a file where none stands yet. Not through QFile::copy, which syncs every file to disk:
    // a test's folder dies with the test, and the syncs took most of the suite's time.
    static bool copyFile(const QString& from, const QString& to) {
        std::error_code failed;
        return std::filesystem::copy_file(from.toStdString(), to.toStdString(), failed) && !failed;
    }
    // Copies the files of a folder and its subfolders, executables left out.
    static void copyTree(const QString& from, const QString& to) {
        namespace fs = std::filesystem;
        const fs::path source = from.toStdString(), target = to.toStdString();
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(source)) {
            const fs::path copy = target / fs::relative(e.path(), source);
            if (e.is_directory())
                fs::create_directories(copy);
            else if ((e.status().permissions() & fs::perms::owner_exec) == fs::perms::none)
                copyFile(QString::fromStdString(e.path().string()), QString::fromStdString(copy.string()));
        }
    }

    QTemporaryDir folder;
};
