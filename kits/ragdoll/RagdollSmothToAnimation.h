#pragma once
#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animation;
class Ragdoll;
}  // namespace sv

namespace kits {

// Carries a figure from the pose its ragdoll left into its clips: the figure's ragdoll lets go
// and blends every bone toward the clip over the seconds given; this component times the blend
// and says when it is over.
class RagdollSmothToAnimation : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RagdollSmothToAnimation";
  using SmoothRagdollOver = std::function<void()>;

  // With nothing playing: blend out of the ragdoll and play the clip. With another clip
  // playing: cross-fade to it, no bone blend. With that clip playing: nothing.
  void CrossFadeAnim(std::string_view name, float overSeconds);
  // A blend out of the ragdoll without touching the clips.
  void PlayAnimFromRagdoll(float overSeconds);
  bool IsSmoothFromRagollOver() const { return !smoothFromRagdoll; }

  void LateUpdate() override;

  float smoothFromRagdollOverSeconds = 0;
  float smoothAmount = 0;
  float smoothCounter = 0;
  bool smoothFromRagdoll = false;
  // Runs once when a blend ends.
  SmoothRagdollOver delegate_SmoothRagdollOver;

 private:
  sv::Animation* animation() const;
};

}  // namespace kits
