// A program folder of a test's own, made from the built suite's data (the executables left out, so
// that no test starts a real program), its files read and written by name, and the trainees' records
// of its group files by number.
//
// Only what the programs write is copied: the records (the hand-over record, the group, quiz and
// result folders) and the refrigerants quiz that its editor rewrites. Every other file (pictures,
// sounds, tables, notes) is a hard link to one frozen copy of the build's program folder, shared by
// the tests of the whole run: a link reads, lists and matches names like the file itself, and costs
// nothing to make. A test that must change such a file makes it its own first (own(), or writeFile(),
// which does so itself); a test that writes into a linked file in place fails, naming the file, and
// the frozen copy it spoilt is made again for the tests that follow.
#pragma once

#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "forms/app.h"
#include "forms/programs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

class ProgramCopy {
  public:
    ProgramCopy() = default;
    // Links to a frozen copy kept in `frozenRoot` instead of the run's shared one (the fixture's
    // own tests, which spoil theirs).
    explicit ProgramCopy(std::filesystem::path frozenRoot) : frozenRoot_(std::move(frozenRoot)) {}
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    ~ProgramCopy() { checkLinks(); }

    // Copies the built program folder's records and links the rest; false when the temporary folder
    // could not be made.
    bool copy() {
        if (!folder.isValid()) return false;
        namespace fs = std::filesystem;
        const fs::path source = PROGRAM_DIR, target = folder.path().toStdString();
        frozen_ = frozenRoot_.empty() ? frozenFolder() : makeFrozenFolder(frozenRoot_);
        const fs::path& frozen = frozen_;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(source)) {
            const fs::path relative = e.path().lexically_relative(source);
            if (e.is_directory()) {
                fs::create_directories(target / relative);
            } else if (isExecutable(e)) {
                continue;
            } else if (frozen.empty() || isWrittenByPrograms(relative)) {
                copyFile(e.path(), target / relative);
            } else {
                std::error_code failed;
                fs::create_hard_link(frozen / relative, target / relative, failed);
                struct stat st {};
                if (failed || ::stat((target / relative).c_str(), &st) != 0)
                    copyFile(e.path(), target / relative); // a file newer than the frozen copy
                else
                    links_[relative.generic_string()] = Stamp::of(st);
            }
        }
        return true;
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // Writes a file of the folder; a linked file is made the test's own first.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        own(name);
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Makes a linked file a copy of the test's own, which the test (or the program it drives) may
    // then change, truncate or protect. Nothing to do for a record or a file of the test's own.
    void own(const QString& name) const {
        namespace fs = std::filesystem;
        const auto it = links_.find(fs::path(name.toStdString()).lexically_normal().generic_string());
        if (it == links_.end()) return;
        const fs::path file = path(name).toStdString(), copied = file.string() + ".own";
        std::error_code failed;
        fs::copy_file(file, copied, fs::copy_options::overwrite_existing, failed);
        if (!failed) fs::rename(copied, file, failed);
        ASSERT_FALSE(failed) << name.toStdString() << ": " << failed.message();
        links_.erase(it);
    }

