#pragma once
#include <array>
#include <functional>
#include <string>

#include "baseball/foundation/tables/RewardData.h"
#include "baseball/screen/DialogParts.h"

namespace baseball {

// The box score at the end of a game, with its win or loss look and the game's reward, which
// its button credits (once) before the career is saved.
class DialogEndOfGame : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogEndOfGame";
  static constexpr const char* kWin = "You Win!";
  sv::Ref<sv::GameObject> win, lost, loseObj, rewardObj;
  sv::Ref<sv::UILabel> homeR, homeH, homeE, homeName, visitR, visitH, visitE, visitName;
  // The reward's nine icon slots and its count.
  std::array<sv::Ref<sv::GameObject>, 9> rewardIcons;
  sv::Ref<sv::UILabel> rewardNum;
  std::function<void()> Menuaction;
  RewardData data;
  // Shown by the in-match screen: the advert views follow the dialog.
  bool inMatch = false;

  void Setup(const std::string& ans, const std::string& hName, const std::string& hR,
             const std::string& hH, const std::string& hE, const std::string& vName,
             const std::string& vR, const std::string& vH, const std::string& vE,
             std::function<void()> menuAction);
  void MenuAction();
  // The icon slot of a reward: the items 0..2, the draft packs 3..6, money 7, gems 8.
  static int RewardSlot(const RewardData& reward);

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
