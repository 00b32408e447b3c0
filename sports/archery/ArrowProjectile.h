#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AnimationClip;
class GameObject;
}  // namespace sv

namespace archery {

// The arrow nocked on a bow model's string, shown and hidden by the bow's release clip: it
// leaves the string as the shot arrow flies and a fresh one is nocked when the string is back.
class ArrowProjectile : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ArrowProjectile";
  static constexpr const char* kReleaseClip = "Release";
  static constexpr float kNockDelay = 0.6f;  // seconds from the release to the next arrow shown

  sv::Ref<sv::GameObject> Projectile;

  void ProjectileOn();
  void ProjectileOff();
  const sv::MethodTable& Methods() const override;

  // The bow's release: the arrow off the string at once, back on it after kNockDelay.
  static std::shared_ptr<sv::AnimationClip> ReleaseClip();
};

}  // namespace archery
