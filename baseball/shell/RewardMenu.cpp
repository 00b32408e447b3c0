/*
 * Shows what a finished stage or the coach's level pays, and on continue hands out a stage's
 * rewards and closes its books. Entry branches on the career's pending match result: with one, the
 * reward list is computed once, shown in the slots and kept; without one, the level reward is only
 * displayed. Continue grants that same list, records the result, clears it, saves and then picks
 * the next screen. The pending result is thus the switch for the whole menu, and clearing it keeps
 * the rewards from being granted twice.
 */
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

// The reward of the coach's level, shown as the level-up screen shows it; none without tables.
std::optional<LevelReward> CurrentLevelReward() {
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return std::nullopt;
  const MyTeamData* career = S::Career();
  try {
    // Without a career the reward of level 1 is shown.
    return LevelReward::Of(tables->LevelDataList, career ? career->levelDataAndDailyTask.levelNum : 1);
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("RewardMenu: no reward for the level (") + error.what() + ")");
    return std::nullopt;
  }
}

}  // namespace

void RewardMenu::OnEnter() {
  ShellMenu::OnEnter();
  S::Show(bg, true);
  const MyTeamData* career = S::Career();
  // No pending result means that the screen was opened for the level reward.
  if (!career || !career->matchResult) {
    UpdateLevelUp();
    return;
  }
  // The bat and the text belong to the level view and would otherwise stay over the middle slot
  // from an earlier visit.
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
      // A long season draws a second extra reward, so it fills all three slots, while a short one
      // fills two.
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

// Showing a slot turns on only its amount label; the icon is left to RewardItem::Show, or to the
// bat picture. Hiding turns off both.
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

// Picks one of three looks for the level reward: a text without a slot, an icon in the middle
// slot, or the bat picture with the middle slot's amount. The reward list is emptied first, as
// nothing is granted from this view.
void RewardMenu::UpdateLevelUp() {
  rewardData.clear();
  if (labelName) labelName->SetText("Level Up Reward");
  const std::optional<LevelReward> shown = CurrentLevelReward();
  const bool inSlot = shown && shown->data.type != LevelReward::kText;
  data = inSlot ? shown->data : RewardData{};
  if (!inSlot) {
    if (labelReward) {
      labelReward->gameObject()->SetActive(true);
      // With no tables or no table row the text is blank, and continue still works.
      labelReward->SetText(shown ? shown->text : "");
    }
    SetRewardFalse();
    return;
  }
  if (labelReward) labelReward->gameObject()->SetActive(false);
  // This also hides the bat, so it has to run before the bat branch below turns it on.
  SetRewardFalse();
  if (data.type != LevelReward::kBat) {
    UpdateReward(data, 1);
    return;
  }
  // Only the amount label comes on; every icon was switched off above, and the bat picture stands
  // where the icon would be.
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
  // The click is proposed to the shell last, only once the career and the shell are known to
  // exist.
  if (!career || !shell || !shell->ProposeClick(nullptr)) return;
  if (!career->matchResult) {
    // The level's reward is granted by the level-up menu, and only once the level is due.
    if (root && root->ShouldLevelUp()) shell->SetLevelUp();
    else shell->SetMain();
    return;
  }
  if (const StorageManager* tables = StorageManager::Current()) {
    // The list filled on entry is granted as it is, not computed again, so the player receives
    // what the slots showed.
    for (const RewardData& reward : rewardData) tables->GetReward(reward);
  }
  // A copy is needed: the career's result is cleared below, but its type and final flag still
  // choose the next screen.
  const MatchResultData result = *career->matchResult;
  BookResult(*career, result);
  career->matchResult = nullptr;
  // Saving comes after both the grant and the clearing, so this save holds the rewards without the
  // result that paid them.
  S::Save();
  S::RefreshTopBar();
  // A due level-up goes before any other screen. Otherwise a regular season with the final flag
  // returns to the season screen, and every other result goes to the kick screen.
  if (root && root->ShouldLevelUp()) shell->SetLevelUp();
  else if (result.type == MatchResultData::RegularSeason && result.isFinal) shell->SetSeason();
  else shell->SetKick();
}

// Logs the outcome and drops the data of the finished stage. A cup or play-off result whose data
// is already gone is skipped, so it isn't logged again.
void RewardMenu::BookResult(MyTeamData& career, const MatchResultData& result) const {
  switch (result.type) {
    case MatchResultData::Cup:
      if (career.cupData) {
        // The cup result is set while the cup data still exists; the data is dropped after the
        // log.
        career.SetCupReslut(true);
        // The logged value falls as the rank number rises: rank 3 logs 5 - 3 = 2 here, and 4 - 3 =
        // 1 for the play-offs.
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
      // The season data is left in place here, so after a final-flagged result the season screen
      // finds it and doesn't create a new season.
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
