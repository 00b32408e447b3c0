#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A row of the row sort: the balls whose bodies (tagged "PlaceHolder") lie in its trigger.
class SortItRowCollider : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SortItRowCollider";
  static constexpr const char* kBodyTag = "PlaceHolder";

  std::vector<sv::Ref<sv::GameObject>> balls;

  void OnTriggerEnter(sv::Collider& other) override;
  void OnTriggerExit(sv::Collider& other) override;
};

}  // namespace hub
