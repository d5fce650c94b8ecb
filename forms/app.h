#pragma once
// Program services: the program folder, title and version, starting programs, web addresses,
// beeps, sounds, the settings store and the end of the program. In tests every service goes to
// the recorder instead of the system (forms::testing::recorder()).
#include "forms/version.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace forms {

class Form;

// A path with "\" read as "/", each component matched case-insensitively against what exists on
// disk, as on the original file system ("\QCM\" and "\Qcm\" are one folder). Components that do
// not exist are kept as written, so the result names the file that would be created. A relative
// path is taken from the current folder.
QString resolvePath(const QString& path);

class App {
  public:
    // The program folder: the executable's folder unless set (tests).
    QString Path() const;
    void setPath(const QString& folder) { path_ = folder; }
    // `name` ("\Son\SonMM.wav", "QCM/x.kor") resolved inside the program folder.
    QString ProgramFile(const QString& name) const;

    QString Title() const;
    void setTitle(const QString& title) { title_ = title; }
    forms::Version Version() const { return {}; }
    void ChDirToProgramFolder() const;

    // Starts a program given by a command line without arguments, without waiting: a bare name is
    // looked for in the program folder, a ".exe" ending is dropped. False when it cannot be started;
    // the caller tells the user.
    bool StartProgram(const QString& command);
    // Opens a web address in the browser.
    bool OpenUrl(const QString& url);
    void Beep();
    // Plays a wave file without waiting; the next sound cuts off the current one; a missing file
    // plays nothing.
    void PlaySound(const QString& path);

    // The settings store: one ini file per application name in the settings folder.
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;
    void SaveSetting(const QString& appName, const QString& section, const QString& key,
                     const QString& value);
    QString SettingsFolder() const;
    void setSettingsFolder(const QString& folder) { settingsFolder_ = folder; }

    // The main window: unloading it ends the program.
    Form* MainForm() const { return mainForm_; }
    void setMainForm(Form* form) { mainForm_ = form; }
    // What ending the program does to the windows (set by the window layer): they disappear
    // without running their Unload.
    void setOnEnd(std::function<void()> f) { onEnd_ = std::move(f); }
    // Ends the program at once. In tests it closes the windows and is recorded, and the program
    // code goes on with its next statement.
    void End();

  private:
    QString path_, title_, settingsFolder_;
    Form* mainForm_ = nullptr;
    std::function<void()> onEnd_;
};

App& app();

namespace testing {
// What the program asked of the system while recording is on.
struct Recorder {
    bool on = false;
    QStringList started; // programs started (resolved paths)
    QStringList opened;  // web addresses opened
    QStringList played;  // sounds played (resolved paths of existing files)
    int beeps = 0;
    int ends = 0;                    // calls of End
    QMap<QString, QString> settings; // "app/section/key" -> value, the store while recording
};
Recorder& recorder();
// Clears the recorder and switches it on / off.
void startRecording();
void stopRecording();
} // namespace testing

} // namespace forms
