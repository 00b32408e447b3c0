#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
struct RaycastHit;
}

namespace hub {

class SuitArea;

// The drag-sort's pointer: a press picks up the piece under it, a drag moves it in the plane
// it was picked up in until a free place catches it, and the release either leaves it there
// (emptying the place it came from) or sends it back.
class DragDrop : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DragDrop";
  // A free place has caught the dragged piece.
  static bool StopMovement;

  sv::Ref<SuitArea> suitArea;  // the place the piece was picked up from

  void Awake() override;
  void Update() override;

  // The piece under the pointer (filling `hit`), or null.
  sv::GameObject* ReturnClickedObject(sv::RaycastHit& hit);
  void OnObjectPlace();
  void next();

  const sv::MethodTable& Methods() const override;

 private:
  void Press();
  void Release();
  sv::Vector3 PointerAtDepth() const;

  int currentScene = 3;
  bool isMouseDragging = false;
  sv::Vector3 screenPosition;
  sv::Vector3 offset;
  sv::Vector3 startPos;
  sv::Ref<sv::GameObject> target;
};

}  // namespace hub
