#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Transform;
}

namespace suite {

// The friends' leaderboard: the bridge's list, best first, one row each.
class FacebookRankLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FacebookRankLayer";

  std::string itemTemplate;
  sv::Ref<sv::Transform> content;

  void OnEnable() override;
  void CloseBtnCallback();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
