#pragma once
#include <array>

#include "baseball/shell/RewardItem.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

class MyCupData;

// The cup bracket: four rounds against the cup's four opponents, the rounds won in orange, the
// current one highlighted, the later ones without names; the cup's difficulty and its prize.
class CupMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "CupMenu";
  static constexpr int kRounds = 4;
  // Per round: the bracket lines (elements 0, 1 and 4 are coloured) and the names (0 the user's
  // slot, 1 the opponent's, 2 the winner's).
  std::array<std::array<sv::UISprite*, 5>, kRounds> line{};
  std::array<std::array<sv::Ref<sv::UILabel>, 3>, kRounds> name;
  std::array<sv::Ref<sv::GameObject>, kRounds> labelWin, bgGray, bgYellow;
  std::array<sv::Ref<sv::GameObject>, 8> difficultY;
  sv::Ref<sv::UILabel> difficultNum;
  sv::Ref<RewardItem> reward;
  std::array<sv::Ref<sv::UILabel>, kRounds> labelRound;
  std::array<sv::UISprite*, kRounds> spriteArrow{};

  static const sv::Color kOrange, kGrey;

  void OnEnter() override;
  void UpdateItem();
  void UpdateReward();
  void UpdateDiffcult();

 private:
  void DrawRound(int r, int current, const MyCupData& cup);
};

}  // namespace baseball
