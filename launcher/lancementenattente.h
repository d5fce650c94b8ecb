// A module start of the launcher while it is under way: from the launcher's first write for it (the
// log-in's name lookup, or the hand-over) to the module's start. The launcher owns what it wrote into
// "pilote.kor" until the start happens; a start that does not happen (the log-in cancelled, the
// launcher ended during the wait, the start failing) puts the record back as it was, byte for byte.
#pragma once

#include <QByteArray>
#include <optional>

namespace launcher {

class LancementEnAttente {
  public:
    // Remembers the record as it is on file now; a start already under way keeps what it holds.
    void commencer();
    // The two seconds between the hand-over and the module's start: no other start may begin.
    void attendre(bool on) { attente_ = on; }
    bool attend() const { return attente_; }
    bool enCours() const { return avant_.has_value(); }
    // The module was started: what was written is its own now.
    void aboutir();
    // The start does not happen: the record back as it was, every byte the log-in or the start wrote.
    // A launch that a module has taken meanwhile stays taken: raised again, it would be left for
    // nobody. False, after telling the user, when the record could not be written.
    bool remettre();

  private:
    std::optional<QByteArray> avant_; // record 1 as on file before the start (empty: none whole)
    bool attente_ = false;
};

} // namespace launcher
