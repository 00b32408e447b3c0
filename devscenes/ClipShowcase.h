#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace devscenes {

// Shows one clip of its figure's Animation over and over: a clip that plays once holds its end
// for a moment and starts again. The clip reaches `moment` (its most telling pose) one second
// after the scene starts, so a picture taken then shows every clip at its best.
class ClipShowcase : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ClipShowcase";
  static constexpr float kShownAt = 1.0f;
  static constexpr float kRest = 0.8f;

  std::string clip;
  float moment = 0;
  // When set, the left hand reaches for it (the handle of a bat held in the right).
  sv::Ref<sv::Transform> leftHandOn;

  void Start() override;
  void Update() override;

 private:
  // Sets the clip's time for the time since the scene started; the clip itself stands still.
  void Show();

  float elapsed_ = 0;
};

}  // namespace devscenes
