#pragma once
#include <memory>

namespace sv {
class AnimatorController;
}  // namespace sv

namespace tennis {

// The tournament screen's dances: the figures stand in "Idle" until the integer "Type" names
// one of the seven looping dances (1 to 7).
class TennisDances {
 public:
  static constexpr const char* kType = "Type";
  static constexpr const char* kIdle = "Idle";
  static constexpr int kCount = 7;

  // Made once and shared by every dancer.
  static std::shared_ptr<const sv::AnimatorController> Controller();
};

}  // namespace tennis
