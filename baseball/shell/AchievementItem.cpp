/*
 * Pays out achievement rewards and draws the rows that offer them. The career save holds two
 * grades per achievement: the one reached (lockNum) and the one already paid (collcetNum), and a
 * reward is pending while the second is below the first. A row is filled through Set, and its
 * button calls CollectAction by name. Both collect buttons pay through the static Collect and then
 * finish with AfterCollect, which saves and redraws.
 */
#include "baseball/shell/AchievementItem.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/math/Saturating.h"

namespace baseball {
namespace {

using S = ShellServices;

const AchievementDataList* Table() {
  const StorageManager* tables = StorageManager::Current();
  return tables ? &tables->AchievementDataList : nullptr;
}

// The grade here counts from zero (0 bronze, 1 silver, anything else gold), while the grades
// passed to GetCoinNum and GetCoinType count from one.
int Threshold(const Achievement& a, int grade) {
  if (grade == 0) return a.iNeededForBronze;
  if (grade == 1) return a.iNeededForSilver;
  return a.iNeededForGold;
}

// After a collection the top bar and the list (which rebuilds its rows) show the new state.
void AfterCollect() {
  S::PlaySound(SoundIds::PurchaseSuccess);
  S::Save();
  S::RefreshTopBar();
  if (ShellManager::instance && ShellManager::instance->statsAchievement) {
    ShellManager::instance->statsAchievement->Refresh();
  }
}

}  // namespace

void AchievementItem::Collect(MyTeamData& career, int index) {
  const AchievementDataList* table = Table();
  if (!table) return;
  const auto k = static_cast<size_t>(index);
  // A reference into the career, so the assignment after the loop changes the save data itself.
  int& collected = career.achievementData.collcetNum[k];
  const int reached = career.achievementData.lockNum[k];
  // With 1 collected and 3 reached this pays grades 2 and 3; with nothing pending the body never
  // runs, so a repeated call pays nothing. Each grade picks its own purse, as one may pay money
  // and the next gems.
  for (int grade = collected + 1; grade <= reached; ++grade) {
    const int amount = table->GetCoinNum(index, grade);
    int& purse = table->GetCoinType(index, grade) == 0 ? career.money : career.gem;
    purse = sv::Saturating::Add(purse, amount);
  }
  collected = reached;
}

void AchievementItem::Set(int index) {
  // Stored before UpdateItem, which reads the row's index from num.
  num = index;
  if (labelInfo) {
    UpdateItem();
    return;
  }
  const AchievementDataList* table = Table();
  if (table && labelName) labelName->SetText(table->GetById(num).NameID);
}

void AchievementItem::UpdateItem() {
  const MyTeamData* career = S::Career();
  const AchievementDataList* table = Table();
  if (!career || !table) return;
  const auto k = static_cast<size_t>(num);
  const int c = career->achievementData.collcetNum[k];
  const int u = career->achievementData.lockNum[k];
  try {
    const Achievement a = table->GetById(num);
    const bool gems = table->GetCoinType(num, c + 1) != 0;
    const int amount = table->GetCoinNum(num, c + 1);
    // While a reward is pending this is the threshold of the highest reached grade, otherwise that
    // of the next one. With 2 reached and 0 collected the index is 1, silver; with 1 reached and 1
    // collected it is also 1, now as the silver goal still ahead.
    const int threshold = Threshold(a, u > c ? u - 1 : c);
    if (labelName) labelName->SetText(a.NameID);
    for (size_t s = 0; s < starYellow.size(); ++s) {
      // Stars follow the reached grade, not the collected one, so they light up before the reward
      // is taken.
      S::Show(starYellow[s], static_cast<int>(s) < u);
      S::Show(starGray[s], static_cast<int>(s) >= u);
    }
    const bool pending = c < u;
    S::Show(Button, pending);
    if (labelNum) labelNum->gameObject()->SetActive(!pending);
    if (pending) {
      if (labelInfo) labelInfo->SetText(std::to_string(threshold) + " COMPLETED");
      return;
    }
    if (labelNum) labelNum->SetText(std::to_string(amount));
    S::Show(money, !gems);
    S::Show(gem, gems);
    if (labelInfo) labelInfo->SetText(std::to_string(threshold) + " NEEDED");
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("AchievementItem: ") + error.what());
  }
}

void AchievementItem::CollectAction() {
  MyTeamData* career = S::Career();
  if (!career) return;
  Collect(*career, num);
  AfterCollect();
}

const sv::MethodTable& AchievementItem::Methods() const {
  // The name must stay equal to the string the row's button is built with in AchievementsLayout.
  static const sv::MethodTable table =
      sv::MethodTable::Of<AchievementItem>().Add("CollectAction", &AchievementItem::CollectAction);
  return table;
}

void AchievementCollectAll::Set(int count) {
  if (labelInfo) {
    labelInfo->SetText("YOU HAVE EARNED " + std::to_string(count) +
                       " ACHIEVEMENTS THAT YOU CAN COLLECT NOW!");
  }
}

void AchievementCollectAll::CollectAllAction() {
  MyTeamData* career = S::Career();
  if (!career) return;
  // Indexes with nothing pending pay nothing, so no filter is needed, and the save and the redraw
  // run once after the whole loop.
  for (int i = 0; i < MyAchievementData::AchievementCount; ++i) AchievementItem::Collect(*career, i);
  AfterCollect();
}

const sv::MethodTable& AchievementCollectAll::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<AchievementCollectAll>().Add(
      "CollectAllAction", &AchievementCollectAll::CollectAllAction);
  return table;
}

}  // namespace baseball
