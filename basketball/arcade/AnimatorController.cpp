/*
 * On each update while the stage's basketMove is set, enables the animators on B1 and B2; nothing
 * here disables them again, and an empty reference or missing animator is skipped.
 */
#include "basketball/arcade/AnimatorController.h"

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace arcade {
namespace {

void Enable(const sv::Ref<sv::GameObject>& object) {
  if (!object) return;
  if (auto* animator = object->GetComponent<sv::Animator>()) animator->SetEnabled(true);
}

}  // namespace

void AnimatorController::Update() {
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  if (!stage || !stage->basketMove) return;
  Enable(B1);
  Enable(B2);
}

}  // namespace arcade
