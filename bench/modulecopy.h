// A module measured on a copy of the program folder, so that a measured run writes nothing into the
// real one: the copy made (without the programs, so nothing measured can start a real one), its
// launch flag set as the launcher sets it where `launched`, and the copy made the module's folder.
#pragma once

#include "bench/benchkit.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/screen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace benchkit {

inline void runModuleOnCopy(const char* folder, const QTemporaryDir& copy, const QString& title,
                            bool launched = true) {
    copyFolder(QString::fromLocal8Bit(folder), copy.path(), false);
    if (launched) {
        QFile pilote(QDir(copy.path()).filePath(QStringLiteral("pilote.kor")));
        if (pilote.open(QIODevice::ReadWrite)) pilote.write(QByteArray("\x01\x00", 2));
    }
    forms::app().setPath(copy.path());
    forms::app().setTitle(title);
    forms::screen().readFromSystem();
    common::setProgramFolder(copy.path());
}

} // namespace benchkit
