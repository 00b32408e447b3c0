#pragma once
#include <vector>

#include "hub/dragsort/SuitArea.h"
#include "platform/core/Ref.h"

namespace hub {

// One row of the drag-sort grid: its places from the left.
class Grid : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Grid";
  std::vector<sv::Ref<SuitArea>> row;
};

}  // namespace hub
