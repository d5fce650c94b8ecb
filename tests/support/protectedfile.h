// Files and folders that their owner cannot write, whoever runs the test.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

// The file system flags of chattr (linux/fs.h clashes with sys/mount.h in this C library).
const unsigned long kGetFlags = _IOR('f', 1, long);
const unsigned long kSetFlags = _IOW('f', 2, long);
constexpr int kImmutable = 0x00000010;

// Sets or clears the file system's immutable flag of a file or a folder (the superuser's chattr).
inline bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, kGetFlags, &flags) == 0;
    flags = on ? (flags | kImmutable) : (flags & ~kImmutable);
    done = done && ::ioctl(fd, kSetFlags, &flags) == 0;
    ::close(fd);
    return done;
}

// A file that its owner cannot write, whoever runs the test: read-only permissions for a user; for
// the superuser, who writes through permissions, the file system's immutable flag, or else a
// read-only file system mounted for the test. Everything is undone at the end.
class ProtectedFile {
  public:
    // Protects `file` in `folder` (created holding bytes); error() says why it could not.
    ProtectedFile(const QString& folder, const QString& name, const QByteArray& bytes) : folder_(folder) {
        path_ = QDir(folder).filePath(name);
        if (geteuid() != 0) {
            write(bytes);
            QFile::setPermissions(path_, QFile::ReadOwner);
            return;
        }
        write(bytes);
        if (setImmutable(path_, true)) {
            immutable_ = true;
            return;
        }
        QFile::remove(path_);
        const QByteArray target = QFile::encodeName(folder_);
        if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0) {
            error_ = QStringLiteral("neither the immutable flag nor a mount is available: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
        write(bytes);
        if (::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
            error_ = QStringLiteral("the test file system could not be made read-only");
    }
    ~ProtectedFile() {
        if (immutable_) setImmutable(path_, false);
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    ProtectedFile(const ProtectedFile&) = delete;
    ProtectedFile& operator=(const ProtectedFile&) = delete;
    const QString& path() const { return path_; }
    const QString& error() const { return error_; }

  private:
    void write(const QByteArray& bytes) {
        QFile f(path_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            error_ = QStringLiteral("cannot write %1").arg(path_);
    }
    QString folder_, path_, error_;
    bool immutable_ = false, mounted_ = false;
};
