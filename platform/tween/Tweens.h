#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/tween/RotateTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace sv {

class CanvasGroup;
class Graphic;
class Object;
class Text;
class Transform;

// Makes tweens and controls them by id or target. A new tween plays at once (from the next
// animation phase) with the ease OutQuad; it reads its start value when it starts, after its
// delay. Tweens of an object's transform, graphic or group stop without a callback when that
// object is destroyed; tweens without a target stop when the scene changes. Callbacks should
// reach objects through the tween's target (or a Ref), so a sequence whose callbacks use a
// component takes that component as its target.
class Tweens {
 public:
  // The duration a step uses when it names none.
  static constexpr float kDefaultDuration = 1.0f;

  // Transforms: moves and rotations in world or local (parent) space, scales.
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween MoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, false); }
  static Tween MoveZ(Transform& t, float to, float duration) { return MoveAxis(t, 2, to, duration, false); }
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, true); }
  static Tween LocalMoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, to, duration, true); }
  static Tween BlendableLocalMoveBy(Transform& t, Vector3 by, float duration);
  static Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& t, Vector3 euler, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

  // Punches swing the local position, Euler angles or scale towards `punch` and back; shakes
  // jitter them within `strength`. Both end where they began and run at an even pace.
  static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween ShakePosition(Transform& t, float duration, Vector3 strength = {1, 1, 1},
                             int vibrato = 10);
  static Tween ShakeRotation(Transform& t, float duration, Vector3 strength = {90, 90, 90},
                             int vibrato = 10);
  static Tween ShakeScale(Transform& t, float duration, Vector3 strength = {1, 1, 1},
                          int vibrato = 10);

  // Colours and alphas of UI texts and images, canvas groups and materials. A material tween
  // keeps the material alive; give the object it belongs to as `target` to stop with it.
  static Tween Color(Graphic& graphic, sv::Color to, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween Color(MaterialPtr material, sv::Color to, float duration, Object* target = nullptr);
  static Tween Fade(MaterialPtr material, float alpha, float duration, Object* target = nullptr);
  // Types `to` into the text over `duration`.
  static Tween Text(sv::Text& text, std::string to, float duration, bool richText = true);

  // Any value through a getter and a setter; with a target, it stops when the target goes.
  static Tween To(std::function<float()> get, std::function<void(const float&)> set, float to,
                  float duration, Object* target = nullptr);
  static Tween To(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                  Vector2 to, float duration, Object* target = nullptr);
  static Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                  Vector3 to, float duration, Object* target = nullptr);
  static Tween To(std::function<sv::Color()> get, std::function<void(const sv::Color&)> set,
                  sv::Color to, float duration, Object* target = nullptr);

  // An empty sequence, playing; fill it before the next animation phase.
  static sv::Sequence NewSequence();

  // Control of every top-level tween with that id, or on that target (an object also matches
  // the tweens of its components). Each returns how many tweens it reached.
  static int Play(std::string_view id);
  static int Pause(std::string_view id);
  static int Restart(std::string_view id);
  static int Rewind(std::string_view id);
  static int Complete(std::string_view id);
  static int Kill(std::string_view id, bool complete = false);
  static int Play(const Object& target);
  static int Pause(const Object& target);
  static int Restart(const Object& target);
  static int Rewind(const Object& target);
  static int Complete(const Object& target);
  static int Kill(const Object& target, bool complete = false);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const Object& target);
  // Live top-level tweens (a sequence counts once).
  static int Count();

 private:
  static Tween MoveAxis(Transform& t, int axis, float to, float duration, bool local);
};

}  // namespace sv
