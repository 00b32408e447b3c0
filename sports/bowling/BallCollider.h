#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"

namespace sv {
class AudioClip;
}

namespace bowling {

// On the ball: a heavy haptic pulse for each pin it touches, and a hit sound for the pins
// touched since the last one, louder the more there were.
class BallCollider : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallCollider";

  bool hasCollision = false;
  int collisionCount = 0;
  bool isLastFrameChecked = false;
  std::shared_ptr<const sv::AudioClip> hitSound1, hitSound2, hitSound3;

  void OnCollisionEnter(const sv::Collision& collision) override;
  void FixedUpdate() override;
  // 1 contact: the first sound; 2 or 3: the second; 4 or more: the third.
  void playHitSound(int count);
  const sv::MethodTable& Methods() const override;
};

}  // namespace bowling
