#pragma once
#include <string>

#include "hub/dragsort/CatagoryObject.h"
#include "platform/core/Component.h"

namespace hub {

// A place of the drag-sort grid: it holds at most one piece, as its child, and knows the
// piece's colour.
class SuitArea : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SuitArea";
  static constexpr const char* kPieceTag = "dragobject";
  // Where a caught piece sits, in the place's space.
  static constexpr float kPieceHeight = 0.5f;

  bool full = false;
  CatagoryObject ContainedObject = CatagoryObject::empty;

  void OnEnable() override;
  void OnTriggerEnter(sv::Collider& other) override;
  // Takes the colour from a piece's name; any other name keeps the colour held before.
  void AssignName(const std::string& name);
};

}  // namespace hub
