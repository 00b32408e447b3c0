/*
 * Draws one cell of the daily bonus from the day's position relative to today and from the bonus
 * tables. Set decides between taken, today and still to come, then UpdateReward picks the icon and
 * the amount.
 */
#include "baseball/shell/DailyRewardItem.h"

#include <algorithm>
#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {

void DailyRewardItem::Set(int c, int id, int today, int lastCollected) {
  if (labelDay) labelDay->SetText("DAY" + std::to_string(c + 1));
  if (spriteBg) spriteBg->SetSpriteName("heisebutoummiaobaibian");
  // With today 3, cells 0 to 2 are taken, 3 is open and 4 to 6 are covered. With today -1 and
  // lastCollected 3, cells 0 to 3 are taken and the rest covered.
  const bool taken = today == -1 ? c <= lastCollected : c < today;
  const bool toCome = today == -1 ? c > lastCollected : c > today;
  ShellServices::Show(spriteGet, taken);
  ShellServices::Show(bg, toCome);
  if (today == c && spriteBg) spriteBg->SetSpriteName("meiridenglu_beijing");
  UpdateReward(id, c, taken);
}

int DailyRewardItem::IconIndex(int type, int id) {
  int index = 7;
  if (type == 2) index = 8;
  else if (type == 1) index = id + 2;
  else if (type == 0) index = id - 1;
  const int bounded = std::clamp(index, 0, RewardItem::kIconCount - 1);
  if (bounded != index) {
    sv::Debug::LogWarning("DailyRewardItem: no icon for bonus type " + std::to_string(type) +
                          " id " + std::to_string(id) + "; icon " + std::to_string(bounded) +
                          " shows");
  }
  return bounded;
}

void DailyRewardItem::UpdateReward(int id, int day, bool) {
  if (!reward) return;
  // Neither id nor day is checked here; DialogDailyBonus passes a table that SavedTable has
  // bounded and days below 7.
  const auto& row = [id](const auto& table) { return table[static_cast<size_t>(id)]; };
  const int shown = IconIndex(row(GlobeData::dailyBonusType)[day], row(GlobeData::dailyBonusID)[day]);
  for (int k = 0; k < RewardItem::kIconCount; ++k) {
    if (reward->obj[k]) reward->obj[k]->SetActive(k == shown);
  }
  if (reward->labelNum) {
    reward->labelNum->SetText("X" + std::to_string(row(GlobeData::dailyBonusNum)[day]));
  }
}

}  // namespace baseball
