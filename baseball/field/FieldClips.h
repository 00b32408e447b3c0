#pragma once
#include <string_view>
#include <vector>

namespace sv {
class Animation;
}

namespace baseball {

// Binds every clip name the baseball figures play to an authored clip of the jointed figure:
// the shared library's clips where one fits, and the field's own for the catcher's crouch and
// catches, the pitcher's set and the fielder's error.
class FieldClips {
 public:
  // Adds every field clip to the figure's animation under its baseball name.
  static void AddTo(sv::Animation& animation);
  // The distinct clip names, in the order they are added.
  static std::vector<std::string_view> Names();
};

}  // namespace baseball
