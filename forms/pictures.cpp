#include "forms/pictures.h"

#include "forms/app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace forms {

namespace {

QImage readImage(const QString& file) {
    // By its suffix first: the built-in formats then load no image plugin, which keeps a program's
    // start light; a file whose content is not what its suffix says is read by its content.
    QImage image;
    {
        // Asked for the suffix's format alone: otherwise Qt asks every image plugin whether it
        // reads a built-in format (BMP, PNG), loading them all.
        QImageReader bySuffix(file, QFileInfo(file).suffix().toLower().toLatin1());
        bySuffix.setAutoDetectImageFormat(false);
        image = bySuffix.read();
    }
    if (image.isNull()) {
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    }
    return image;
}

// Pictures being decoded ahead of their first use, by file, each taken once.
struct Preloads {
    std::mutex mutex;
    std::map<QString, std::shared_future<QImage>> images;
    std::thread worker;

    void join() {
        if (worker.joinable()) worker.join();
    }
    ~Preloads() { join(); }
};

Preloads& preloads() {
    static Preloads p;
    return p;
}

// Before the application object goes, so that no decoding outlives the image plugins.
void joinPreloads() {
    preloads().join();
}

bool takePreloaded(const QString& file, QImage& image) {
    std::shared_future<QImage> pending;
    {
        Preloads& p = preloads();
        const std::lock_guard lock(p.mutex);
        const auto it = p.images.find(file);
        if (it == p.images.end()) return false;
        pending = std::move(it->second);
        p.images.erase(it);
    }
    image = pending.get();
    return true;
}

// A picture with an alpha channel and no pixel that is not opaque (a drawn page: the SVG renderer
// always gives one) in the format the screen blits as it is, instead of blending it at each paint.
QImage opaqueIfWhole(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// What tells a file rewritten or replaced since it was read: its identity, size and times to the
// nanosecond.
struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    bool operator==(const Stamp& o) const {
        auto same = [](timespec a, timespec b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               same(modified, o.modified) && same(changed, o.changed);
    }
};

Stamp stampOf(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The pictures a window expects to show next, decoded in the order named on a thread of their
// own.
struct Ahead {
    struct Entry {
        QString file;
        std::uint64_t id = 0;
        enum State { Waiting, Decoding, Done } state = Waiting;
        Stamp stamp; // the file's, taken before it was read
        QImage image;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    bool stopping = false;
    std::thread worker;

    Entry* byId(std::uint64_t id) {
        const auto it =
            std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        return it == entries.end() ? nullptr : &*it;
    }
    Entry* byFile(const QString& file) {
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&file](const Entry& e) { return e.file == file; });
        return it == entries.end() ? nullptr : &*it;
    }
    // Reads an entry outside the lock and files the result, unless the entry was dropped meanwhile.
    QImage decode(std::unique_lock<std::mutex>& lock, Entry& entry) {
        entry.state = Entry::Decoding;
        const std::uint64_t id = entry.id;
        const QString file = entry.file;
        lock.unlock();
        const Stamp stamp = stampOf(file);
        QImage image = opaqueIfWhole(readImage(file));
        lock.lock();
        if (Entry* e = byId(id)) {
            e->stamp = stamp;
            e->image = image;
            e->state = Entry::Done;
        }
        changed.notify_all();
        return image;
    }
    void run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            const auto next = std::find_if(entries.begin(), entries.end(),
                                           [](const Entry& e) { return e.state == Entry::Waiting; });
            if (next == entries.end())
                changed.wait(lock);
            else
                decode(lock, *next);
        }
    }
    void stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (worker.joinable()) worker.join();
        const std::lock_guard lock(mutex);
        stopping = false;
        entries.clear();
    }
    ~Ahead() { stop(); }
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

// Before the application object goes, as the preloads.
void stopAhead() {
    ahead().stop();
}

bool takeAhead(const QString& file, QImage& image) {
    Ahead& a = ahead();
    std::unique_lock lock(a.mutex);
    Ahead::Entry* e = a.byFile(file);
    if (!e) return false;
    if (e->state == Ahead::Entry::Waiting) {
        image = a.decode(lock, *e);
        return true;
    }
    const std::uint64_t id = e->id;
    a.changed.wait(lock, [&] {
        e = a.byId(id);
        return !e || e->state == Ahead::Entry::Done;
    });
    if (!e) return false;
    // Changed or gone since it was read: read again, as LoadPicture would.
    if (!(e->stamp == stampOf(file))) {
        image = a.decode(lock, *e);
        return true;
    }
    image = e->image;
    return true;
}

} // namespace

QString pictureFile(const QString& name) {
    QString path = name.trimmed();
    if (path.isEmpty()) return path;
    path.replace(u'\\', u'/');
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"wmf" || suffix == u"emf") path = path.chopped(3) + QStringLiteral("svg");
    // "\ImQcm\x.bmp" names a file of the program folder; no name leaves it.
    return app().ProgramFile(path);
}

void preloadPictures(const QStringList& names) {
    Preloads& p = preloads();
    p.join(); // one batch at a time
    std::vector<std::pair<QString, std::promise<QImage>>> batch;
    {
        const std::lock_guard lock(p.mutex);
        for (const QString& name : names) {
            const QString file = pictureFile(name);
            if (file.isEmpty() || p.images.count(file) || !QFileInfo(file).isFile()) continue;
            std::promise<QImage> promise;
            p.images.emplace(file, promise.get_future().share());
            batch.emplace_back(file, std::move(promise));
        }
    }
    if (batch.empty()) return;
    qRemovePostRoutine(joinPreloads);
    qAddPostRoutine(joinPreloads);
    p.worker = std::thread([batch = std::move(batch)]() mutable {
        for (auto& [file, promise] : batch)
            promise.set_value(readImage(file));
    });
}

void expectPictures(const QStringList& names) {
    Ahead& a = ahead();
    std::vector<Ahead::Entry> dropped;
    {
        const std::lock_guard lock(a.mutex);
        std::vector<Ahead::Entry> wanted;
        for (const QString& name : names) {
            const QString file = pictureFile(name);
            if (file.isEmpty() || !QFileInfo(file).isFile()) continue;
            if (std::any_of(wanted.begin(), wanted.end(),
                            [&file](const Ahead::Entry& e) { return e.file == file; }))
                continue;
            if (Ahead::Entry* known = a.byFile(file)) {
                wanted.push_back(std::move(*known));
                known->file.clear();
                known->id = 0;
            } else {
                Ahead::Entry fresh;
                fresh.file = file;
                fresh.id = ++a.lastId;
                wanted.push_back(std::move(fresh));
            }
        }
        dropped = std::exchange(a.entries, std::move(wanted));
    }
    if (!a.worker.joinable() && !a.entries.empty()) {
        qRemovePostRoutine(stopAhead);
        qAddPostRoutine(stopAhead);
        a.worker = std::thread([&a] { a.run(); });
    }
    a.changed.notify_all();
}

Picture LoadPicture(const QString& name, bool* ok) {
    const QString file = pictureFile(name);
    // An empty name clears; a name refused by the resolver is a failure like a missing file.
    if (ok) *ok = file.isEmpty() == name.trimmed().isEmpty();
    if (file.isEmpty()) return {};
    QImage image;
    if (!takePreloaded(file, image) && !takeAhead(file, image)) image = readImage(file);
    if (image.isNull() && ok) *ok = false;
    return image.isNull() ? Picture() : Picture::fromImage(image);
}

} // namespace forms