    // Record n (1 to 20) of a group file, and the file with record n replaced.
    static QString groupFile(const QString& name) { return QStringLiteral("Groupes/") + name; }
    common::FicheUtilisateur record(const QString& group, int n) const {
        return common::FicheUtilisateur::fromBytes(
            readFile(groupFile(group))
                .mid((n - 1) * common::FicheUtilisateur::kLength, common::FicheUtilisateur::kLength));
    }
    // The hand-over record of an evaluation of the demo group's trainee `n` by `module`
    // ("VESTRAMO"), as the launcher writes it over what the folder holds; handOver() writes it.
    QByteArray demoHandOver(int n, const QString& module) const {
        auto pilote = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
        pilote.Lancement = 1;
        pilote.NumUtilisateur = static_cast<qint16>(n);
        pilote.NomGroupe = common::fitted(QStringLiteral("DEMO.KM4"), common::FichePilote::kGroupNameWidth);
        pilote.Reserve2 = common::fitted(module, common::FichePilote::kGroupNameWidth);
        return pilote.toBytes();
    }
    void handOver(int n, const QString& module) const {
        writeFile(QStringLiteral("pilote.kor"), demoHandOver(n, module));
    }
    // A launcher that runs from the folder, as the modules see it: its run lock, held by the test
    // until the value goes. A module takes a hand-over only while the launcher that wrote it runs.
    std::optional<forms::RunLock> launcherRuns() const {
        forms::app().setPath(folder.path());
        return forms::RunOnce(QStringLiteral("KORMILAN5"));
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
        return copyFile(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()));
    }
    // Copies the files of a folder and its subfolders, executables left out.
    static void copyTree(const QString& from, const QString& to) {
        namespace fs = std::filesystem;
        const fs::path source = from.toStdString(), target = to.toStdString();
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(source)) {
            const fs::path copy = target / e.path().lexically_relative(source);
            if (e.is_directory())
                fs::create_directories(copy);
            else if (!isExecutable(e))
                copyFile(e.path(), copy);
        }
    }

    // The files that the programs write: copied into every test's folder, never linked.
    static bool isWrittenByPrograms(const std::filesystem::path& relative) {
        const QString top = QString::fromStdString(relative.begin()->string());
        for (const char* record : {"pilote.kor", "Groupes", "QCM", "Résultats", "QCMCV2L.KOR"})
            if (top.compare(QString::fromUtf8(record), Qt::CaseInsensitive) == 0) return true;
        return false;
    }

    // The frozen copy of the build's program folder that the tests link to, made by the first test
    // that needs it (and again when the build changes a file, or a test spoilt one). Empty where it
    // cannot be made: every file is then copied.
    static std::filesystem::path frozenFolder() {
        std::filesystem::path& made = sharedFrozenFolder();
        if (made.empty() || !std::filesystem::exists(made)) made = makeFrozenFolder(sharedFrozenRoot());
        return made;
    }

    QTemporaryDir folder;

  private:
    // What a write into a file changes: its content's size and time, and its permissions.
    struct Stamp {
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        mode_t mode = 0;
        static Stamp of(const struct stat& st) { return {st.st_ino, st.st_size, st.st_mtim, st.st_mode}; }
        bool sameContent(const Stamp& o) const {
            return size == o.size && modified.tv_sec == o.modified.tv_sec &&
                   modified.tv_nsec == o.modified.tv_nsec && mode == o.mode;
        }
    };

    static bool isExecutable(const std::filesystem::directory_entry& e) {
        return (e.status().permissions() & std::filesystem::perms::owner_exec) !=
               std::filesystem::perms::none;
    }
    static bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code failed;
        return std::filesystem::copy_file(from, to, failed) && !failed;
    }

    static std::filesystem::path sharedFrozenRoot() {
        return std::filesystem::path(PROGRAM_DIR).parent_path() / "tests" / "frozen-program";
    }
    static std::filesystem::path& sharedFrozenFolder() {
        static std::filesystem::path made;
        return made;
    }

    // The linked files of the build's program folder, by relative name, with their stat.
    static std::map<std::string, struct stat> linkedFilesOf(const std::filesystem::path& root) {
        namespace fs = std::filesystem;
        std::map<std::string, struct stat> files;
        std::error_code failed;
        for (fs::recursive_directory_iterator it(root, failed), end; !failed && it != end;
             it.increment(failed)) {
            const fs::path relative = it->path().lexically_relative(root);
            if (it->is_directory() || isExecutable(*it) || isWrittenByPrograms(relative)) continue;
            struct stat st {};
            if (::stat(it->path().c_str(), &st) == 0) files[relative.generic_string()] = st;
        }
        return files;
    }

    // Whether the frozen copy holds every linked file of the build as the build has it.
    static bool isFrozenCopyOf(const std::filesystem::path& frozen,
                               const std::map<std::string, struct stat>& build) {
        const auto held = linkedFilesOf(frozen);
        if (held.size() != build.size()) return false;
        for (const auto& [name, st] : build) {
            const auto it = held.find(name);
            if (it == held.end() || it->second.st_size != st.st_size ||
                it->second.st_mtim.tv_sec != st.st_mtim.tv_sec ||
                it->second.st_mtim.tv_nsec != st.st_mtim.tv_nsec)
                return false;
        }
        return true;
    }

    static std::filesystem::path makeFrozenFolder(const std::filesystem::path& root) {
        namespace fs = std::filesystem;
        const fs::path frozen = root / "current";
        const auto build = linkedFilesOf(PROGRAM_DIR);
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (isFrozenCopyOf(frozen, build)) return frozen;
            std::error_code failed;
            const std::string mine = "." + std::to_string(::getpid());
            // Out of the way first: tests already linked to it keep their files.
            if (fs::exists(frozen)) {
                fs::rename(frozen, root / ("stale" + mine), failed);
                fs::remove_all(root / ("stale" + mine), failed);
            }
            const fs::path made = root / ("making" + mine);
            fs::remove_all(made, failed);
            bool whole = true;
            for (const auto& [name, st] : build) {
                const fs::path to = made / name;
                fs::create_directories(to.parent_path(), failed);
                whole = whole && copyFile(fs::path(PROGRAM_DIR) / name, to);
                fs::last_write_time(to, fs::last_write_time(fs::path(PROGRAM_DIR) / name, failed), failed);
                whole = whole && !failed;
            }
            if (whole) fs::rename(made, frozen, failed); // refused where another test made it meanwhile
            fs::remove_all(made, failed);
        }
        return isFrozenCopyOf(frozen, build) ? frozen : fs::path();
    }

    // Fails the test when a linked file was written in place, and sets the frozen copy aside for the
    // tests that follow. Every test linked to that file sees the write: the one that made it is the
    // one whose code writes it.
    void checkLinks() const {
        bool spoilt = false;
        for (const auto& [name, before] : links_) {
            struct stat st {};
            if (::stat(path(QString::fromStdString(name)).toStdString().c_str(), &st) != 0) continue;
            const Stamp now = Stamp::of(st);
            if (now.inode != before.inode || now.sameContent(before)) continue; // replaced, or untouched
            spoilt = true;
            ADD_FAILURE() << name
                          << " was changed in place, a file that the test's program folder shares with "
                             "every other test (a hard link to "
                          << (frozen_ / name).string() << "): call own(\"" << name
                          << "\") before the test writes it, or write it with writeFile().";
        }
        if (spoilt) {
            std::error_code failed;
            const std::filesystem::path aside =
                frozen_.parent_path() / ("spoilt." + std::to_string(::getpid()));
            std::filesystem::rename(frozen_, aside, failed);
            std::filesystem::remove_all(aside, failed);
        }
    }

    std::filesystem::path frozenRoot_, frozen_;
    mutable std::map<std::string, Stamp> links_;
};
