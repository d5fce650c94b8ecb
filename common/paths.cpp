/*
 * Locates files under a program folder that can be set, matching each path part case-insensitively
 * against what is on disk. resolveIn and matchCase walk a path part by part through findEntry,
 * taking the disk's spelling until a part is missing and keeping the rest as written. isPlainName
 * and sanitizedName share one forbidden-character rule, so a name that passes has no separator,
 * colon, control character or "..".
 */
#include "common/paths.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace common {
namespace {

// Function-local static that stays empty until setProgramFolder sets it or programFolder fills it
// from a running application.
QString& folderSetting() {
    static QString folder;
    return folder;
}

// Both names are put in NFC first, so a precomposed "é" equals "e" followed by a combining accent.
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
    // Without a QCoreApplication the folder stays empty, and the next call tries again.
    if (folderSetting().isEmpty() && QCoreApplication::instance())
        folderSetting() = QCoreApplication::applicationDirPath();
    return folderSetting();
}

bool makeProgramFolderCurrent() {
    return QDir::setCurrent(programFolder());
}

QString findEntry(const QString& folder, const QString& name, bool filesOnly) {
    if (!isPlainName(name)) return {};
    const QDir dir(folder);
    const QFileInfo exact(dir.filePath(name));
    // The exact spelling is tried first, so the folder is listed only when the spelling differs
    // from the disk.
    if (exact.exists() && (!filesOnly || exact.isFile())) return dir.filePath(name);
    // QDir::Name ordering makes the first case-insensitive match the same each time when entries
    // differ only in case.
    const QStringList entries = dir.entryList((filesOnly ? QDir::Files : QDir::AllEntries) | QDir::Hidden |
                                                  QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString& entry : entries)
        if (sameName(entry, name)) return dir.filePath(entry);
    return {};
}

namespace {
// Appends each part to `base`, matched by findEntry until one is missing; the rest as written.
QString appendMatched(QString base, const QStringList& parts, bool trailing) {
    // Once a part is missing, lost stays true and later parts are appended unchecked, since
    // nothing can be listed under a missing folder.
    bool lost = false;
    for (const QString& part : parts) {
        const QString found = lost ? QString() : findEntry(base.isEmpty() ? QStringLiteral(".") : base, part);
        lost = found.isEmpty();
        const QString name = lost ? part : QFileInfo(found).fileName();
        base = base.isEmpty()                    ? name
               : base.endsWith(QLatin1Char('/')) ? base + name
                                                 : base + QLatin1Char('/') + name;
    }
    if (trailing && !base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base;
}
} // namespace

QString resolveIn(const QString& folder, const QString& relative) {
    QString rel = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString base = QDir::cleanPath(folder);
    // A path that repeats the base folder, such as "C:/Prog/Groupes" for base "C:/Prog", is cut to
    // "/Groupes".
    if (rel.startsWith(base + QLatin1Char('/'), Qt::CaseInsensitive) ||
        rel.compare(base, Qt::CaseInsensitive) == 0)
        rel = rel.mid(base.size());
    // After that cut, a remaining "X:" start names another drive and gives an empty result.
    if (rel.size() >= 2 && rel.at(1) == QLatin1Char(':')) return {}; // a drive
    const bool trailing = rel.endsWith(QLatin1Char('/'));
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (!isPlainName(part)) return {};
    // A trailing slash is kept only when some part follows the base, so "" or "/" gives the base
    // itself.
    return appendMatched(base, parts, trailing && !parts.isEmpty());
}

QString matchCase(const QString& path) {
    QString p = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty()) return p;
    const bool absolute = p.startsWith(QLatin1Char('/')), trailing = p.endsWith(QLatin1Char('/'));
    QStringList parts;
    QString out = absolute ? QStringLiteral("/") : QString();
    // "." and ".." are kept as written: code gives these paths, not a person.
    bool lost = false;
    for (const QString& part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = part;
        if (!lost && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = findEntry(out.isEmpty() ? QStringLiteral(".") : out, part);
            lost = found.isEmpty();
            if (!lost) name = QFileInfo(found).fileName();
        }
        out += name + QLatin1Char('/');
    }
    // Each part adds a slash; the last one is chopped unless the input ended with one, and a lone
    // "/" is kept.
    if (!trailing && out.size() > 1) out.chop(1);
    return out;
}

QString programPath(const QString& relative) {
    return resolveIn(programFolder(), relative);
}

QString pilotePath() {
    return programPath(QStringLiteral("pilote.kor"));
}

QString groupsFolder() {
    return programPath(QStringLiteral("Groupes"));
}

bool isPlainName(const QString& name) {
    // Any "..", even inside "a..b", is refused, which matches sanitizedName's rewrite of it.
    if (name.isEmpty() || name.contains(QLatin1String(".."))) return false;
    if (name == QLatin1String(".")) return false;
    return std::none_of(name.begin(), name.end(), forbidden);
}

QString sanitizedName(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (forbidden(c)) c = QLatin1Char('_');
    // Each ".." becomes "._", for example "a...b" becomes "a._.b".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("._"));
    // With forbidden characters and ".." already replaced, this last case makes every result pass
    // isPlainName.
    if (out.isEmpty() || out == QLatin1String(".")) out = QStringLiteral("_");
    return out;
}

QStringList groupFileNames() {
    QStringList names;
    const QDir dir(groupsFolder());
    // The suffix test is case-insensitive, so "a.km4" counts; the list is then re-sorted ignoring
    // case, whatever order QDir::Name gave.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (info.fileName().endsWith(QLatin1String(".KM4"), Qt::CaseInsensitive)) names << info.fileName();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace common
