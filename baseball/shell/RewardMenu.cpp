#include "baseball/shell/RewardMenu.h"

#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using S = ShellServices;

std::string UnlockText(int id) {
  switch (id) {
    case 0: return "Unlock Season";
    case 1: return "Unlock DailyTask";
    case 2: return "Unlock Cup";
    case 3: return "Unlock Batter Challenge";
    default: return "Unlock Field";
  }
}

RewardData Reward(int type, int id, int num) {
  RewardData r;
  r.type = type;
  r.id = id;
  r.num = num;
  return r;
}

}  // namespace

LevelReward LevelReward::Of(int level) {
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return {};
  LevelReward shown;
  try {
    const int type = tables->LevelDataList.GetType(level);
    const int id = tables->LevelDataList.GetId(level);
    const int num = tables->LevelDataList.GetNum(level);
    switch (type) {
      case 0:
        if (id / 10000 == 4001) shown.reward = Reward(0, id, num);
        else if (id / 10000 == 4002) shown.reward = Reward(1, id, num);
        else if (id / 10000 == 4004) shown.reward = Reward(kBat, id % 100, 1);
        else sv::Debug::LogWarning("RewardMenu: level " + std::to_string(level) + " rewards item " +
                                   std::to_string(id) + ", which has no display");
        break;
      case 1: shown.text = UnlockText(id); break;
      case 2: shown.text = "Unlock Coach Lv." + std::to_string(id); break;
      case 3: shown.reward = Reward(3, id, num); break;
      case 4: shown.reward = Reward(2, id, num); break;
      default: break;
    }
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("RewardMenu: no reward for the level (") + error.what() + ")");
  }
  return shown;
}

void RewardMenu::OnEnter() {
  ShellMenu::OnEnter();
  S::Show(bg, true);
  const MyTeamData* career = S::Career();
  if (!career || !career->matchResult) {
    UpdateLevelUp();
    return;
  }
  if (bat) bat->gameObject()->SetActive(false);
  if (labelReward) labelReward->gameObject()->SetActive(false);
  const MatchResultData& result = *career->matchResult;
  const AppManager* root = AppManager::instance.get();
  rewardData.clear();
  if (!root) return;
  switch (result.type) {
    case MatchResultData::RegularSeason:
      if (labelName) labelName->SetText("Regular Reward");
      rewardData = {root->GetRegularSeasonMoney(result.winNum, result.isShort),
                    root->GetRegularSeasonAuto(result.winNum, result.isShort)};
      break;
    case MatchResultData::Playoffs:
      if (labelName) labelName->SetText("Playoffs Reward");
      rewardData = {root->GetPlayoffsGem(result.rank, result.isShort), root->GetPlayoffsReward()};
      if (!result.isShort) rewardData.push_back(root->GetPlayoffsReward());
      break;
    default:
      if (labelName) labelName->SetText("Cup Reward");
      if (career->cupReward) rewardData = {*career->cupReward};
      break;
  }
  ShowRewards();
}

void RewardMenu::ShowRewards() {
  // One reward sits in the middle slot; two fill the left pair; three fill all.
  const size_t n = rewardData.size();
  for (int slot = 0; slot < 3; ++slot) ShowIn(slot, false);
  if (n == 1) {
    UpdateReward(rewardData[0], 1);
    return;
  }
  for (size_t k = 0; k < n && k < 3; ++k) UpdateReward(rewardData[k], static_cast<int>(k));
}

void RewardMenu::ShowIn(int slot, bool shown) {
  RewardItem* item = rewardArry[static_cast<size_t>(slot)].get();
  if (!item) return;
  if (!shown) item->SetFalse();
  if (item->labelNum) item->labelNum->gameObject()->SetActive(shown);
}

void RewardMenu::UpdateReward(const RewardData& reward, int slot) {
  RewardItem* item = rewardArry[static_cast<size_t>(slot)].get();
  if (!item) return;
  ShowIn(slot, true);
  item->Show(reward);
}

void RewardMenu::SetRewardFalse() {
  if (bat) bat->gameObject()->SetActive(false);
  for (int slot = 0; slot < 3; ++slot) ShowIn(slot, false);
}

void RewardMenu::UpdateLevelUp() {
  rewardData.clear();
  if (labelName) labelName->SetText("Level Up Reward");
  const MyTeamData* career = S::Career();
  const LevelReward shown = LevelReward::Of(career ? career->levelDataAndDailyTask.levelNum : 1);
  data = shown.reward.value_or(RewardData{});
  if (!shown.reward) {
    if (labelReward) {
      labelReward->gameObject()->SetActive(true);
      labelReward->SetText(shown.text);
    }
    SetRewardFalse();
    return;
  }
  if (labelReward) labelReward->gameObject()->SetActive(false);
  SetRewardFalse();
  if (data.type != LevelReward::kBat) {
    UpdateReward(data, 1);
    return;
  }
  ShowIn(1, true);
  if (RewardItem* item = rewardArry[1].get(); item && item->labelNum) {
    item->labelNum->SetText("X" + std::to_string(data.num));
  }
  const StorageManager* tables = StorageManager::Current();
  if (bat && tables) {
    bat->gameObject()->SetActive(true);
    bat->SetTexturePath("Bat/bat" + std::to_string(tables->BatDataList.GetArtId(data.id)));
  }
}

void RewardMenu::ContinueAction() {
  MyTeamData* career = S::Career();
  ShellManager* shell = ShellManager::instance.get();
  const AppManager* root = AppManager::instance.get();
  if (!career || !shell || !shell->ProposeClick(nullptr)) return;
  if (!career->matchResult) {
    // The level's reward is granted by the level-up menu, and only once the level is due.
    if (root && root->ShouldLevelUp()) shell->SetLevelUp();
    else shell->SetMain();
    return;
  }
  if (const StorageManager* tables = StorageManager::Current()) {
    for (const RewardData& reward : rewardData) tables->GetReward(reward);
  }
  const MatchResultData result = *career->matchResult;
  BookResult(*career, result);
  career->matchResult = nullptr;
  S::Save();
  S::RefreshTopBar();
  if (root && root->ShouldLevelUp()) shell->SetLevelUp();
  else if (result.type == MatchResultData::RegularSeason && result.isFinal) shell->SetSeason();
  else shell->SetKick();
}

void RewardMenu::BookResult(MyTeamData& career, const MatchResultData& result) const {
  switch (result.type) {
    case MatchResultData::Cup:
      if (career.cupData) {
        career.SetCupReslut(true);
        Platform::FlurryLogEvent(Flurry::Cup, FlurryType::CupResult, 5 - result.rank);
        career.cupData = nullptr;
        career.cupReward = nullptr;
      }
      break;
    case MatchResultData::Playoffs:
      if (career.seasonData) {
        Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonFinish, career.seasonDiffNum);
        Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonResult, 4 - result.rank);
        career.seasonData = nullptr;
      }
      break;
    default:
      if (!result.isFinal) Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonResult, 4);
      Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonRank, result.rank);
      break;
  }
}

void RewardMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(bg, false);
}

const sv::MethodTable& RewardMenu::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<RewardMenu>().Add("ContinueAction", &RewardMenu::ContinueAction);
  return table;
}

}  // namespace baseball
