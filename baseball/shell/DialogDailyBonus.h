#pragma once
#include <cstdint>
#include <vector>

#include "baseball/foundation/tables/RewardData.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/DailyRewardItem.h"
#include "platform/core/Templates.h"

namespace baseball {

// The seven-day login bonus: the days of the current bonus table and the claim of today's
// reward. The host counts the days: today's index in the bonus week (-1 once today's bonus is
// taken) and the days collected so far.
class DialogDailyBonus : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogDailyBonus";
  sv::Ref<sv::Transform> parent;
  sv::Ref<sv::GameObject> buttonCollcet, buttonCollected;
  sv::Template dailyItem;
  std::vector<sv::Ref<DailyRewardItem>> itemArry;
  RewardData rewardData;

  void Setup();
  // Reads the host's counters again and redraws the button and the seven cells.
  void UpdateItem();
  void ClaimAction();

  // The bonus table of a week: the four tables take turns week by week from the first play.
  static int WeekTable(int64_t serverTime, int64_t firstTime);
  static RewardData DayReward(int table, int day);
  // The server day of the last claim made in this run; a claim on that day is refused even
  // when the host has not yet answered that today's bonus is taken.
  static inline int64_t claimedDay = -1;

  const sv::MethodTable& Methods() const override;

 private:
  // Today's day index, or -1 when today's bonus is taken; on day 0 the week's table is chosen.
  int ReadDay();
  void SetCells(int today);
};

}  // namespace baseball
