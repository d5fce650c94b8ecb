// Fixed-length record files: record n (from 1) of length L lies at (n - 1) * L, no header.
// A RecordFile is opened by its first read or write and closed when it goes out of scope, so an
// operation that needs a file holds it only for its own duration. Nothing here throws: every
// outcome comes back as a state or a status with a French message for the person at the screen.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace common {

// Whether a missing file may come into being, by the kind of file.
enum class Creation {
    OnWrite,  // the hand-over file, quiz and result files: created by their first write
    Never,    // group files: they come with the installation, no program creates one
    ReadOnly, // data files: opened for reading only, never created, never written
};

// The outcome of an operation that may fail; message is French and empty when ok.
struct FileStatus {
    bool ok = true;
    QString message;
    static FileStatus success() { return {}; }
    static FileStatus failure(QString text) { return {false, std::move(text)}; }
};

enum class RecordState {
    Whole,       // all L bytes were on file
    Partial,     // the file ends inside the record: bytes holds what was there
    Absent,      // the file ends before the record
    FileMissing, // no such file
    Unreadable,  // the file exists but could not be opened or read
};

struct RecordRead {
    QByteArray bytes; // at most L bytes, as found on file
    RecordState state = RecordState::Absent;
    QString message; // French; empty when Whole
    bool whole() const { return state == RecordState::Whole; }
};

class RecordFile {
  public:
    RecordFile(QString path, int recordLength, Creation creation);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    RecordRead read(int number);

    // Replaces record number in place. Writing past the end extends the file; records skipped over
    // are filled with gapFiller (one blank record of length L) or with zero bytes when none is given.
    FileStatus write(int number, const QByteArray& bytes, const QByteArray& gapFiller = {});

    // The number of whole or partial records on file (0 for a missing file).
    int recordCount();

    const QString& path() const { return path_; }
    QString displayName() const;

  private:
    bool openForReading();
    FileStatus openForWriting();

    QString path_;
    int length_;
    Creation creation_;
    QFile file_;
};

// One-shot forms of the above, for an operation that needs one record.
RecordRead readRecord(const QString& path, int recordLength, int number);
FileStatus writeRecord(const QString& path, int recordLength, int number, const QByteArray& bytes,
                       Creation creation, const QByteArray& gapFiller = {});

} // namespace common
