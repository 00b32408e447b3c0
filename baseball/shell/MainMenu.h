#pragma once
#include <array>

#include "baseball/shell/AdsItem.h"
#include "baseball/shell/OnPressLevel.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

// The shell's home: the user level and its three tasks, the badges of the daily bonus, the
// daily tasks, the field and more games, the first-time hands and the rewarded-video button.
class MainMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "MainMenu";
  sv::Ref<sv::GameObject> spriteBack, spriteSetting;
  sv::Ref<sv::UILabel> labelLevel;
  std::array<sv::Ref<sv::GameObject>, 3> levelTask;
  sv::Ref<sv::GameObject> maxLevel, yellowObj0, yellowObj1;
  sv::Ref<sv::GameObject> lockDailyTask;
  sv::Ref<sv::UISprite> spriteDailyTask;
  sv::Ref<sv::GameObject> lockField;
  sv::Ref<sv::UISprite> spriteField;
  std::array<sv::Ref<sv::GameObject>, 4> redPoint;  // daily bonus, daily tasks, field, more games
  std::array<sv::Ref<sv::UILabel>, 4> labelRedNum;
  sv::Ref<AdsItem> adItem;
  // The level badge, whose panel shows only while it is held.
  sv::Ref<OnPressLevel> levelPress;

  void Init() override;
  void OnEnter() override;
  void OnExit() override;
  void Refresh() override;
  void UpdateItems();
  void UpdateRedPoint();
  void UpdateTutorials();
  void ShowMoreGames();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
