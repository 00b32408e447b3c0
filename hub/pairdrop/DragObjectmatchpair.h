#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace hub {

// Lets the player pick an item up with the pointer and carry it: held, it grows a little and
// floats at carrying height; let go, it drops where it is and shrinks back.
class DragObjectmatchpair : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DragObjectmatchpair";
  static constexpr float kHeldScale = 1.5f;
  static constexpr float kRestScale = 1.25f;
  static constexpr float kScaleRate = 5;
  static constexpr float kCarryHeight = 1;

  sv::Vector3 StartingPost;  // where a refused item goes back to
  sv::Vector3 mOffset;
  float mZCoord = 0;
  bool isDown = false;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  // The pointer's screen position, at the item's depth, as a world point.
  sv::Vector3 GetMouseAsWorldPoint() const;

 private:
  static sv::Vector3 Lifted(sv::Vector3 position);
};

}  // namespace hub
