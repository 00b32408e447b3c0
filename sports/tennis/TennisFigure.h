#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Animation;
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace sv

namespace tennis {

class TennisBall;

// What the two players of the match share: running to a point on the court, turning toward
// the way they run, the dust at their feet and the clips of their body (run, stand, swing,
// serve). The swing names are the figure's triggers.
class TennisFigure : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TennisFigure";
  static constexpr const char* kHitRight = "Hit right";
  static constexpr const char* kServe = "Serve";
  static constexpr const char* kPowerServe = "Power serve";
  // The figure's clips, by name.
  static constexpr const char* kIdleClip = "idle";
  static constexpr const char* kRunClip = "run";
  static constexpr const char* kSwingClip = "swing";
  static constexpr const char* kServeClip = "serve";

  float speed = 5;
  float turnSpeed = 8;
  sv::Ref<sv::Transform> body;  // the figure that turns; the object itself keeps its axes
  sv::Ref<sv::Animation> anim;
  sv::Ref<sv::Transform> head;
  sv::Ref<sv::Transform> lookAt;
  sv::Ref<sv::ParticleSystem> moveParticles;
  sv::Ref<TennisBall> ball;
  sv::Ref<sv::AudioSource> hitAudio;  // the racket's sound, a little higher or lower each time
  sv::Vector3 target;  // all zero: the figure stands
  bool right = false;
  bool moving = false;
  float rotation = 0;

  // Plays the swing a trigger names.
  void Swing(std::string_view trigger);
  void SetTarget(const sv::Vector3& point) { target = point; }
  void PlayHit();

  void LateUpdate() override;

 protected:
  // Runs toward `destination` (while farther than 0.1 from `target` and `run` allows), then
  // turns toward `runYaw` while running or `standYaw` while standing.
  void Run(const sv::Vector3& destination, bool run, float runYaw, float standYaw,
           bool turns = true);

 private:
  void Dust(bool on);
  void Body();
  bool swinging() const;
};

}  // namespace tennis
