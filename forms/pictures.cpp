#include "forms/pictures.h"

#include "forms/app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

Picture LoadPicture(const QString& name, bool* ok) {
    const QString file = pictureFile(name);
    // An empty name clears; a name refused by the resolver is a failure like a missing file.
    if (ok) *ok = file.isEmpty() == name.trimmed().isEmpty();
    if (file.isEmpty()) return {};
    QImage image;
    if (!takePreloaded(file, image)) image = readImage(file);
    if (image.isNull() && ok) *ok = false;
    return image.isNull() ? Picture() : Picture::fromImage(image);
}

} // namespace forms
