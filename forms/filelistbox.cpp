#include "forms/filelistbox.h"
#include "forms/detail/widgets.h"

#include "forms/app.h"

#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <algorithm>

namespace forms {

QStringList listFiles(const QString& folder, const QString& pattern) {
    QList<QRegularExpression> patterns;
    for (const QString& p : pattern.split(u';', Qt::SkipEmptyParts)) {
        // "*.*" means every file, with or without an extension, as on the platform.
        const QString glob = p.trimmed() == u"*.*" ? QStringLiteral("*") : p.trimmed();
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    QStringList names;
    const auto files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : files)
        if (patterns.isEmpty() || std::any_of(patterns.begin(), patterns.end(),
                                              [&](const auto& re) { return re.match(name).hasMatch(); }))
            names << name;
    std::stable_sort(names.begin(), names.end(), detail::namesBefore);
    return names;
}

FileListBox::FileListBox(Container* parent) : ListBox(parent) {
    setClicksOnEveryPick(true);
    // A file name wider than the box is read by scrolling across, as on the platform: a narrow
    // list of names that differ at their end ("GROUPE1.KM4", "GROUPE12.KM4") would read alike.
    // Each entry is measured for it, not the first one only.
    detail::listOf(*this)->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    detail::listOf(*this)->setUniformItemSizes(false);
}

void FileListBox::setPath(const QString& folder) {
    path_ = resolvePath(folder);
    Refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    Refresh();
}

void FileListBox::Refresh() {
    const QString selected = FileName();
    QListWidget* l = detail::listOf(*this);
    {
        const QSignalBlocker quiet(l);
        l->clear();
        if (!path_.isEmpty()) l->addItems(listFiles(path_, pattern_));
        if (!selected.isEmpty())
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text() == selected) l->setCurrentRow(i);
    }
}

std::function<void()> FileListBox::designRestorer() {
    return [this, base = Control::designRestorer(), path = path_, pattern = pattern_] {
        path_ = path;
        pattern_ = pattern;
        Refresh();
        base();
    };
}

} // namespace forms
