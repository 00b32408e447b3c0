#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class ScrollRect;
}

namespace suite {

// The opponent search: a column of faces that rolls without end for 3 seconds, then stops on
// the opponent's face.
class CircularRolling : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CircularRolling";
  static constexpr float kSearchSeconds = 3;

  sv::Ref<sv::ScrollRect> scrollView;
  sv::Ref<sv::GameObject> defaultHead;
  // Normalized positions a second.
  float damp = 2.5f;
  bool isRolling = false;
  bool matchOver = false;

  void OnEnable() override;
  void Update() override;
  void StartRolling();
  void StopRolling();

 private:
  sv::Routine Timer();
};

}  // namespace suite
