#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace baseball {

// A debugging aid: draws a pitch's path as a thin ribbon on its object's mesh. While the
// at-bat driver holds one, the user's pitch type is forced to pitchId - 1.
class TestMesh : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestMesh";

  int pitchId = 1;

  // Rebuilds the ribbon along the path: two vertices per point, fixed world offsets.
  void initSprite(const std::vector<sv::Vector3>& tarject);
};

}  // namespace baseball
