// A throw-away program folder with its groups folder, for the tests of the record files.
#pragma once

#include "common/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("Groupes"));
        common::setProgramFolder(dir.path());
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    static void put(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray get(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// Bytes that look like nothing a writer would produce, different for each seed.
inline QByteArray pattern(int length, int seed) {
    QByteArray b(length, '\0');
    for (int i = 0; i < length; ++i)
        b[i] = char((i * 37 + seed * 101 + 11) & 0xFF);
    return b;
}

// The offsets at which two records differ.
inline QList<int> changedOffsets(const QByteArray& a, const QByteArray& b) {
    QList<int> out;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) out << i;
    return out;
}

// True when every offset lies in one of the inclusive ranges.
inline bool within(const QList<int>& offsets, std::initializer_list<std::pair<int, int>> ranges) {
    for (int o : offsets) {
        bool in = false;
        for (auto [from, to] : ranges)
            in = in || (o >= from && o <= to);
        if (!in) return false;
    }
    return true;
}
