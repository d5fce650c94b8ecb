// The lock that a program which runs once holds for its program folder (forms/programs.h), and the
// word by which a copy refused as already open brings the running one forward.
#include "forms/detail/runlock.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/services.h"
#include "forms/msgbox.h"
#include "forms/programs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {

QString canonicalFolder() {
    const QString folder = app().Path();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical;
}

QString key(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Where the lock of a program lies: in the program folder, so that every run from that folder,
// whoever started it and from whichever computer, finds it; where no file can be written there, in a
// folder of the temporary folder named after the program folder's real path, which every run from it
// on this computer names alike.
struct Places {
    QString folder, spare, spareFolder;
};
Places places(const QString& name) {
    Places p;
    p.folder = QDir(app().Path()).filePath(name + QStringLiteral(".lock"));
    p.spareFolder = QDir::tempPath() + QStringLiteral("/KORMILAN-") + key(canonicalFolder());
    p.spare = QDir(p.spareFolder).filePath(name + QStringLiteral(".lock"));
    return p;
}

std::unique_ptr<QLockFile> lockFile(const QString& path) {
    auto file = std::make_unique<QLockFile>(path);
    // A lock is never taken for stale by its age: a module may run for hours. A lock whose process
    // has gone is stale at once, and one whose process number another program took meanwhile too;
    // one taken on another computer is never stale here, since its process cannot be looked for.
    file->setStaleLockTime(0);
    return file;
}

// Whether a live run holds the lock at `path`. Taken for an instant and given back: a lock left by
// a run that has gone is cleared so.
bool heldAt(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    const auto probe = lockFile(path);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    return probe->error() == QLockFile::LockFailedError;
}

// The computer that holds the lock at `path`, where it is another than this one; else empty.
QString otherComputer(const QString& path) {
    qint64 pid = 0;
    QString host, application;
    if (!QFileInfo::exists(path) || !lockFile(path)->getLockInfo(&pid, &host, &application)) return {};
    return host.isEmpty() || host == QSysInfo::machineHostName() ? QString() : host;
}

// The address at which a run listens for a refused copy's word: one per program and program folder,
// in the abstract namespace, so that no file stands for it and it goes with the process.
sockaddr_un address(const QString& name, socklen_t* length) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray path = QByteArrayLiteral("KORMILAN5/") + key(canonicalFolder() + u'/' + name).toLatin1();
    std::memcpy(a.sun_path + 1, path.constData(), static_cast<std::size_t>(path.size()));
    *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    return a;
}

// Brings the program's window forward: the active one, or the main window, with the windows it
// stands above.
void comeForward() {
    Layer& l = Layer::get();
    if (l.phase != Layer::Phase::Running) return;
    Form* f = l.active && l.exists(l.active) && l.active->Visible() ? l.active : nullptr;
    if (!f && l.main && l.exists(l.main) && l.main->Visible()) f = l.main;
    if (QWidget* w = f ? detail::windowOf(*f) : nullptr) detail::bringToFront(w);
}

// Asks the run of `name` on this computer to bring its window forward; nothing where none listens.
void askToComeForward(const QString& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    socklen_t length = 0;
    const sockaddr_un a = address(name, &length);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), length) == 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::send(fd, &byte, 1, MSG_NOSIGNAL);
    }
    ::close(fd);
}

enum class Taken { Yes, HeldByAnother, Unwritable };

Taken take(QLockFile& file) {
    if (auto* test = detail::testHooks(); test && test->lockWriteFails(QFileInfo(file.fileName()).path()))
        return Taken::Unwritable;
    // A launcher that looks whether the program runs holds its lock for an instant: the start tries
    // again a few times before it takes the lock for another run's.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (file.tryLock(0)) return Taken::Yes;
        if (file.error() != QLockFile::LockFailedError) return Taken::Unwritable;
        Wait(0.05);
    }
    return Taken::HeldByAnother;
}

} // namespace

// What a run holds: its lock (none where it could be placed nowhere) and its listening socket.
struct RunLock::State {
    QString program; // "VESTRAMO"
    std::unique_ptr<QLockFile> file;
    QString spareFolder; // the temporary folder's place that holds the lock, removed once empty
    int listening = -1;
    std::unique_ptr<QSocketNotifier> notifier;

