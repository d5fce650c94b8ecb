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
// full path; empty when there is none or name is not a plain name. filesOnly: files only (a program
// is not mistaken for a folder whose name differs only in case).
QString findEntry(const QString& folder, const QString& name, bool filesOnly = false);

// The one resolver of the suite's file names. `relative` ("\Son\SonMM.wav", "QCM/x.kor", "x.bmp"),
// with '\' or '/', inside `folder`: each component matched by findEntry, the components that do
// not exist kept as written (the result names the file that would be created). A name that starts
// with the folder itself is taken from there; other leading separators mean the folder too. Refused
// (an empty result): a drive letter, a ".." or "." component, and a component that isPlainName
// refuses - no name leaves its folder.
QString resolveIn(const QString& folder, const QString& relative);
// The same components matched for a path that code gives (absolute, or from the current folder),
// with no refusal: a folder a window lists, a program to start.
QString matchCase(const QString& path);

// resolveIn(programFolder(), relative).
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
