#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/RotateTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoundEvent.h"

namespace sv {

class GameObject;

// A tween a scene sets up on an object: what it does to the object's transform (or its graphic,
// canvas group or text), for how long, and its id. It is made when the component wakes; with
// autoPlay it plays from the start each time the component is enabled, otherwise it waits for
// a step to play it (here, or by id through Tweens or PlayById). It pauses while the component
// is disabled and goes with the component.
class TweenAnimation : public Component {
 public:
  static constexpr std::string_view kClassName = "TweenAnimation";
  enum class Type {
    Move, LocalMove, Rotate, LocalRotate, Scale,
    PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation, ShakeScale,
    Color, Fade, Text,
  };

  Type type = Type::Move;
  std::string id;
  // The position, Euler angles or scale to reach; the punch; the shake's strength.
  Vector3 endValue;
  sv::Color endColor = sv::Color::white();
  float endAlpha = 0;
  std::string endText;
  float duration = Tweens::kDefaultDuration;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  int vibrato = 10;
  float elasticity = 1;
  bool relative = false;
  bool isFrom = false;
  bool unscaledTime = false;
  bool autoPlay = true;
  // Kept by default, so the tween can be played again after it completes.
  bool autoKill = false;
  BoundEvent<> onStart;
  BoundEvent<> onStepComplete;
  BoundEvent<> onComplete;

  Tween tween() const { return tween_; }
  void Play();
  void Pause() { tween_.Pause(); }
  void Restart();
  void Rewind() { tween_.Rewind(); }
  void Kill() { tween_.Kill(); }

  // The animations of `object` with that id; each returns how many it reached.
  static int PlayById(GameObject& object, std::string_view id);
  static int PauseById(GameObject& object, std::string_view id);
  static int RestartById(GameObject& object, std::string_view id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Pause(); }
  void OnDestroy() override { Kill(); }
  const MethodTable& Methods() const override;

 private:
  // Makes the tween again when it has gone (completed with autoKill, or killed).
  Tween& Ensure();
  Tween Make();
  Tween MakeOnGraphic();
  template <class F>
  static int ForEachWithId(GameObject& object, std::string_view id, F&& act);

  Tween tween_;
};

}  // namespace sv
