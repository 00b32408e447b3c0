#pragma once
#include <array>
#include <functional>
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

// One row of the missions list: number, description and reward, with play and skip while the
// mission is open, or collect once its goal is met.
class BasketBall_TaskItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BasketBall_TaskItem";
  using Listener = std::function<void(const TaskProfile&)>;

  sv::Ref<sv::Text> _title, _desc, _bonusText;
  // By reward type: coin, cash, experience.
  std::array<std::optional<sv::Sprite>, 3> _bonusSprites;
  sv::Ref<sv::Image> _bonusImage;
  sv::Ref<sv::GameObject> _panel1, _panel2;
  TaskProfile _task;
  Listener SkipListener, GetListener, GoListener;

  void InitItem(const TaskProfile& task);
  void GoTask() { Tell(GoListener); }
  void Skip() { Tell(SkipListener); }
  void GetReward() { Tell(GetListener); }

  const sv::MethodTable& Methods() const override;

 private:
  void Tell(const Listener& listener) const;
};

}  // namespace suite
