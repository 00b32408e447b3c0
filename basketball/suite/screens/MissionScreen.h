#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "basketball/suite/missions/TaskProfile.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// What the three screens of a mission game share: they fill themselves from the current
// mission whenever they show (and keep their texts when there is none) with its description,
// its reward and the reward's icon.
class MissionScreen : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MissionScreen";

  sv::Ref<sv::Text> _descText, _rewardText;
  sv::Ref<sv::Image> _rewardImage;
  // 0 coins, 1 any other currency.
  std::array<std::optional<sv::Sprite>, 2> _rewardSprite;

  void OnEnable() override;

 protected:
  virtual void Fill(const TaskProfile& task);
  void ShowIcon(const TaskProfile& task);
};

// The briefing before a mission game; its play button starts the count-down.
class MissionDisplay : public MissionScreen {
 public:
  static constexpr std::string_view kClassName = "MissionDisplay";

  void Play();

  const sv::MethodTable& Methods() const override;
};

// The mission's goal is met; the reward is collected later from the list.
class MissionSucceed : public MissionScreen {
 public:
  static constexpr std::string_view kClassName = "MissionSucceed";

  // Back to the menu scene on the missions list.
  void GoTask();

  const sv::MethodTable& Methods() const override;

 protected:
  void Fill(const TaskProfile& task) override;
};

// A mission lost: home, try again, or pay the skip cost to close it with its reward.
class MissionFailed : public MissionScreen {
 public:
  static constexpr std::string_view kClassName = "MissionFailed";

  sv::Ref<sv::Text> _skipCostText;

  void Home();
  void Retry();
  void Skip();

  const sv::MethodTable& Methods() const override;

 protected:
  void Fill(const TaskProfile& task) override;
};

}  // namespace suite
