// Whether a running process has its own handler for a signal: the "caught" mask the kernel shows
// (a program takes the logout's signals once its application has started).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool catchesSignal(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask >> (signal - 1)) & 1;
        }
    return false;
}
