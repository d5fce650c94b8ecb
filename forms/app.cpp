#include "forms/app.h"
#include "forms/programs.h"

#include "common/paths.h"

#include "forms/detail/services.h"
#include "forms/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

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

// A program started: its process and the process's start time, so that a number the system gives
// again to another process is not taken for it.
struct Started {
    qint64 pid = 0;
    qulonglong since = 0;
};
// The programs this run started, by file.
QHash<QString, Started>& startedPrograms() {
    static QHash<QString, Started> started;
    return started;
}

// When process pid started (clock ticks since the system's start), from the system's process
// table; nothing when there is no such process or it has ended and waits to be reaped.
std::optional<qulonglong> processStart(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name, in brackets, may hold blanks: the fields are counted after it, from the
    // state (field 3) to the start time (field 22).
    const qsizetype name = line.lastIndexOf(')');
    if (name < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(name + 2).split(' ');
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X") return std::nullopt;
    bool ok = false;
    const qulonglong since = fields[19].toULongLong(&ok);
    return ok ? std::optional(since) : std::nullopt;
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
    qint64 pid = 0;
    if (!QProcess::startDetached(file, {}, Path(), &pid)) return false;
    startedPrograms().insert(file, {pid, processStart(pid).value_or(0)});
    return true;
}

bool ProgramRunning(const QString& command) {
    // A command that names no program gives no file, and no file was started under that name.
    const QString file = programFile(command, app().Path());
    if (auto* test = detail::testHooks())
        return test->recorded(QStringLiteral("started")).count(file) >
               test->recorded(QStringLiteral("exited")).count(file);
    const auto it = startedPrograms().constFind(file);
    return it != startedPrograms().cend() && processStart(it->pid) == it->since;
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
