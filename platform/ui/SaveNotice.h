#pragma once
#include <optional>

#include "platform/core/EngineSystem.h"

namespace sv {

// Tells the player, the first time a save of the preference store fails or is refused, that
// progress is not being saved and why: a small strip at the top of the screen over everything,
// for kShownFor seconds of real time. The store keeps trying at each later save.
class SaveNotice : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Notices;
  static constexpr float kShownFor = 8.0f;
  static constexpr const char* kPrefix = "Progress is not being saved: ";

  void Animate(float deltaTime) override;
  void Draw() override;
  // Whether the notice is on the screen this frame.
  bool shown() const;

 private:
  // Real time since the notice came up; absent until a save failed.
  std::optional<float> shownFor_;
};

}  // namespace sv
