#pragma once
#include <string>
#include <string_view>

namespace sv {

// What an Animator reports of the state a layer is in (or is moving to). Empty when there is
// no such state.
struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;
  // Time over length; its whole part counts the loops, and it runs past 1 in a held state.
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace sv
