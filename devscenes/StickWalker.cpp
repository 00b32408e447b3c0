/*
 * Turns the stick's last reported position into a walk of the object it sits on, and passes button
 * clicks to the ragdoll controller. The pad's callbacks only store the value; Update reads it each
 * frame to move, turn and pick the clip.
 */
#include "devscenes/StickWalker.h"

#include "kits/joystick/Joystick.h"
#include "kits/ragdoll/RagdollController.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

namespace devscenes {

using sv::Vector3;

void StickWalker::Start() {
  if (pad) pad->Listen(this, [this](Vector3 v) { stick = v; }, [this](Vector3) { stick = {}; });
}

void StickWalker::Update() {
  if (!controller || controller->isDie || !controller->IsSmoothRagdollToAnimationOver()) return;
  const Vector3 heading{stick.x, 0, stick.y};
  // A dead zone: (5, 6) has length 7.8 and counts as rest, (6, 6) has 8.5 and walks. Beyond it the
  // length no longer matters, as the heading is normalized.
  const bool moving = heading.magnitude() > 8;
  auto* clips = controller->GetComponent<sv::Animation>();
  // Only a change starts a fade; otherwise it would begin anew each frame.
  if (moving != walking && clips)
    clips->CrossFade(moving ? sv::ClipLibrary::kWalk : sv::ClipLibrary::kIdle, 0.2f);
  walking = moving;
  if (!moving) return;
  sv::Transform& root = *transform();
  root.SetPosition(root.position() + heading.normalized() * speed * sv::Time::deltaTime());
  root.SetRotation(sv::Quaternion::LookRotation(heading.normalized()));
}

void RagdollSwitch::OnClick() {
  if (controller) controller->OnChangeState();
}

}  // namespace devscenes
