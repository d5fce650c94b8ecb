#include "common/paths.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace common {
namespace {

QString& folderSetting() {
    static QString folder;
    return folder;
}

bool sameName(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

bool forbidden(QChar c) {
    // C0 and C1 controls and DEL: a byte 0x81 of a record decodes to one of them.
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c == QLatin1Char('/') ||
           c == QLatin1Char('\\') || QStringLiteral("<>:\"|?*").contains(c);
}

} // namespace

void setProgramFolder(const QString& folder) {
    folderSetting() = QDir::cleanPath(folder);
}

QString programFolder() {
    if (folderSetting().isEmpty() && QCoreApplication::instance())
        folderSetting() = QCoreApplication::applicationDirPath();
    return folderSetting();
}

bool makeProgramFolderCurrent() {
    return QDir::setCurrent(programFolder());
}

QString findEntry(const QString& folder, const QString& name) {
    if (!isPlainName(name)) return {};
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (sameName(entry, name)) return dir.filePath(entry);
    return {};
}

QString programPath(const QString& relative) {
    QString path = programFolder();
    const QStringList parts = QString(relative)
                                  .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String("..")) continue; // fixed subfolders only
        const QString found = findEntry(path, part);
        path = found.isEmpty() ? QDir(path).filePath(part) : found;
    }
    return path;
}

QString pilotePath() {
    return programPath(QStringLiteral("pilote.kor"));
}

QString groupsFolder() {
    return programPath(QStringLiteral("Groupes"));
}

bool isPlainName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1String(".."))) return false;
    if (name == QLatin1String(".")) return false;
    return std::none_of(name.begin(), name.end(), forbidden);
}

QString sanitizedName(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (forbidden(c)) c = QLatin1Char('_');
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("._"));
    if (out.isEmpty() || out == QLatin1String(".")) out = QStringLiteral("_");
    return out;
}

QStringList groupFileNames() {
    QStringList names;
    const QDir dir(groupsFolder());
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (info.fileName().endsWith(QLatin1String(".KM4"), Qt::CaseInsensitive)) names << info.fileName();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace common
