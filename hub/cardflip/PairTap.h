#pragma once
#include <string_view>

namespace sv {
class GameObject;
}

namespace hub {

// The tap of the tap-to-pair games: the first touch has just ended over a collider with the
// given tag.
class PairTap {
 public:
  // Whether the first touch ended this frame.
  static bool Ended();
  // The object tagged `tag` under the first touch, through the main camera; none when the ray
  // meets nothing, or something else first.
  static sv::GameObject* Hit(std::string_view tag);
};

}  // namespace hub
