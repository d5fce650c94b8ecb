// The program folder and the names of the files in it.
// Every file of the suite lies in the program folder or one of its fixed subfolders. Names are looked
// up without regard to case, as on the platform the suite's data comes from, so "\QCM\" and "\Qcm\"
// reach one folder and "PILOTE.KOR" finds "pilote.kor". A name that comes from a record or from a
// person becomes a file name only as a plain name inside its folder.
#pragma once

#include <QString>
#include <QStringList>

namespace common {

// Set once by each program at start (the folder of its executable by default); tests set their own.
void setProgramFolder(const QString& folder);
QString programFolder();

// Makes the program folder the current folder; false when it cannot.
bool makeProgramFolderCurrent();

// The entry of folder whose name equals name without regard to case (an exact match first), as a
// full path; empty when there is none.
QString findEntry(const QString& folder, const QString& name);

// A path under the program folder, given with '\' or '/' ("\Son\SonMM.wav"), each part resolved by
// findEntry; the parts that do not exist are kept as written.
QString programPath(const QString& relative);

QString pilotePath();   // the hand-over file
QString groupsFolder(); // `CheminGroupes` without its trailing separator

// A name that stays in its folder: not empty, not "." or "..", no "..", no separator, no NUL, no
// control character and none of < > : " | ? *.
bool isPlainName(const QString& name);

// name with every character that isPlainName refuses replaced by '_' (and ".." broken up), for file
// names built from what a person typed; an empty name becomes "_".
QString sanitizedName(const QString& name);

// The names of the group files ("*.KM4", any case) of the groups folder, sorted without regard to case.
QStringList groupFileNames();

} // namespace common
