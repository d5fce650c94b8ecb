// The draw of the quiz's questions: a series asks at most 20 different questions among the askable
// records of the quiz file (records 1 to 34 with a right letter), and ends when 20 were asked or none
// is left, so a file of fewer than 20 questions ends its series early instead of drawing forever.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace refrigerants {

class TirageQCM {
  public:
    static constexpr int kQuestionsParSerie = 20;

    // The records that may be asked (numbers 1 to 34).
    void setAskable(std::vector<int> records) { askable_ = std::move(records); }
    // The record drawn with u in [0, 1) among those not drawn yet; nothing when none is left. The
    // record is marked drawn.
    std::optional<int> tirer(double u);
    int restantes() const;
    bool pose(int record) const { return record >= 1 && record <= 34 && pose_[record - 1]; }

  private:
    std::vector<int> askable_;
    std::array<bool, 34> pose_{}; // `QuestionPosee`
};

} // namespace refrigerants
