// What every fuzz target shares: a throw-away program folder, set up once, where the input is
// written as the file under test, and a check that stops the run on a broken promise.
#pragma once

#include "common/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A promise of the code under test that the input broke: a finding, as a crash is.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition);             \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// The program folder of the run, with the subfolders the record files live in. Memory-backed when
// the machine has a shared-memory folder: each input is written to a file.
inline const QDir& programFolder() {
    static QTemporaryDir dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return QDir(shm).exists() ? QTemporaryDir(shm + QStringLiteral("/kormilan-fuzz-XXXXXX"))
                                  : QTemporaryDir();
    }();
    static QDir folder = [] {
        QDir d(dir.path());
        for (const char* sub : {"Groupes", "QCM", "Résultats"})
            d.mkdir(QString::fromUtf8(sub));
        common::setProgramFolder(d.path());
        return d;
    }();
    return folder;
}

inline QString put(const QString& relative, const uint8_t* data, size_t size) {
    const QString path = programFolder().filePath(relative);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

inline QByteArray get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz
