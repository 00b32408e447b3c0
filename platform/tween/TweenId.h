#pragma once
#include <cstdint>

namespace sv {

// A tween's place in the tween system, with a serial number never reused, so a handle kept
// past its tween's end is recognised as stale and never reaches another tween.
struct TweenId {
  uint32_t slot = 0;
  uint64_t serial = 0;
};

}  // namespace sv
