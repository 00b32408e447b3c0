/*
 * Plays a short bottle show as a chain in which each step is started by the end of the tween
 * before it. The object slides to x = 0, tips over, swaps the bottle for particles, then turns
 * upright and slides away, and the canvas appears last. Objects that are not assigned are skipped,
 * and the chain goes on without them.
 */
#include "hub/scene/MoveSample.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/tween/Tweens.h"

namespace hub {
namespace {

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A turn to `z` degrees about the forward axis, counted through the Euler angle so that -180
// tips the bottle the way the show means.
sv::Tween TurnTo(sv::Transform& t, float z) {
  // Starting from the current angles keeps x and y as they are, so only z turns.
  sv::Vector3 euler = t.eulerAngles();
  euler.z = z;
  return sv::Tweens::Rotate(t, euler, MoveSample::kStepTime, sv::RotateMode::FastBeyond360)
      .SetEase(sv::Ease::Linear);
}

}  // namespace

void MoveSample::Start() {
  sv::Tweens::MoveX(*transform(), 0, kStepTime)
      .SetEase(sv::Ease::Linear)
      .OnComplete([this] { RotateMe(); });
}

void MoveSample::RotateMe() { TurnTo(*transform(), -180).OnComplete([this] { StartParticles(); }); }

void MoveSample::StartParticles() {
  sv::Debug::LogError("Äll good");
  Show(BottleObjects, false);
  Show(particles, true);
  Show(internalParticle, true);
  // Once detached, this effect is no longer carried along when the object turns back and slides
  // away.
  if (internalParticle) internalParticle->transform()->SetParent(nullptr);
  // Both delays count from this moment and neither tween waits for the other: the turn starts
  // after 2 seconds, the slide after 3, and the canvas shows at about 6.
  TurnTo(*transform(), 0).SetDelay(2);
  Show(image, false);
  sv::Tweens::MoveX(*transform(), -15, 3)
      .SetEase(sv::Ease::Linear)
      .SetDelay(3)
      .OnComplete([this] { EnableCanvas(); });
}

void MoveSample::EnableCanvas() { Show(canvas, true); }

// Lists the later steps under their names; the table is built once and shared by all instances.
const sv::MethodTable& MoveSample::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<MoveSample>()
                                           .Add("RotateMe", &MoveSample::RotateMe)
                                           .Add("StartParticles", &MoveSample::StartParticles)
                                           .Add("EnableCanvas", &MoveSample::EnableCanvas);
  return table;
}

}  // namespace hub
