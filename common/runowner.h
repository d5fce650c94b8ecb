// The one owner of a module's run, the same in the three modules: the run lock that the program took
// at its start, the hand-over that the run took (one module, one live launcher), the trainee whose
// record the run writes to, and what every module does with them: the totals of its status band and
// the write-back of its result.
#pragma once

#include "common/handover.h"
#include "common/writeback.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <span>

namespace common {

class RunOwner {
  public:
    explicit RunOwner(Module module);

    // The program's run lock (its folder's, taken before any record was read), held for as long as
    // the run lasts.
    void keepLock(std::shared_ptr<void> lock) { lock_ = std::move(lock); }

    // The run's start: the hand-over taken as startModule takes it for this module, and the trainee
    // kept for the band and the write-back. launcherRuns: the launcher's run lock is held.
    ModuleRun start(WhenNotLaunched rule, bool launcherRuns);

    const Trainee& trainee() const { return trainee_; }
    // Whether the run writes its result (Trainee::writesBack).
    bool writesBack(bool answerScored) const { return trainee_.writesBack(answerScored); }

    // The totals the status band shows (bandTotals) over the parts the module owns, or over `parts`
    // (the refrigerants module's open attempt); own empty before the run's first score.
    ScorePair band(std::optional<ScorePair> own, FicheUtilisateur& known) const;
    ScorePair band(std::span<const ScoreFields> parts, std::optional<ScorePair> own,
                   FicheUtilisateur& known) const;

    // The result written back: the parts' fields of image into the trainee's record (writeScore),
    // then, where pilote is given, its `BipCoupe` into the hand-over record (that field only: the
    // launch was cleared at the start, and written again it could clear a launch pending for
    // another module). The messages of what failed, in French; empty when all was written.
    QStringList writeBack(std::span<const ScoreFields> parts, const FicheUtilisateur& image,
                          const FichePilote* pilote = nullptr,
                          const PerformanceRule& rule = performanceFromTotals) const;
    QStringList writeBack(const FicheUtilisateur& image, const FichePilote* pilote = nullptr) const;

  private:
    Module module_;
    std::shared_ptr<void> lock_;
    Trainee trainee_;
};

} // namespace common
