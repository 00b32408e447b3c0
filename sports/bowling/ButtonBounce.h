#pragma once
#include <memory>
#include <string>

#include "platform/math/Vector3.h"

namespace sv {
class AnimationClip;
class GameObject;
}  // namespace sv

namespace bowling {

// The hop a bottom-bar button gives when tapped: a clip built at its first tap, added to the
// button's animation under the button's own clip name, and played from its start at each tap. Over 1.6 seconds the button
// rises, dips below its place and settles back (smoothed keys at 0, 0.25, 0.75 and 1 seconds),
// while x and z stay at its place.
class ButtonBounce {
 public:
  static constexpr float kLength = 1.6f;
  // How far the button rises and dips, in canvas pixels (a fiftieth of the 800-pixel-high
  // layout, as the menu's screen-fraction keys 0.02, 0.04, 0, 0.02 put it).
  static constexpr float kLift = 16;

  static std::shared_ptr<sv::AnimationClip> Clip(const std::string& name, const sv::Vector3& rest);
  // Plays the hop on the button, building it from the button's resting place the first time.
  static void Play(sv::GameObject& button, const std::string& name, const sv::Vector3& rest);
};

}  // namespace bowling
