#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/tables/RewardData.h"
#include "baseball/shell/LevelReward.h"
#include "baseball/shell/RewardItem.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

class MatchResultData;
class MyTeamData;

// The rewards of a pending result (regular season, play-offs, cup), granted on continue; without
// a pending result the reward of the current user level.
class RewardMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "RewardMenu";
  sv::Ref<sv::UILabel> labelName;
  std::array<sv::Ref<RewardItem>, 3> rewardArry;
  sv::Ref<sv::GameObject> bg;
  std::vector<RewardData> rewardData;
  sv::Ref<sv::UILabel> labelReward;
  sv::Ref<sv::UITexture> bat;
  RewardData data;

  void OnEnter() override;
  void OnExit() override;
  void UpdateReward(const RewardData& reward, int slot);
  void UpdateLevelUp();
  void SetRewardFalse();
  void ContinueAction();

  const sv::MethodTable& Methods() const override;

 private:
  void ShowRewards();
  void ShowIn(int slot, bool shown);
  void BookResult(MyTeamData& career, const MatchResultData& result) const;
};

}  // namespace baseball
