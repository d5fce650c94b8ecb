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

// The pictures decoded ahead of their use, one after the other in the order named, on a thread of
// their own: the first window's, each dropped when it is taken, and the set a window expects to show
// next, kept until the next set replaces it.
struct Ahead {
    struct Entry {
        QString file;
        std::uint64_t id = 0;
        bool once = false; // dropped when taken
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
    static Entry* byFile(std::vector<Entry>& in, const QString& file) {
        const auto it =
            std::find_if(in.begin(), in.end(), [&file](const Entry& e) { return e.file == file; });
        return it == in.end() ? nullptr : &*it;
    }
    Entry fresh(const QString& file, bool once) {
        Entry e;
        e.file = file;
        e.id = ++lastId;
        e.once = once;
        return e;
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
    // One still waiting its turn is decoded here, one being decoded is waited for.
    bool take(const QString& file, QImage& image) {
        std::unique_lock lock(mutex);
        Entry* e = byFile(entries, file);
        if (!e) return false;
        const std::uint64_t id = e->id;
        const bool once = e->once;
        if (e->state == Entry::Decoding) {
            changed.wait(lock, [&] {
                e = byId(id);
                return !e || e->state == Entry::Done;
            });
            if (!e) return false;
        }
        // Changed or gone since it was read: read again, as LoadPicture would.
        if (e->state == Entry::Waiting || !(e->stamp == stampOf(file)))
            image = decode(lock, *e);
        else
            image = e->image;
        if (once) std::erase_if(entries, [id](const Entry& x) { return x.id == id; });
        return true;
    }
    // Called with the entries filed, without the lock.
    void wake();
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

// Before the application object goes, so that no decoding outlives the image plugins.
void stopAhead() {
    ahead().stop();
}

void Ahead::wake() {
    if (!worker.joinable() && !entries.empty()) {
        qRemovePostRoutine(stopAhead);
        qAddPostRoutine(stopAhead);
        worker = std::thread([this] { run(); });
    }
    changed.notify_all();
}

// The files of `names` that LoadPicture would read, each once, in order: a missing file is left to
// LoadPicture.
QStringList aheadFiles(const QStringList& names) {
    QStringList files;
    for (const QString& name : names) {
        const QString file = pictureFile(name);
        if (!file.isEmpty() && !files.contains(file) && QFileInfo(file).isFile()) files << file;
    }
    return files;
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
    Ahead& a = ahead();
    {
        const QStringList files = aheadFiles(names);
        const std::lock_guard lock(a.mutex);
        for (const QString& file : files)
            if (!Ahead::byFile(a.entries, file)) a.entries.push_back(a.fresh(file, true));
    }
    a.wake();
}

void expectPictures(const QStringList& names) {
    Ahead& a = ahead();
    std::vector<Ahead::Entry> dropped; // freed outside the lock
    {
        const QStringList files = aheadFiles(names);
        const std::lock_guard lock(a.mutex);
        std::vector<Ahead::Entry> wanted;
        for (const QString& file : files) {
            if (Ahead::Entry* known = Ahead::byFile(a.entries, file)) {
                wanted.push_back(std::move(*known));
                wanted.back().once = false;
                known->file.clear();
                known->id = 0;
            } else {
                wanted.push_back(a.fresh(file, false));
            }
        }
        dropped = std::exchange(a.entries, std::move(wanted));
    }
    a.wake();
}

Picture LoadPicture(const QString& name, bool* ok) {
    const QString file = pictureFile(name);
    // An empty name clears; a name refused by the resolver is a failure like a missing file.
    if (ok) *ok = file.isEmpty() == name.trimmed().isEmpty();
    if (file.isEmpty()) return {};
    QImage image;
    if (!ahead().take(file, image)) image = readImage(file);
    if (image.isNull() && ok) *ok = false;
    return image.isNull() ? Picture() : Picture::fromImage(image);
}

} // namespace forms
