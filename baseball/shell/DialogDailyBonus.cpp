/*
 * Runs the daily bonus from the host's day counters and the career's saved table number. ReadDay
 * settles whether today's bonus is open, prepares its reward and switches the button; SetCells
 * then draws the days from the result. A claim tells the host, redraws as taken, and grants and
 * saves the reward. The static claimedDay outlives the dialog, so reopening it on the same day
 * does not reopen the bonus.
 */
#include "baseball/shell/DialogDailyBonus.h"

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"

namespace baseball {

using S = ShellServices;

// Compares whole server days: first play on day 100 and now day 115 gives 15 / 7 = 2, table 2, and
// day 128 wraps to table 0. A clock ten days before the first play gives -1, which becomes table
// 3.
int DialogDailyBonus::WeekTable(int64_t serverTime, int64_t firstTime) {
  const int64_t weeks = (serverTime / GlobeData::dayTime - firstTime / GlobeData::dayTime) / 7;
  const int table = static_cast<int>(weeks % 4);
  return table < 0 ? table + 4 : table;
}

RewardData DialogDailyBonus::DayReward(int table, int day) {
  const auto t = static_cast<size_t>(table);
  const auto d = static_cast<size_t>(day);
  RewardData reward;
  reward.type = GlobeData::dailyBonusType[t][d];
  reward.id = GlobeData::dailyBonusID[t][d];
  reward.num = GlobeData::dailyBonusNum[t][d];
  return reward;
}

namespace {

// The saved table, or table 0 (with a warning) for a saved value that names none.
int SavedTable(const MyTeamData& career) {
  const int table = career.dailyBonusId;
  if (table >= 0 && table < static_cast<int>(GlobeData::dailyBonusType.size())) return table;
  sv::Debug::LogWarning("DialogDailyBonus: no bonus table " + std::to_string(table) + "; table 0 shows");
  return 0;
}

}  // namespace

int DialogDailyBonus::ReadDay() {
  const int64_t now = Platform::GetServerTime();
  int today = Platform::GetBonusDayCount();
  // An index outside the week counts as taken, since it would reach past the seven days of the
  // table.
  if (today < -1 || today > 6) today = -1;
  if (claimedDay != -1 && now / GlobeData::dayTime == claimedDay) today = -1;
  MyTeamData* career = S::Career();
  const bool open = today != -1 && career;
  // The table is chosen on day 0 alone and then read from the career, so the rewards do not change
  // in the middle of a bonus week.
  if (open && today == 0) career->dailyBonusId = WeekTable(now, career->firstTime);
  if (open) rewardData = DayReward(SavedTable(*career), today);
  S::Show(buttonCollcet, open);
  S::Show(buttonCollected, !open);
  return open ? today : -1;
}

void DialogDailyBonus::SetCells(int today) {
  const MyTeamData* career = S::Career();
  const int table = career ? SavedTable(*career) : 0;
  const int collected = Platform::GetBonusAlreadyGet() % 7;
  for (int i = 0; i < static_cast<int>(itemArry.size()); ++i) {
    if (itemArry[i]) itemArry[i]->Set(i, table, today, collected);
  }
}

void DialogDailyBonus::Setup() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  // Must come before SetCells, because on day 0 it changes the table the cells are drawn from.
  const int today = ReadDay();
  itemArry.clear();
  for (int i = 0; i < 7; ++i) {
    sv::GameObject* cell = sv::Templates::Instantiate(dailyItem.name, parent.get());
    if (!cell) continue;
    cell->transform()->SetLocalScale(sv::Vector3::one());
    // Three cells to a row: cell 4 lands at (150, -120) and cell 6 at (0, -240).
    cell->transform()->SetLocalPosition({(i % 3) * 150.0f, (i / 3) * -120.0f, 0});
    itemArry.push_back(cell->GetComponent<DailyRewardItem>());
  }
  SetCells(today);
  S::Save();
}

void DialogDailyBonus::UpdateItem() { SetCells(ReadDay()); }

void DialogDailyBonus::ClaimAction() {
  const int today = Platform::GetBonusDayCount();
  const int64_t now = Platform::GetServerTime();
  // Checked again at the press, as the button may have been drawn before the bonus was taken.
  if (today == -1 || (claimedDay != -1 && now / GlobeData::dayTime == claimedDay)) return;
  Platform::FlurryLogEvent(Flurry::View, FlurryType::daily_bonus, today);
  Platform::SetBonusDay();
  const RewardData granted = rewardData;
  // Set before UpdateItem, so that ReadDay already shows the bonus as taken if the host's counter
  // lags behind.
  claimedDay = now / GlobeData::dayTime;
  UpdateItem();
  if (ShellManager::instance && ShellManager::instance->mainMenu) {
    ShellManager::instance->mainMenu->Refresh();
  }
  if (StorageManager* storage = StorageManager::Current()) storage->GetReward(granted);
  S::Save();
}

const sv::MethodTable& DialogDailyBonus::Methods() const {
  // These names are the strings the dialog's template gives its buttons, so both places must
  // agree.
  static const sv::MethodTable table = sv::MethodTable::Of<DialogDailyBonus>()
                                           .Add("ClaimAction", &DialogDailyBonus::ClaimAction)
                                           .Add("Close", &DialogDailyBonus::Close);
  return table;
}

}  // namespace baseball
