#pragma once
#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"

namespace baseball {

// The achievements list: the collect-all row when rewards are pending, then the 32
// achievements in five tiers under their headers; a fully collected achievement shows as a
// slim row.
class StatsAchievementsMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "StatsAchievementsMenu";
  sv::Template achCollectAllItemPrefab, achievementItemPrefab, achievementItemSlimPrefab,
      draftPicksHeaderPrefab;
  sv::Ref<UIVTable> table;

  void Init() override;
  void OnEnter() override;
  void Refresh() override;

  void AddHeader(const std::string& title);
  void AddCollectAllButton(int num);
  void AddAchievementItem(int num);
  void AddAchievementShort(int num);

 private:
  // A copy of the template appended to the list, its drags scrolling the list; none when the
  // template cannot be made.
  sv::GameObject* AddRow(const sv::Template& prefab);
};

}  // namespace baseball
