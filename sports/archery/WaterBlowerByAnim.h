#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace archery {

// On the bamboo lever: its tipping clip calls OnStoneFall when the stone lands in the basin.
class WaterBlowerByAnim : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "WaterBlowerByAnim";
  void OnStoneFall();
  const sv::MethodTable& Methods() const override;
};

}  // namespace archery
