#pragma once
// The commissioning of the positive cold room as data: the task lists of its fourteen steps, the
// response to every task of every list, and the state of one commissioning (the step, the list
// each step shows, the two one-point tasks already given). The window MisService only shows what
// this decides, so the judging is tested without a window.
#include <QString>
#include <QStringList>
#include <array>

namespace refrigerants::practical {

// How a step answers a chosen task.
enum class Reply {
    None,     // the task has no response here: nothing is shown, nothing is scored
    Accepted, // the step's task: scored, the next step comes
    Refused,  // another task: scored (0 or -1), the step stays
    OnePoint, // a good idea worth one point, given once in the run: scored, the step stays
    Notice    // that good idea chosen again: its notice alone, nothing scored
};

struct Response {
    Reply kind = Reply::None;
    int points = 0;
    QString text;     // the message box's whole text, line breaks as CR
    QString nextList; // Accepted: the list the next step shows ("" after the last step)
};

// The entries of a list ("1", "4a", "14"...), in the order they are put in; empty for an unknown
// name.
QStringList tasksOf(const QString& list);
// The list a step shows until an accepted task of the step before replaces it.
QString defaultList(int step);

// The response of a step, showing `list`, to `task`. `onePointGiven`: the step's one-point task
// was given before in this run.
Response respond(int step, const QString& list, const QString& task, bool onePointGiven);

constexpr int kSteps = 14;

// The commissioning of the run.
class Commissioning {
  public:
    Commissioning() { defaultLists(); }
    // Every step shows its first list again (each opening of the window); the step and the
    // one-point tasks given are kept for the run.
    void defaultLists();

    int NumeroEtape = 0;            // the step shown, 1 to 14; 0 before the first; 15 and more when finished
    bool DebitAirDejaDonne = false; // kept for the run
    bool EtiquetteDejaChoisie = false; // kept for the run

    // The list shown at `step` (1 to 14).
    QString listAt(int step) const;
    // The response to `task` chosen at the current step; it sets the one-point flag and, for an
    // accepted task, the next step's list. It does not move to the next step (the window does).
    Response choose(const QString& task);

  private:
    std::array<QString, kSteps + 2> lists_;
};

} // namespace refrigerants::practical
