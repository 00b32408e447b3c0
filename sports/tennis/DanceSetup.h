#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animator;
class AnimatorController;
class Transform;
}  // namespace sv

namespace tennis {

class DanceScene;
class TennisFigure;

// Puts the two players of the match on the tournament screen when it wakes: copies of the
// court's figure templates, still (their match behaviour off), given the dances, and handed to
// the screen, which makes the winner dance.
class DanceSetup : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DanceSetup";

  // Scene settings.
  sv::Ref<sv::Transform> playerPosition, opponentPosition;
  std::shared_ptr<const sv::AnimatorController> danceController;
  sv::Ref<DanceScene> screen;

  void Awake() override;

 private:
  // A still copy of the template at `at`, dancing by `danceController`; none when it cannot
  // be made.
  sv::Animator* Place(const char* prefab, const sv::Ref<sv::Transform>& at, const char* name);
};

}  // namespace tennis
