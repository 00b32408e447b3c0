#pragma once
#include <string_view>

#include "basketball/suite/court/ShotTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {
class PlusScoreText;
class ShootTest;
}  // namespace suite

namespace devscenes {

// Plays the suite's court until its modes land: the human shooter shoots from a fixed round of
// positions, a label counts its goals and shots and names the last result, and every goal pops
// its points (3 for a clean one, 2 otherwise).
class SuiteCourtPlay : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SuiteCourtPlay";

  sv::Ref<suite::ShootTest> shooter;
  sv::Ref<sv::Text> label;
  sv::Ref<suite::PlusScoreText> plus;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  int goals() const { return goals_; }
  int shots() const { return shots_; }

 private:
  void Next();
  void Show(const char* last);
  void Pop(suite::GoalType type);

  int goals_ = 0;
  int shots_ = 0;
  int position_ = 0;
};

}  // namespace devscenes
