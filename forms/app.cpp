#include "forms/app.h"
#include "forms/programs.h"

#include "common/paths.h"

#include "forms/detail/runlock.h"
#include "forms/detail/services.h"
#include "forms/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace forms {

namespace {

QString settingsKey(const QString& appName, const QString& section, const QString& key) {
    return appName + u'/' + section + u'/' + key;
}

// The program file a command line names: a bare name in the program folder, a ".exe" ending dropped;
// empty when there is none.
QString programFile(const QString& command, const QString& folder) {
    QString cmd = command.trimmed();
    if (cmd.size() >= 2 && cmd.startsWith(u'"') && cmd.endsWith(u'"')) cmd = cmd.mid(1, cmd.size() - 2);
    cmd.replace(u'\\', u'/');
    if (cmd.endsWith(u".exe", Qt::CaseInsensitive)) cmd.chop(4);
    if (cmd.isEmpty() || cmd.endsWith(u'/')) return {};
    // The folder is resolved like any path; the last component must be a file, so that a program
    // is not mistaken for a data folder whose name differs only in case.
    const QString full = QDir::isAbsolutePath(cmd) ? cmd : folder + u'/' + cmd;
    const qsizetype slash = full.lastIndexOf(u'/');
    const QString dir = resolvePath(full.left(slash + 1));
    return common::findEntry(dir, full.mid(slash + 1), true);
}

} // namespace

QString resolvePath(const QString& path) {
    return common::matchCase(path);
}

// One program folder for the whole suite: the files library keeps it.
QString App::Path() const {
    return common::programFolder();
}
void App::setPath(const QString& folder) {
    common::setProgramFolder(folder);
}

QString App::ProgramFile(const QString& name) const {
    return common::resolveIn(Path(), name);
}

QString App::Title() const {
    return title_.isEmpty() ? QCoreApplication::applicationName() : title_;
}

bool App::StartProgram(const QString& command) {
    const QString file = programFile(command, Path());
    if (file.isEmpty()) return false;
    if (auto* test = detail::testHooks()) {
        test->record(QStringLiteral("started"), file);
        return true;
    }
    return QProcess::startDetached(file, {}, Path());
}

bool ProgramRunning(const QString& command) {
    if (auto* test = detail::testHooks()) {
        // A command that names no program gives no file, and no file was started under that name.
        const QString file = programFile(command, app().Path());
        if (!file.isEmpty() && test->recorded(QStringLiteral("started")).count(file) >
                                   test->recorded(QStringLiteral("exited")).count(file))
            return true;
    }
    return detail::runLockHeld(command);
}

void testing::exitProgram(const QString& file) {
    if (auto* test = detail::testHooks()) test->record(QStringLiteral("exited"), file);
}

bool App::OpenUrl(const QString& url) {
    // An address that names no place opens nothing, in a test as in the program.
    const QUrl address = QUrl::fromUserInput(url.trimmed());
    if (!address.isValid() || (address.host().isEmpty() && !address.isLocalFile())) return false;
    if (auto* test = detail::testHooks()) {
        test->record(QStringLiteral("opened"), url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void App::Beep() {
    if (auto* test = detail::testHooks())
        test->record(QStringLiteral("beep"), {});
    else
        QApplication::beep();
}

void App::PlaySound(const QString& path) {
    const QString file = ProgramFile(path);
    if (!QFileInfo(file).isFile()) return;
    if (auto* test = detail::testHooks()) {
        test->record(QStringLiteral("played"), file);
        return;
    }
    detail::playSoundFile(file); // the multimedia libraries load with the first sound
}

QString App::SettingsFolder() const {
    if (!settingsFolder_.isEmpty()) return settingsFolder_;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KORMILAN");
}

QString App::GetSetting(const QString& appName, const QString& section, const QString& key,
                        const QString& defaultValue) const {
    if (auto* test = detail::testHooks()) {
        const QString prefix = settingsKey(appName, section, key) + u'=';
        const QStringList saved = test->recorded(QStringLiteral("settings"));
        for (auto it = saved.crbegin(); it != saved.crend(); ++it)
            if (it->startsWith(prefix)) return it->mid(prefix.size());
        return defaultValue;
    }
    QSettings store(SettingsFolder() + u'/' + appName + QStringLiteral(".ini"), QSettings::IniFormat);
    store.beginGroup(section);
    return store.value(key, defaultValue).toString();
}

void App::SaveSetting(const QString& appName, const QString& section, const QString& key,
                      const QString& value) {
    if (auto* test = detail::testHooks()) {
        test->record(QStringLiteral("settings"), settingsKey(appName, section, key) + u'=' + value);
        return;
    }
    QSettings store(SettingsFolder() + u'/' + appName + QStringLiteral(".ini"), QSettings::IniFormat);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
}

void App::setMainForm(Form* form) {
    forms::setMainForm(form);
}
void App::End() {
    forms::End();
}

App& app() {
    static App instance;
    return instance;
}

} // namespace forms
