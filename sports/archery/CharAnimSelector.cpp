/*
 * Plays one animation clip at start, looked up by the chosen state, through whichever of the two
 * animation components the object has.
 */
#include "sports/archery/CharAnimSelector.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace archery {

std::string_view CharAnimSelector::Name(StateName state) {
  // Indexed by the enum's value, so the order must match StateName: WalkRight is 8 and picks the
  // ninth entry.
  static constexpr std::array<std::string_view, 18> kNames = {
      "Idle",     "OneApple",  "TwoApple",   "OneTwoApple", "HandSeaSaw", "HandSeaSaw2",
      "AppleLR",  "AppleRL",   "WalkRight",  "Sitting",     "WalkFront",  "HandUpDown",
      "PoseStand", "LeanFront", "LeanFront2", "LeanFront3",  "Sit",        "SimpleStand"};
  return kNames[static_cast<size_t>(state)];
}

void CharAnimSelector::Start() {
  // An Animator takes precedence; the Animation component is tried only without one.
  if (auto* animator = gameObject()->GetComponent<sv::Animator>()) {
    animator->Play(Name(AnimState));
  } else if (auto* clips = gameObject()->GetComponent<sv::Animation>()) {
    clips->Play(Name(AnimState));
  }
}

}  // namespace archery
