/*
 * Keeps the bytes of record 1 of "pilote.kor" from the moment a start begins. If the start fails,
 * it writes them back. `commencer` takes the snapshot, `aboutir` drops it once the module has
 * started, and `remettre` restores it and drops it. A full-length snapshot goes back through
 * `RecordFile`. A missing or short one is rewritten raw, or the file is removed.
 */
#include "launcher/lancementenattente.h"

#include "common/fichepilote.h"
#include "common/paths.h"
#include "common/recordfile.h"
#include "forms/msgbox.h"

#include <QFile>
#include <QFileInfo>

namespace launcher {

namespace {
// The snapshot and every write use the length of one hand-over record.
constexpr int kLength = common::FichePilote::kLength;

// A record that was missing or short before the start is put back so: the file as it was, or none.
common::FileStatus remettreFichier(const QString& chemin, const QByteArray& avant) {
    QFile f(chemin);
    // An empty snapshot means no file could be read before the start, so the file is removed.
    // Otherwise the short content is written back exactly.
    const bool fait = avant.isEmpty() ? f.remove()
                                      : f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                            f.write(avant) == avant.size();
    if (fait) return common::FileStatus::success();
    return common::FileStatus::failure(
        QStringLiteral("Le fichier « pilote.kor » n’a pas pu être remis tel qu’il "
                       "était avant le lancement."));
}
} // namespace

void LancementEnAttente::commencer() {
    // A second call while a start is under way keeps the first snapshot.
    if (avant_) return;
    common::makeProgramFolderCurrent();
    QFile f(common::pilotePath());
    // A file that cannot be opened gives an empty snapshot. A short file gives fewer than
    // `kLength` bytes.
    avant_ = f.open(QIODevice::ReadOnly) ? f.read(kLength) : QByteArray();
}

void LancementEnAttente::aboutir() {
    avant_.reset();
    attente_ = false;
}

bool LancementEnAttente::remettre() {
    if (!avant_) return true;
    // Copied before `aboutir` clears the optional that holds it.
    QByteArray avant = *avant_;
    // Cleared before the write, so a failed put-back leaves no start pending and a later call
    // returns true at once.
    aboutir();
    common::makeProgramFolderCurrent();
    const QString chemin = common::pilotePath();
    common::RecordFile file(chemin, kLength, common::Creation::OnWrite);
    const common::RecordRead lu = file.read(1);
    common::FileStatus status = common::FileStatus::failure(lu.message);
    // When record 1 cannot be read, nothing is written and the status keeps the read's message.
    if (lu.state != common::RecordState::Unreadable) {
        // When a module has already set `Lancement` to 0 on file, the first two bytes are taken
        // from the record on file. The rest goes back as saved.
        if (lu.whole() && common::FichePilote::fromBytes(lu.bytes).Lancement == 0 && avant.size() >= 2)
            avant.replace(0, 2, lu.bytes.left(2));
        // Only a full-length snapshot is written as record 1. Any other length goes back through
        // `remettreFichier`.
        status = avant.size() == kLength ? file.write(1, avant) : remettreFichier(chemin, avant);
    }
    if (!status.ok) forms::MsgBox(status.message, forms::vbExclamation);
    return status.ok;
}

} // namespace launcher
