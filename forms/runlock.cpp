// The lock that a program which runs once holds in its program folder (forms/programs.h).
#include "forms/detail/runlock.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/msgbox.h"
#include "forms/programs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace forms {

namespace {

// Where the lock of `program` lies: in the program folder, so that every run from that folder,
// whoever started it, finds it; where the folder cannot be written, in a folder of the temporary
// folder named after the program folder's real path, which every run from it names alike.
QString lockPath(const QString& program, bool makeFolder) {
    const QString folder = app().Path();
    const QString name = ProgramName(program) + QStringLiteral(".lock");
    if (QFileInfo(folder).isWritable()) return QDir(folder).filePath(name);
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(folder).canonicalFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    const QString place = QDir::tempPath() + QStringLiteral("/KORMILAN-") + QString::fromLatin1(key);
    if (makeFolder) QDir().mkpath(place);
    return QDir(place).filePath(name);
}

std::unique_ptr<QLockFile> lockFile(const QString& path) {
    auto file = std::make_unique<QLockFile>(path);
    // A lock is never taken for stale by its age: a module may run for hours. A lock whose process
    // has gone is stale at once, and one whose process number another program took meanwhile too.
    file->setStaleLockTime(0);
    return file;
}

} // namespace

QString ProgramName(const QString& command) {
    QString name = command.trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2);
    name = name.section(u'\\', -1).section(u'/', -1);
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
    return name.toUpper();
}

QString AlreadyOpen(const QString& command) {
    return ProgramName(command) + QStringLiteral(" est déjà ouvert.");
}

bool detail::runLockHeld(const QString& program) {
    if (ProgramName(program).isEmpty()) return false;
    const QString path = lockPath(program, false);
    if (!QFileInfo::exists(path)) return false;
    // Taken for an instant and given back: a lock left by a run that has gone is cleared so.
    const auto probe = lockFile(path);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    return probe->error() == QLockFile::LockFailedError;
}

RunLock::RunLock(std::unique_ptr<QLockFile> file) : file_(std::move(file)) {}
RunLock::RunLock(RunLock&&) noexcept = default;
RunLock& RunLock::operator=(RunLock&&) noexcept = default;
RunLock::~RunLock() = default;

std::optional<RunLock> RunOnce(const QString& program) {
    auto file = lockFile(lockPath(program, true));
    // A launcher that looks whether the program runs holds its lock for an instant: the start
    // tries again a few times before it takes the lock for another run's.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (file->tryLock(0)) return RunLock(std::move(file));
        if (file->error() != QLockFile::LockFailedError) return RunLock(nullptr);
        Wait(0.05);
    }
    MsgBox(AlreadyOpen(program), vbInformation);
    return std::nullopt;
}

} // namespace forms
