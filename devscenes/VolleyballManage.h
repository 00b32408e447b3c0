#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace devscenes {

// Slides its object sideways under the pointer: the press keeps the offset to the pointer at the
// object's depth, and while held the object's x follows the pointer (y and z stay).
class VolleyballManage : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "VolleyballManage";
  float mZCoord = 0;
  sv::Vector3 mOffset;
  void Update() override;

 private:
  sv::Vector3 PointerWorld() const;
};

}  // namespace devscenes
