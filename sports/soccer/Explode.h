#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace soccer {

// A bottle of the level, on its intact object. Touched by the ball it shatters once: the intact
// bottle goes, its shards show, and half a second later the shards go and the level counts the
// bottle down.
class Explode : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Explode";
  static constexpr float kShardsFor = 0.5f;

  sv::Ref<sv::GameObject> Destructable;  // the shattered bottle, hidden until the hit

  void OnTriggerEnter(sv::Collider& other) override;
  void Destroying();

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
