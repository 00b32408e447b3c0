#pragma once
#include <array>

#include "baseball/shell/LevelRewardView.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The user level-up: the level change and its three tasks, revealed step by step, then the
// level's reward; continue grants it and raises the level.
class LevelUpMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "LevelUpMenu";
  sv::Ref<sv::UILabel> level;
  std::array<sv::Ref<sv::UILabel>, 3> task;
  LevelRewardView view;
  LevelReward data;
  sv::Ref<sv::GameObject> bg;
  std::array<sv::Ref<sv::GameObject>, 3> competeObj, lineObj;
  sv::Ref<sv::GameObject> yellowLight, levelUpParticle;
  // The reveal has ended; continue does nothing before.
  bool isOver = false;

  void OnEnter() override;
  void OnExit() override;
  void UpdateItem();
  void UpdateReward();
  void SetRewardFalse();

  void StartOfLevel();
  void LineShow();
  void CompeteShow();
  void RewardShow();

  void ContinueAction();
  void ShowRate();
  void RateNoAction();

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine startTweens();
  sv::Routine timeOver();
};

}  // namespace baseball