    static std::vector<State*>& held() {
        static std::vector<State*> states;
        return states;
    }
    State() { held().push_back(this); }
    ~State() {
        giveBack();
        std::erase(held(), this);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void listen(const QString& name) {
        if (!QCoreApplication::instance()) return;
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        socklen_t length = 0;
        const sockaddr_un a = address(name, &length);
        if (listening < 0 || ::bind(listening, reinterpret_cast<const sockaddr*>(&a), length) != 0 ||
            ::listen(listening, 4) != 0) {
            if (listening >= 0) ::close(listening);
            listening = -1;
            return;
        }
        notifier = std::make_unique<QSocketNotifier>(listening, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] {
            for (int fd; (fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                ::close(fd);
            comeForward();
        });
    }
    void giveBack() {
        notifier.reset();
        if (listening >= 0) ::close(listening);
        listening = -1;
        if (file) file->unlock();
        file.reset();
        if (!spareFolder.isEmpty()) QDir().rmdir(spareFolder);
        spareFolder.clear();
    }
};

QString ProgramName(const QString& command) {
    QString name = command.trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2);
    name = name.section(u'\\', -1).section(u'/', -1);
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
    return name.toUpper();
}

QString AlreadyOpen(const QString& command) {
    const QString name = ProgramName(command);
    const QString computer = name.isEmpty() ? QString() : otherComputer(places(name).folder);
    if (!computer.isEmpty())
        return QStringLiteral("%1 est déjà ouvert sur l'ordinateur %2.").arg(name, computer);
    return name + QStringLiteral(" est déjà ouvert.");
}

void RefuseAlreadyOpen(const QString& command) {
    askToComeForward(ProgramName(command));
    MsgBox(AlreadyOpen(command), vbInformation);
}

bool detail::runLockHeld(const QString& program) {
    const QString name = ProgramName(program);
    if (name.isEmpty()) return false;
    const Places p = places(name);
    return heldAt(p.folder) || heldAt(p.spare);
}

void detail::giveBackRunLocks() {
    // A test process holds the locks of several programs at once (a module's run beside the launcher
    // that handed it over): the program whose session ends gives back its own. A program's process
    // holds its own lock alone.
    const QString own = detail::testHooks() ? ProgramName(app().Title()) : QString();
    for (RunLock::State* state : RunLock::State::held())
        if (own.isEmpty() || state->program == own) state->giveBack();
}

RunLock::RunLock(std::unique_ptr<State> state) : state_(std::move(state)) {}
RunLock::RunLock(RunLock&&) noexcept = default;
RunLock& RunLock::operator=(RunLock&&) noexcept = default;
RunLock::~RunLock() = default;

std::optional<RunLock> RunOnce(const QString& program) {
    const QString name = ProgramName(program);
    const Places p = places(name);
    auto state = std::make_unique<RunLock::State>();
    state->program = name;
    const auto refuse = [&] {
        state.reset();
        RefuseAlreadyOpen(name);
        return std::nullopt;
    };
    auto file = lockFile(p.folder);
    switch (take(*file)) {
    case Taken::HeldByAnother:
        return refuse();
    case Taken::Yes:
        // A run that started while the folder could not be written holds its lock in the temporary
        // folder's place.
        if (heldAt(p.spare)) return refuse();
        state->file = std::move(file);
        break;
    case Taken::Unwritable:
        QDir().mkpath(p.spareFolder);
        state->spareFolder = p.spareFolder;
        file = lockFile(p.spare);
        switch (take(*file)) {
        case Taken::HeldByAnother:
            return refuse();
        case Taken::Yes:
            state->file = std::move(file);
            break;
        case Taken::Unwritable:
            // Said, never silent: the user knows that nothing stops a second copy of this run.
            MsgBox(QStringLiteral("%1 fonctionne sans protection contre une deuxième copie : son fichier de "
                                  "verrou n'a pu être écrit ni dans le dossier du programme ni dans le "
                                  "dossier temporaire (disque plein ou protégé en écriture). N'ouvrez pas "
                                  "%1 une seconde fois pendant ce travail.")
                       .arg(name),
                   vbExclamation);
            break;
        }
        break;
    }
    state->listen(name);
    return RunLock(std::move(state));
}

} // namespace forms
