/*
 * Builds a button's hop as an animation clip around its resting place and plays it. `Play` looks
 * the clip up by name on the button's animation and calls `Clip` only when the name isn't there
 * yet, so the place given at the first tap stays in the clip and a later `rest` changes nothing.
 */
#include "sports/bowling/ButtonBounce.h"

#include <memory>
#include <utility>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"

namespace bowling {

std::shared_ptr<sv::AnimationClip> ButtonBounce::Clip(const std::string& name, const sv::Vector3& rest) {
  auto clip = std::make_shared<sv::AnimationClip>(name);
  sv::AnimationCurve rise;
  for (const auto& [time, lift] : {std::pair{0.0f, 0.0f}, {0.25f, kLift}, {0.75f, -kLift}, {1.0f, 0.0f}}) {
    // The keys hold absolute heights: a rest.y of 100 gives 100, 116, 84 and 100.
    rise.AddKey(time, rest.y + lift);
  }
  clip->SetCurve("", sv::AnimatedProperty::PositionY, rise);
  clip->SetCurve("", sv::AnimatedProperty::PositionX, sv::AnimationCurve::Linear(0, rest.x, kLength, rest.x));
  clip->SetCurve("", sv::AnimatedProperty::PositionZ, sv::AnimationCurve::Linear(0, rest.z, kLength, rest.z));
  return clip;
}

void ButtonBounce::Play(sv::GameObject& button, const std::string& name, const sv::Vector3& rest) {
  auto* animation = button.GetComponent<sv::Animation>();
  if (!animation) animation = button.AddComponent<sv::Animation>();
  sv::AnimationState* hop = animation->GetState(name);
  if (!hop) hop = &animation->AddClip(Clip(name, rest), name);
  // Rewinding makes a tap in the middle of a hop start it over.
  hop->time = 0;
  animation->Play(name);
}

}  // namespace bowling
