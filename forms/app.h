#pragma once
// Program services: the program folder, title and version, starting programs, web addresses,
// beeps, sounds, the settings store and the end of the program. While a test session runs,
// every service writes what it did to the session's recorder channels instead of acting:
// "started", "opened", "played", "beep", "ended", "settings" (see forms/testing.h).
#include "forms/version.h"

#include <QString>
#include <QStringList>

namespace forms {

class Form;

// A path that code gives, with "\" read as "/", each component matched case-insensitively against
// what exists on disk ("\QCM\" and "\Qcm\" are one folder). Components that do not exist are kept
// as written, so the result names the file that would be created. A relative path is taken from the
// current folder. Names inside the program folder go through App::ProgramFile, which refuses any
// name that would leave it (common/paths.h holds the one resolver both use).
QString resolvePath(const QString& path);

class App {
  public:
    // The program folder: the executable's folder unless set (tests). The Parts' name for
    // common::programFolder() and common::setProgramFolder(): one folder, kept in common/paths.
    QString Path() const;
    void setPath(const QString& folder);
    // `name` ("\Son\SonMM.wav", "QCM/x.kor") resolved inside the program folder.
    QString ProgramFile(const QString& name) const;

    QString Title() const;
    void setTitle(const QString& title) { title_ = title; }
    forms::Version Version() const { return {}; }

    // Starts a program given by a command line without arguments, without waiting: a bare name is
    // looked for in the program folder, a ".exe" ending is dropped. False when it cannot be started;
    // the caller tells the user.
    bool StartProgram(const QString& command);
    // Opens a web address in the browser. False when it names no place or no browser opened it.
    bool OpenUrl(const QString& url);
    void Beep();
    // Plays a wave file without waiting; the next sound cuts off the current one; a missing file
    // plays nothing.
    void PlaySound(const QString& path);

    // The settings store: one ini file per application name in the settings folder; in a test
    // session the "settings" channel ("app/section/key=value", the latest entry wins).
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;
    void SaveSetting(const QString& appName, const QString& section, const QString& key,
                     const QString& value);
    QString SettingsFolder() const;
    void setSettingsFolder(const QString& folder) { settingsFolder_ = folder; }

    // The window layer's main window and end of the program (forms/form.h), under the names the
    // windows use: forms::app().setMainForm(this), forms::app().End().
    void setMainForm(Form* form);
    void End();

  private:
    QString title_, settingsFolder_;
};

App& app();

} // namespace forms
