#pragma once
#include "baseball/shell/RewardItem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// One day of the seven-day bonus: its reward, "DAY n", a collected mark for the days taken
// and a cover over the days still to come; today's cell has its own background.
class DailyRewardItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DailyRewardItem";
  sv::Ref<RewardItem> reward;
  sv::Ref<sv::GameObject> spriteGet;
  sv::Ref<sv::UILabel> labelDay;
  sv::Ref<sv::GameObject> bg;
  sv::Ref<sv::UISprite> spriteBg;

  // Cell `c` (0-6) of bonus table `id`; `today` is today's day index, -1 when today's bonus was
  // taken, when the cells up to `lastCollected` show as collected.
  void Set(int c, int id, int today, int lastCollected);
  void UpdateReward(int id, int day, bool collected);
  // The icon of a bonus day: gems 8, a draft pick its whole id + 2, an item its id - 1, money
  // 7; an id whose icon falls outside the slot shows the nearest icon, with a warning.
  static int IconIndex(int type, int id);
};

}  // namespace baseball
