#include "common/recordfile.h"

#include <QFileInfo>

#include <algorithm>

namespace common {

RecordFile::RecordFile(QString path, int recordLength, Creation creation)
    : path_(std::move(path)), length_(recordLength), creation_(creation), file_(path_) {}

QString RecordFile::displayName() const {
    return QFileInfo(path_).fileName();
}

bool RecordFile::openForReading() {
    if (file_.isOpen()) return true;
    return file_.open(QIODevice::ReadOnly);
}

FileStatus RecordFile::openForWriting() {
    if (file_.isOpen() && file_.isWritable()) return FileStatus::success();
    if (file_.isOpen()) file_.close();
    const QString name = displayName();
    if (creation_ == Creation::ReadOnly)
        return FileStatus::failure(QStringLiteral("Le fichier « %1 » ne peut pas être modifié.").arg(name));
    const bool exists = QFileInfo::exists(path_);
    if (!exists && creation_ == Creation::Never)
        return FileStatus::failure(QStringLiteral("Le fichier « %1 » est introuvable : "
                                                  "l’enregistrement n’a pas été fait.")
                                       .arg(name));
    if (!file_.open(QIODevice::ReadWrite))
        return FileStatus::failure(
            QStringLiteral("Le fichier « %1 » ne peut pas être écrit (fichier ou dossier protégé en "
                           "écriture ?) : l’enregistrement n’a pas été fait.")
                .arg(name));
    return FileStatus::success();
}

RecordRead RecordFile::read(int number) {
    RecordRead r;
    const QString name = displayName();
    if (!file_.isOpen() && !QFileInfo::exists(path_)) {
        r.state = RecordState::FileMissing;
        r.message = QStringLiteral("Le fichier « %1 » est introuvable.").arg(name);
        return r;
    }
    if (number < 1 || !openForReading()) {
        r.state = RecordState::Unreadable;
        r.message = QStringLiteral("Le fichier « %1 » ne peut pas être lu.").arg(name);
        return r;
    }
    const qint64 at = qint64(number - 1) * length_;
    if (file_.size() <= at || !file_.seek(at)) {
        r.state = RecordState::Absent;
        r.message =
            QStringLiteral("L’enregistrement n° %1 du fichier « %2 » est absent.").arg(number).arg(name);
        return r;
    }
    r.bytes = file_.read(length_);
    if (r.bytes.size() == length_) {
        r.state = RecordState::Whole;
    } else {
        r.state = RecordState::Partial;
        r.message =
            QStringLiteral("L’enregistrement n° %1 du fichier « %2 » est incomplet.").arg(number).arg(name);
    }
    return r;
}

FileStatus RecordFile::write(int number, const QByteArray& bytes, const QByteArray& gapFiller) {
    Q_ASSERT(bytes.size() == length_);
    if (number < 1)
        return FileStatus::failure(
            QStringLiteral("Le numéro d’enregistrement %1 n’est pas valable.").arg(number));
    const bool existed = file_.isOpen() || QFileInfo::exists(path_);
    if (FileStatus s = openForWriting(); !s.ok) return s;
    const qint64 at = qint64(number - 1) * length_;
    const qint64 size = file_.size();
    // What the record's place holds now, to be put back should the write be refused part-way.
    QByteArray before;
    if (at < size && file_.seek(at)) before = file_.read(std::min<qint64>(length_, size - at));
    bool good = true;
    if (size < at) {
        // Fill the gap ourselves: a file system leaves its content undefined otherwise.
        QByteArray gap(at - size, '\0');
        if (gapFiller.size() == length_)
            for (qint64 p = size; p < at; ++p)
                gap[p - size] = gapFiller[p % length_];
        good = file_.seek(size) && file_.write(gap) == gap.size();
    }
    good = good && file_.seek(at) && file_.write(bytes) == bytes.size() && file_.flush();
    if (!good) {
        // A write the system refused part of (a full disk, the file-size limit) leaves the file as it
        // was: a record cut short would be read as a whole one, an empty file as a file of records.
        // Closed first: what the write left in its buffer would be tried again, and refused again.
        file_.close();
        if (!existed) {
            QFile::remove(path_);
        } else {
            // The system takes the part of a write that fits under the limit: the record's old bytes
            // go back where the new ones went.
            if (!before.isEmpty()) {
                QFile back(path_);
                if (back.open(QIODevice::ReadWrite) && back.seek(at)) back.write(before);
            }
            if (QFileInfo(path_).size() > size) QFile::resize(path_, size);
        }
        return FileStatus::failure(QStringLiteral("L’écriture dans le fichier « %1 » a échoué (disque plein "
                                                  "ou protégé en écriture ?).")
                                       .arg(displayName()));
    }
    return FileStatus::success();
}

int RecordFile::recordCount() {
    const qint64 size = file_.isOpen() ? file_.size() : QFileInfo(path_).size();
    return int((size + length_ - 1) / length_);
}

RecordRead readRecord(const QString& path, int recordLength, int number) {
    RecordFile file(path, recordLength, Creation::ReadOnly);
    return file.read(number);
}

FileStatus writeRecord(const QString& path, int recordLength, int number, const QByteArray& bytes,
                       Creation creation, const QByteArray& gapFiller) {
    RecordFile file(path, recordLength, creation);
    return file.write(number, bytes, gapFiller);
}

} // namespace common
