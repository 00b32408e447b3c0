#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace devscenes {

// Keeps a stretch of the scene whole in any window: the camera it sits on keeps looking the way
// it was set up, at `center`, and stands back far enough that a box `size` wide and high around
// that point fits both the height and the width of the window, portrait or landscape; never
// nearer than it was set up.
class ViewFit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ViewFit";

  sv::Vector3 center;
  sv::Vector2 size;

  void LateUpdate() override;
  // The camera's place for the current window.
  void Fit();

 private:
  float nearest_ = -1;  // the set-up distance, taken at the first fit
};

}  // namespace devscenes
